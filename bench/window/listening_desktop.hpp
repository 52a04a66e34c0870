#pragma once
// A DesktopSession with a ScreenReader listening on it, started in that
// order; a failure is reported on standard error under the program's name.
// Like ScreenReader, construct it before any Qt object.

#include <optional>

#include "desktop_session.hpp"
#include "screen_reader_listener.hpp"

class ListeningDesktop {
public:
    explicit ListeningDesktop(const char* program);

    bool Ready() const { return ready_; }

private:
    DesktopSession desktop_;
    std::optional<ScreenReader> reader_;
    bool ready_ = false;
};
