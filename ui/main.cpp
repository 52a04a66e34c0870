// The program entry: the application object, the one window, the event loop.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "Main_unit.hpp"
#include "data/window_icon.hpp"
#include "display_session.hpp"
#include "exception_display.hpp"
#include "first_paint.hpp"
#include "qt_translations.hpp"

int main(int argc, char* argv[])
{
    if (LacksDisplaySession(argc, argv)) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        return 1;
    }
    auto platformStart = std::make_unique<PlatformStartGuard>();
    QApplication app(argc, argv);
    platformStart.reset();

    QApplication::setApplicationName(QStringLiteral("termwerk"));
    QApplication::setDesktopFileName(QStringLiteral("termwerk"));
    QApplication::setWindowIcon(TermwerkWindowIcon());
    InstallQtGermanTranslations(app);
    try {
        TForm1 window;
        Form1 = &window;
        ExitAfterFirstPaintIfAsked(window);
        window.show();
        const int status = QApplication::exec();
        Form1 = nullptr;
        return status;
    } catch (...) {
        Form1 = nullptr;
        ShowCurrentException();
        return 1;
    }
}
