#pragma once
// Stands in for a screen reader on a DesktopSession: a process of its own
// that subscribes with the AT-SPI registry to every object, window and focus
// event (Qt's bridge sends only what somebody listens to) and, for each event
// that arrives, asks the object it came from for its name and role, as a
// reader does before it speaks. The process ends with the object.
//
// Construct it before this process starts any Qt object: it forks.

#include <string>
#include <sys/types.h>

class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Empty when it has subscribed; otherwise what failed.
    const std::string& Error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string error_;
};
