#pragma once
// Without a display Qt aborts with several English lines about platform
// plugins that do not say what to do; the program says it in one German line
// and ends with status 1 instead.

#include <QStringList>
#include <QtGlobal>
#include <string>

namespace termwerk::ui {

// True when no X11 or Wayland display is named and no Qt platform is chosen
// by QT_QPA_PLATFORM or a -platform argument (offscreen, for one, needs no
// display).
bool LacksDisplaySession(int argc, char** argv);

// The one line printed when the window cannot be shown; `command` is how
// the program was started (StartCommand), repeated after "xvfb-run -a".
std::string NoDisplayMessage(const std::string& command);

// Covers the start of Qt's platform (the QApplication constructor). A display
// that is named but cannot be reached, a stale Wayland socket, a platform
// plugin that does not load: Qt reports each as a fatal message and would
// abort. While a guard lives, such a message prints `noDisplayMessage` and
// ends the program with status 1; Qt's other messages are held back and
// passed on when the guard ends. Only one guard may live at a time.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::string noDisplayMessage);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    std::string noDisplayMessage_;
    QList<Held> held_;
    QtMessageHandler previous_;
};

}  // namespace termwerk::ui
