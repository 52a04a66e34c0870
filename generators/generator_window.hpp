#pragma once
// What the example and random-function generators need from a window. They
// drive it the way a user would: pick the variable count, write output cells,
// press "Erstellen und Minimieren".
//   - the variable-count radio group: select item n - 1; the window rebuilds
//     (and empties) its table only when the selection really changes;
//   - the grid's column count and writing a cell's text;
//   - the caption of the "Beispiele" button;
//   - clicking "Erstellen und Minimieren" in code (runs the minimise run);
//   - repainting the whole window.

#include <string>

namespace termwerk::generators {

class GeneratorWindow {
public:
    virtual ~GeneratorWindow() = default;

    virtual void SelectVariableCount(int n) = 0;
    virtual int GridColCount() const = 0;
    virtual void SetCellText(int col, int row, const std::string& text) = 0;
    virtual void SetExamplesCaption(const std::string& caption) = 0;
    virtual void ClickMinimise() = 0;
    virtual void RepaintWindow() = 0;
};

}  // namespace termwerk::generators
