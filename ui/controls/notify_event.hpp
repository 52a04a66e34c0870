#pragma once
// Handlers receive the control that fired, so a handler shared by several
// controls tells them apart by identity, never by caption.

#include <QObject>
#include <functional>

namespace termwerk::ui {

using NotifyEvent = std::function<void(QObject* Sender)>;

}  // namespace termwerk::ui
