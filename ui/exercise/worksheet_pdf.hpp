#pragma once
// A worksheet as an A4 PDF painted with Qt's PDF writer: the title and the
// series, the exercises two to a page with their truth tables and empty KV
// maps (one to a page from five variables on), then the solutions two to a
// page: how many minimal solutions there are, the first few with their
// expressions and loops, and how many more. The maps are painted as the
// page "Übung" paints them.

#include <QString>

namespace termwerk::exercise {
struct Worksheet;
}

namespace termwerk::ui {

// False when the file cannot be written.
bool SaveWorksheetPdf(const exercise::Worksheet& sheet, const QString& path);

}  // namespace termwerk::ui
