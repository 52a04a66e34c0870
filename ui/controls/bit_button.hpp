#pragma once
// A push button with a standard glyph whose click, by the user or by Click()
// in code, runs OnClick.

#include <QPushButton>
#include <QStyle>

#include "handler_guard.hpp"
#include "notify_event.hpp"

namespace termwerk::ui {

class BitButton : public QPushButton {
    Q_OBJECT
public:
    BitButton(const QString& caption, QStyle::StandardPixmap glyph, QWidget* parent);

    // Runs OnClick as a user's click would; inside another handler its
    // exceptions reach that handler.
    void Click();
    // How OnClick is run (ui/controls/handler_guard.hpp).
    void SetHandlerGuard(HandlerGuard guard) { guard_ = std::move(guard); }

    NotifyEvent OnClick;

private:
    HandlerGuard guard_ = RunUnguarded;
};

}  // namespace termwerk::ui
