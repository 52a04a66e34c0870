#pragma once
// The picture of the page "Mehrere Ausgänge" for the README: the BCD
// seven-segment decoder minimised together, its shared terms listed and
// drawn in their colours on every output's map.

#include <QString>

namespace termwerk::ui {

class TForm1;

// Opens the page in the shown window, minimises the first example, saves the
// window to `path` (PNG). False when something on the way is missing.
bool SaveMultiOutputScreenshot(TForm1& window, const QString& path);

}  // namespace termwerk::ui
