#pragma once
// Whole numbers drawn from a seeded generator the same way on every machine.
//
// std::mt19937_64 is specified bit for bit by the C++ standard, the standard
// distributions are not (libstdc++ and libc++ map the same engine output to
// different numbers). A series a class shares by its seed must be the same
// everywhere, so the numbers are cut from the engine's words here.

#include <cstdint>
#include <limits>
#include <random>

namespace termwerk::exercise {

// A number in 0 .. bound - 1, each equally likely: words at or above the
// largest multiple of `bound` are drawn again, so that no remainder is
// favoured. `bound` must be at least 1.
inline std::uint64_t DrawBelow(std::mt19937_64& engine, std::uint64_t bound)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = kMax - kMax % bound;
    for (;;) {
        const std::uint64_t word = engine();
        if (word < limit)
            return word % bound;
    }
}

// A number in low .. high (both included).
inline int DrawBetween(std::mt19937_64& engine, int low, int high)
{
    return low + static_cast<int>(DrawBelow(engine, static_cast<std::uint64_t>(high - low + 1)));
}

}  // namespace termwerk::exercise
