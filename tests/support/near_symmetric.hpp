#pragma once
// Seeded near-symmetric functions of eight variables: the families on which
// the exact minimum's own search once ran for a minute and ended unproved.
// A symmetric function (1 where the number of 1-bits among the inputs is in
// a set of weights) with a few rows flipped and, for the plain minimum, some
// rows made free. Only std::mt19937's raw output is used (its sequence is
// fixed by the standard; the library's distributions are not), so a seed
// gives the same function everywhere.

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "exact/function.hpp"

struct NearSymmetric {
    int weights = 0;   // bit w: 1 where w inputs are 1
    int flipped = 0;   // rows whose output is turned round
    int free_rows = 0; // rows made free (output unspecified)
    std::uint32_t seed = 0;
};

inline TruthFunction MakeNearSymmetric(const NearSymmetric& family)
{
    std::mt19937 random(family.seed);
    const auto draw = [&](int below) { return static_cast<int>(random() % static_cast<std::uint32_t>(below)); };
    TruthFunction f;
    f.n = 8;
    for (int v = 0; v < 256; ++v)
        if ((family.weights >> std::popcount(static_cast<unsigned>(v))) & 1)
            f.ones.Set(v);
    for (int i = 0; i < family.flipped; ++i) {
        const int row = draw(256);
        if (f.ones.Test(row))
            f.ones.Reset(row);
        else
            f.ones.Set(row);
    }
    for (int made = 0; made < family.free_rows;) {
        const int row = draw(256);
        if (f.free.Test(row))
            continue;
        f.free.Set(row);
        f.ones.Reset(row);
        ++made;
    }
    return f;
}

// "weights 0,2,3,4,8, 3 flipped, 20 free, seed 7", for a failure message.
inline std::string Describe(const NearSymmetric& family)
{
    std::string weights;
    for (int w = 0; w <= 8; ++w)
        if ((family.weights >> w) & 1)
            weights += (weights.empty() ? "" : ",") + std::to_string(w);
    return "weights " + weights + ", " + std::to_string(family.flipped) + " flipped, " +
           std::to_string(family.free_rows) + " free, seed " + std::to_string(family.seed);
}

// The weight sets of the families, as masks.
inline constexpr int kWeights02348 = 0b100011101;
inline constexpr int kWeights2345 = 0b000111100;
inline constexpr int kWeights134578 = 0b110111010;
