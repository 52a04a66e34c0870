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
    termwerk::exact::KeepFreedHeapForReuse();
    const std::string command = termwerk::ui::StartCommand(argc > 0 ? argv[0] : nullptr, std::getenv("PATH"));
    // A command line that is answered with text ends here, before a QApplication exists, so it
    // works without a display.
    if (const std::optional<std::string> answer = termwerk::ui::CommandLineAnswer(argc, argv, command)) {
        std::fputs(answer->c_str(), stdout);
        // Output to stdout may be buffered, so a failed write can show up only at the flush; the
        // exit code reports it.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (termwerk::ui::LacksDisplaySession(argc, argv)) {
        std::fprintf(stderr, "%s\n", termwerk::ui::NoDisplayMessage(command).c_str());
        return 1;
    }
    // The guard spans just the QApplication constructor, which can end the process itself when no
    // platform plugin loads; its message is therefore built beforehand.
    auto platformStart = std::make_unique<termwerk::ui::PlatformStartGuard>(termwerk::ui::NoDisplayMessage(command));
    QApplication app(argc, argv);
    platformStart.reset();

    QApplication::setApplicationName(QStringLiteral("termwerk"));
    QApplication::setDesktopFileName(QStringLiteral("termwerk"));
    QApplication::setWindowIcon(termwerk::ui::TermwerkWindowIcon());
    termwerk::ui::InstallQtGermanTranslations(app);
    try {
        termwerk::ui::TForm1 window;
        termwerk::ui::ExitAfterFirstPaintIfAsked(window);
        window.show();
        std::vector<std::string> arguments;
        // Read from QApplication and not from argv, after Qt has taken out the options it handles
        // itself.
        for (const QString& argument : QApplication::arguments())
            arguments.push_back(argument.toStdString());
        if (const std::optional<std::string> file = termwerk::ui::FileArgument(arguments))
            termwerk::ui::RunGuarded([&] { window.OpenPath(QString::fromStdString(*file)); });
        // The loop runs inside the try block, so the window is destroyed before the application
        // object, also when an exception leads to exit code 1.
        return QApplication::exec();
    } catch (...) {
        termwerk::ui::ShowCurrentException();
        return 1;
    }
}
