#pragma once
// How a control runs the handlers it calls. Qt must never see an exception
// unwind through its event dispatch, but what becomes of one (a message, a
// record in a test) is the application's to decide: the window passes its
// guard (RunGuarded, ui/exception_display.hpp) to each control it makes.

#include <functional>
#include <utility>

namespace termwerk::ui {

// Runs the handler; false when an exception abandoned it and the guard
// caught it.
using HandlerGuard = std::function<bool(const std::function<void()>& handler)>;

// A control's guard until one is passed in: the handler runs as it is.
inline bool RunUnguarded(const std::function<void()>& handler)
{
    if (handler)
        handler();
    return true;
}

}  // namespace termwerk::ui
