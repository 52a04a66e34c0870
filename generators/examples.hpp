#pragma once
#include "generator_window.hpp"

namespace termwerk::generators {

// Shows the next of the six built-in examples and minimises it.
// `ExampleIndex` is the number of the example shown last, 0 before the
// first; the window owns it and this advances it.
void ShowNextExample(GeneratorWindow& window, int& ExampleIndex);

}  // namespace termwerk::generators
