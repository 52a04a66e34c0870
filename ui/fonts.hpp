#pragma once
// Fonts are asked for by family name so that the system's metric-compatible
// faces are used: fontconfig maps "Times New Roman" to Liberation Serif;
// "Tahoma" comes from the Wine font files when they are installed, which lie
// outside fontconfig's folders and are registered with the program here.

#include <QFont>
#include <QString>

namespace termwerk::ui {

// The families the window's pages, maps and worksheets are set in.
struct FontFamily {
    static inline const QString Tahoma = QStringLiteral("Tahoma");
    static inline const QString Times = QStringLiteral("Times New Roman");
};

// Registers the Tahoma files once; harmless when they are missing.
void LoadApplicationFonts();

// A font of the given character height in pixels, the one way every page,
// map and worksheet asks for one. A map's sizes scale with its cells, so the
// height is rounded to whole pixels here, and never below one.
QFont NamedFont(const QString& family, double pixelHeight, bool bold = false);

}  // namespace termwerk::ui
