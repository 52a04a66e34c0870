#pragma once
// Fonts are asked for by family name so that the system's metric-compatible
// faces are used: fontconfig maps "Times New Roman" to Liberation Serif;
// "Tahoma" comes from the Wine font files when they are installed, which lie
// outside fontconfig's folders and are registered with the program here.

#include <QFont>

// Registers the Tahoma files once; harmless when they are missing.
void LoadApplicationFonts();

// A font of the given character height in pixels.
QFont NamedFont(const QString& family, int pixelHeight, bool bold = false);
