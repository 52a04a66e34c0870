// The program entry: the application object, the one window, the event loop.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main_unit.hpp"
#include "exact/heap.hpp"
#include "command_line.hpp"
#include "file_argument.hpp"
#include "ui/window_icon.hpp"
#include "display_session.hpp"
#include "exception_display.hpp"
#include "first_paint.hpp"
#include "qt_translations.hpp"

int main(int argc, char* argv[])
{
    KeepFreedHeapForReuse();
    const std::string command = StartCommand(argc > 0 ? argv[0] : nullptr, std::getenv("PATH"));
    if (const std::optional<std::string> answer = CommandLineAnswer(argc, argv, command)) {
        std::fputs(answer->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (LacksDisplaySession(argc, argv)) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage(command).c_str());
        return 1;
    }
    auto platformStart = std::make_unique<PlatformStartGuard>(NoDisplayMessage(command));
    QApplication app(argc, argv);
    platformStart.reset();

    QApplication::setApplicationName(QStringLiteral("termwerk"));
    QApplication::setDesktopFileName(QStringLiteral("termwerk"));
    QApplication::setWindowIcon(TermwerkWindowIcon());
    InstallQtGermanTranslations(app);
    try {
        TForm1 window;
        ExitAfterFirstPaintIfAsked(window);
        window.show();
        std::vector<std::string> arguments;
        for (const QString& argument : QApplication::arguments())
            arguments.push_back(argument.toStdString());
        if (const std::optional<std::string> file = FileArgument(arguments))
            RunGuarded([&] { window.OpenPath(QString::fromStdString(*file)); });
        return QApplication::exec();
    } catch (...) {
        ShowCurrentException();
        return 1;
    }
}
