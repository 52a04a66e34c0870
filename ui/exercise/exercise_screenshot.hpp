#pragma once
// Pictures of the page "Übung" for the README: an exercise of four variables
// with free rows, loops drawn across the edge, one that could be doubled,
// and the verdict; and the series' worksheet as a PDF.

#include <QString>

namespace termwerk::ui {

class TForm1;

// Opens the page in the shown window, draws and checks, saves the window
// to `path` (PNG). False when something on the way is missing.
bool SaveExerciseScreenshot(TForm1& window, const QString& path);
// The worksheet of the series the page shows.
bool SaveExerciseWorksheet(TForm1& window, const QString& path);

}  // namespace termwerk::ui
