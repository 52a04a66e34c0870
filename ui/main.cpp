// The program entry: the application object, the one window, the event loop.

#include <QApplication>
#include <cstdio>

#include "Main_unit.hpp"
#include "display_session.hpp"
#include "exception_display.hpp"
#include "qt_translations.hpp"

int main(int argc, char* argv[])
{
    if (LacksDisplaySession()) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("termwerk"));
    InstallQtGermanTranslations(app);
    try {
        TForm1 window;
        Form1 = &window;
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
