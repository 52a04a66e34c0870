/*
 * Registers Tahoma from its files and builds fonts by pixel height.
 */
#include "fonts.hpp"

#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace termwerk::ui {

void LoadApplicationFonts()
{
    // A static's initialiser runs once, so later calls register nothing again.
    static const bool loaded = [] {
        for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            const QString file = QString::fromLatin1(path);
            if (QFile::exists(file))
                QFontDatabase::addApplicationFont(file);
        }
        return true;
    }();
    (void)loaded;
}

QFont NamedFont(const QString& family, double pixelHeight, bool bold)
{
    QFont font(family);
    // 12.5 becomes 13 and 0.3 becomes 1; Qt refuses a pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelHeight))));
    font.setBold(bold);
    return font;
}

}  // namespace termwerk::ui
