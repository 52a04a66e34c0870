#pragma once
// The picture of the KV page with "hasardfrei" for README: x1x3 + x2¬x3
// (ones in the rows 2, 5, 6 and 7), its consensus term A*B dashed and the
// minimum's hazard between the rows 6 and 7 marked.

#include <QString>

namespace termwerk::ui {

class TForm1;

bool SaveHazardFreeScreenshot(TForm1& window, const QString& path);

}  // namespace termwerk::ui
