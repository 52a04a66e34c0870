#pragma once

class QKeyEvent;

namespace termwerk::ui {

// Key codes as the grid's key-up event reports them: the classic desktop
// virtual-key numbers, in which Enter is 13, the digit row 48 .. 57 and the
// numeric keypad's digits 96 .. 105. Handlers compare against these numbers.

namespace VirtualKey {
inline constexpr int Enter = 13;
inline constexpr int Digit0 = 48;
inline constexpr int Numpad0 = 96;
// The digit d on the digit row or on the keypad.
constexpr int Digit(int d) { return Digit0 + d; }
constexpr int NumpadDigit(int d) { return Numpad0 + d; }
}  // namespace VirtualKey

// 0 for a key without a code here.
int VirtualKeyCode(const QKeyEvent& event);

}  // namespace termwerk::ui
