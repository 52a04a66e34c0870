#pragma once
// A private desktop for benchmarks that need what a user's session has: an X
// server (Xvfb on a display number it picks itself) and a D-Bus session bus,
// on which the accessibility bus of at-spi2-core starts when a program asks
// for it. Both end with the object. The environment of this process points
// at them (DISPLAY, DBUS_SESSION_BUS_ADDRESS), so programs started from here
// use them too, and XDG_RUNTIME_DIR names a private folder that goes with it.

#include <string>
#include <sys/types.h>

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when both are running; otherwise what failed.
    const std::string& Error() const { return error_; }

private:
    pid_t xServer_ = -1;
    pid_t sessionBus_ = -1;
    std::string runtimeDir_;
    std::string error_;
};
