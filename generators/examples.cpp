#include "examples.hpp"

#include <cstdio>
#include <vector>

namespace termwerk::generators {

namespace {

struct Example {
    const char* captionFormat;
    int variables;
    std::vector<int> gridRows;  // rows set to "1"; grid row = row value + 1
};

// The second caption has no blank after the colon; it is the program's own
// text.
const Example kExamples[] = {
    {"Beispiel: %d", 2, {1, 2}},       {"Beispiel:%d", 2, {1, 2, 3, 4}},
    {"Beispiel: %d", 3, {1, 2, 3, 7}}, {"Beispiel: %d", 4, {1, 2, 3, 4, 10, 12}},
    {"Beispiel: %d", 3, {1, 3, 5, 7}}, {"Beispiel: %d", 4, {1, 2, 3, 4, 8, 9, 13, 16}},
};
constexpr int kExampleCount = static_cast<int>(std::size(kExamples));

}  // namespace

void ShowNextExample(GeneratorWindow& window, int& ExampleIndex)
{
    ++ExampleIndex;
    if (ExampleIndex < 1 || ExampleIndex > kExampleCount) {
        ExampleIndex = 1;
    }
    const Example& example = kExamples[ExampleIndex - 1];

    char caption[32];
    std::snprintf(caption, sizeof caption, example.captionFormat, ExampleIndex);
    window.SetExamplesCaption(caption);

    // Rebuilds (and empties) the table only when the count changes, so ones
    // already in a table of the same size stay and join the example.
    window.SelectVariableCount(example.variables);
    const int q = window.GridColCount() - 1;
    for (const int row : example.gridRows) {
        window.SetCellText(q, row, "1");
    }
    window.ClickMinimise();
    window.RepaintWindow();
}

}  // namespace termwerk::generators
