#pragma once
// The eight-variable functions the minimise benchmarks run on.

#include <random>
#include <string>

#include "support/memory_window.hpp"

namespace bench {

enum Function : int { kConstantOne, kParity, kRandom, kSymmetric576 };

// Row value v of eight variables is 1 when this says so.
inline bool IsOne(Function f, int v, std::mt19937& rng)
{
    const int ones = __builtin_popcount(static_cast<unsigned>(v));
    switch (f) {
    case kConstantOne: return true;
    case kParity: return ones % 2 == 1;
    case kRandom: return std::bernoulli_distribution(0.5)(rng);
    case kSymmetric576: return ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7;
    }
    return false;
}

inline termwerk::MemoryWindow EightVariables(Function f)
{
    std::mt19937 rng(8);
    termwerk::MemoryWindow window(8, true);
    for (int v = 0; v < 256; ++v) {
        window.SetOutput(v, IsOne(f, v, rng) ? "1" : "0");
    }
    return window;
}

}  // namespace bench
