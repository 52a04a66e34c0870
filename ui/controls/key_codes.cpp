/*
 * Maps a Qt key event to one number, by ranges first and by a table after them. StringGrid asks
 * for the number on a press and keeps it per scan code; on release it falls back on a fresh
 * mapping when none was kept.
 */
#include "key_codes.hpp"

#include <QKeyEvent>

namespace termwerk::ui {

int VirtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Keypad digits arrive as the digit keys with the keypad modifier.
        const int digit = key - Qt::Key_0;
        // Keypad 7 gives 96 + 7 = 103, the 7 of the digit row 48 + 7 = 55.
        return event.modifiers().testFlag(Qt::KeypadModifier) ? VirtualKey::NumpadDigit(digit)
                                                              : VirtualKey::Digit(digit);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as Backtab, so both names stand for the one physical key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VirtualKey::Enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Off the keypad the asterisk has no number here, unlike plus, minus, period and slash below,
    // which have one for each place.
    case Qt::Key_Asterisk: return event.modifiers().testFlag(Qt::KeypadModifier) ? 106 : 0;
    case Qt::Key_Plus: return event.modifiers().testFlag(Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return event.modifiers().testFlag(Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Period: return event.modifiers().testFlag(Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return event.modifiers().testFlag(Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

}  // namespace termwerk::ui
