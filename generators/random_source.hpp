#pragma once
// The pseudo-random generator behind "Zulalll", as a value: the window owns
// one and the variable-count handler reseeds it from the clock whenever the
// count changes; tests make their own with a fixed seed.

#include <random>

namespace termwerk::generators {

class RandomSource {
public:
    void Reseed(unsigned seed) { engine_.seed(seed); }
    // Next non-negative integer.
    unsigned Draw() { return static_cast<unsigned>(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace termwerk::generators
