#include "desktop_session.hpp"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The servers' own chatter would run into the benchmark tables.
void Silence()
{
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    close(null);
}

// Starts a program that writes one line to the descriptor it is told about
// ("{fd}" in its arguments) and keeps running; returns that line.
pid_t StartAndReadLine(std::vector<std::string> args, std::string& line)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    for (std::string& arg : args)
        if (const auto at = arg.find("{fd}"); at != std::string::npos)
            arg.replace(at, 4, std::to_string(fds[1]));
    const pid_t pid = fork();
    if (pid == 0) {
        // A benchmark that is killed takes its servers with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        Silence();
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    line.clear();
    char c = 0;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    return pid;
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

DesktopSession::DesktopSession()
{
    // The buses put their sockets under the runtime folder; a private one
    // keeps them apart from any other session on the machine.
    char runtimeDir[] = "/tmp/termwerk-desktop-XXXXXX";
    if (mkdtemp(runtimeDir) == nullptr) {
        error_ = "no runtime folder";
        return;
    }
    runtimeDir_ = runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir, 1);

    // Without resets, as in a desktop session, where clients come and go
    // but the root window keeps its properties (the accessibility bus
    // announces its address there).
    std::string display;
    xServer_ = StartAndReadLine(
        {"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, display);
    if (xServer_ <= 0 || display.empty()) {
        error_ = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);

    std::string address;
    sessionBus_ = StartAndReadLine({"dbus-daemon", "--session", "--nofork", "--print-address={fd}"}, address);
    if (sessionBus_ <= 0 || address.empty()) {
        error_ = "dbus-daemon did not start";
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

    // Qt's bridge only talks to an accessibility bus that is already there,
    // as it is in a desktop session: asking for its address starts it.
    const pid_t ask = fork();
    if (ask == 0) {
        Silence();
        execlp("dbus-send", "dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus",
               "org.a11y.Bus.GetAddress", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (ask <= 0 || waitpid(ask, &status, 0) != ask || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        error_ = "the accessibility bus of at-spi2-core did not start";
}

DesktopSession::~DesktopSession()
{
    // The accessibility bus launcher started on the session bus ends with it.
    Stop(sessionBus_);
    Stop(xServer_);
    if (!runtimeDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeDir_, ignored);
    }
}
