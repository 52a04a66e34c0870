#pragma once
#include "generator_window.hpp"
#include "random_source.hpp"

namespace termwerk::generators {

// Makes a random function of one to six variables, never constant 0, and
// minimises it.
void ShowRandomFunction(GeneratorWindow& window, RandomSource& random);

}  // namespace termwerk::generators
