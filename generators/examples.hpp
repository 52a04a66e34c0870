#pragma once
#include "generator_window.hpp"

// Number of the example shown last; 0 before the first.
extern int ExampleIndex;

// Shows the next of the six built-in examples and minimises it.
void ShowNextExample(GeneratorWindow& window);
