#pragma once

class QWidget;

namespace termwerk::ui {

// For start-up measurements: with TERMWERK_EXIT_AFTER_FIRST_PAINT=1 in the
// environment the program writes one line to standard output as soon as the
// window has been painted for the first time, and ends. Otherwise nothing
// happens.

// Watches the window when asked to; call before the window is shown.
void ExitAfterFirstPaintIfAsked(QWidget& window);

}  // namespace termwerk::ui
