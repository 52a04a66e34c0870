#pragma once
// The picture of the page "Schaltung" for README: a function of four
// variables whose minimum a*c + c*D + a*b*D + A*B needs all four NOT
// gates, drawn as an AND-OR circuit in the symbols of DIN EN 60617.

#include <QString>

namespace termwerk::ui {

class TForm1;

bool SaveCircuitScreenshot(TForm1& window, const QString& path);

}  // namespace termwerk::ui
