#pragma once
// The picture of the KV page with free rows for README: output a of the
// BCD seven-segment decoder, its rows 10 to 15 marked free on the map.

#include <QString>

namespace termwerk::ui {

class TForm1;

bool SaveFreeRowsScreenshot(TForm1& window, const QString& path);

}  // namespace termwerk::ui
