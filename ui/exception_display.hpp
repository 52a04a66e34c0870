#pragma once
// The one place where an exception that escapes an event handler ends. Qt
// must never see an exception unwind through its event dispatch, so every
// handler runs inside RunGuarded: the pages call it around their own, and
// the window passes it to each control it makes (SetHandlerGuard).

#include <QString>
#include <functional>

namespace termwerk::ui {

using ExceptionReporter = std::function<void(const QString& message)>;

// Replaces how an escaped exception is shown; an empty reporter restores the
// standard error message box. Tests install a recorder here.
void SetExceptionReporter(ExceptionReporter reporter);

// Shows the exception being handled: its what() text for a std::exception,
// an empty message for anything else. Call only inside a catch block.
void ShowCurrentException();

// Runs a handler; the outermost call catches and shows what escapes it and
// returns false. A handler started from inside another handler (a button
// clicked in code, a radio item selected in code) lets its exception travel
// on to the outer handler, which is then abandoned as a whole.
bool RunGuarded(const std::function<void()>& handler);

}  // namespace termwerk::ui
