#pragma once
// Typing for the screenshot tool: key presses go to whichever widget has the
// focus at that moment, as they would from a keyboard.

#include <QApplication>
#include <QString>
#include <QTest>

namespace termwerk::ui {

inline void TypeKeys(const QString& keys)
{
    for (const QChar key : keys) {
        QTest::keyPress(QApplication::focusWidget(), key.toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), key.toLatin1());
    }
}

}  // namespace termwerk::ui
