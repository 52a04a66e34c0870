#pragma once
// Key codes as the grid's key-up event reports them: the classic desktop
// virtual-key numbers, in which Enter is 13, the digit row 48 .. 57 and the
// numeric keypad's digits 96 .. 105. Handlers compare against these numbers.

class QKeyEvent;

// 0 for a key without a code here.
int VirtualKeyCode(const QKeyEvent& event);
