/*
 * Reports a missing display in one German line instead of letting Qt abort. LacksDisplaySession
 * answers from the environment and the arguments alone, before Qt is involved. PlatformStartGuard
 * covers what only shows while Qt starts: it swaps in its own message handler, which exits on a
 * fatal message and stores the others until the destructor replays them through the handler that
 * was there before.
 */
#include "display_session.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace termwerk::ui {

namespace {

// Qt's message handler is a plain function; it reaches the live guard here.
PlatformStartGuard* liveGuard = nullptr;

bool NamesPlatform(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0)
            return true;
    }
    return false;
}

}  // namespace

bool LacksDisplaySession(int argc, char** argv)
{
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !NamesPlatform(argc, argv);
}

std::string NoDisplayMessage(const std::string& command)
{
    return "termwerk: Keine grafische Oberfläche erreichbar (X11 oder Wayland); ohne Bildschirm starten mit: "
           "xvfb-run -a " +
           command;
}

PlatformStartGuard::PlatformStartGuard(std::string noDisplayMessage)
    : noDisplayMessage_(std::move(noDisplayMessage)), previous_(qInstallMessageHandler(&PlatformStartGuard::Handle))
{
    liveGuard = this;
}

PlatformStartGuard::~PlatformStartGuard()
{
    // Must come before the replay: with Handle still installed, each replayed message would be
    // appended to held_ while the loop walks it.
    qInstallMessageHandler(previous_);
    liveGuard = nullptr;
    for (const Held& held : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.message);
    }
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt would abort when this returns; the held messages name Qt's
        // internals and are left out.
        const std::string line = liveGuard ? liveGuard->noDisplayMessage_ : NoDisplayMessage("termwerk");
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // Skips destructors and atexit handlers and need not flush stdio, hence the fflush above.
        std::_Exit(1);
    }
    // The category is copied because the context is valid only during this call.
    if (liveGuard)
        liveGuard->held_.append({type, QByteArray(context.category ? context.category : ""), message});
}

}  // namespace termwerk::ui
