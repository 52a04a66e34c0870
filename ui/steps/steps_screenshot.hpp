#pragma once
// A picture of the page "Lösungsweg" for the README: a function with a
// cyclic rest, the search step selected and a checked answer in the line.

#include <QString>

namespace termwerk::ui {

class TForm1;

// Types the function into the shown window's table, opens the page and
// saves the window to `path` (PNG). False when something on the way is missing.
bool SaveStepsScreenshot(TForm1& window, const QString& path);

}  // namespace termwerk::ui
