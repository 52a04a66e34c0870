#pragma once
// Seeded families of eight-variable functions that the hard set
// (bench/data/hard_set.txt) does not hold: each generator makes one function
// from a seed, the same on every machine (std::mt19937_64 is specified bit for
// bit, and the numbers are cut from its words by exercise/draw.hpp, not by the
// standard distributions, which differ between libraries). The benchmark, the
// hunt (bench/hunt.cpp) and the exact minimiser's tests draw from them, so
// "nearsym-free seed 17" is one function wherever it is named.
//
// The families, each aimed at a kind of chart the branch and bound found hard:
// - nearsym-free: 1 where the number of 1-inputs lies in a set such as
//   {0,2,3,4,8} or {2,3,4,5}, a few rows flipped, 10-30 rows free (the
//   symmetry is broken just enough that its orbits no longer settle the chart);
// - threshold-flip: 1 where a weighted sum of the inputs (some negated)
//   reaches a threshold, a few rows flipped, up to 15 rows free;
// - xor-mix: the exclusive or of two to five random products, a few rows
//   flipped, up to 20 rows free (many primes overlapping in checkerboards);
// - dense-very: each row 1 with probability 0.92-0.97, nothing free;
// - dense-free: 30-50 % of the rows free, the others 1 with probability
//   0.6-0.9;
// - hazard-sym: a near-symmetric function with exactly 3 rows flipped and no
//   free row, for the hazard-free minimum (weights such as {1,3,4,5,7,8}).
// Probabilities are drawn in thousandths, so no floating point decides a row.

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "exact/function.hpp"
#include "exercise/draw.hpp"

namespace families {

namespace detail {

// The weight sets of the near-symmetric families, bit w for w ones; a seed
// takes one of these or, every other time, a random set of three to six
// weights.
inline constexpr std::array<int, 6> kWeightSets = {
    0b100011101,  // {0,2,3,4,8}
    0b000111100,  // {2,3,4,5}
    0b110111010,  // {1,3,4,5,7,8}
    0b010111010,  // {1,3,4,5,7}
    0b000111001,  // {0,3,4,5}
    0b001101100,  // {2,3,5,6}
};

inline bool Chance(std::mt19937_64& engine, int perMille)
{
    return static_cast<int>(termwerk::exercise::DrawBelow(engine, 1000)) < perMille;
}

inline int WeightSet(std::mt19937_64& engine)
{
    if (termwerk::exercise::DrawBelow(engine, 2) == 0)
        return kWeightSets[termwerk::exercise::DrawBelow(engine, kWeightSets.size())];
    const int count = termwerk::exercise::DrawBetween(engine, 3, 6);
    int weights = 0;
    while (std::popcount(static_cast<unsigned>(weights)) < count)
        weights |= 1 << termwerk::exercise::DrawBelow(engine, 9);
    return weights;
}

// `count` distinct rows that are not free yet made free.
inline void MakeFree(termwerk::exact::TruthFunction& f, std::mt19937_64& engine, int count)
{
    for (int made = 0; made < count;) {
        const int v = static_cast<int>(termwerk::exercise::DrawBelow(engine, 256));
        if (f.free.Test(v))
            continue;
        f.free.Set(v);
        f.ones.Reset(v);
        ++made;
    }
}

// `count` distinct rows that are not free turned from 0 to 1 or back.
inline void Flip(termwerk::exact::TruthFunction& f, std::mt19937_64& engine, int count)
{
    termwerk::exact::RowSet flipped;
    for (int made = 0; made < count;) {
        const int v = static_cast<int>(termwerk::exercise::DrawBelow(engine, 256));
        if (f.free.Test(v) || flipped.Test(v))
            continue;
        flipped.Set(v);
        if (f.ones.Test(v))
            f.ones.Reset(v);
        else
            f.ones.Set(v);
        ++made;
    }
}

// Rows 1 with probability `onesPerMille` among those not free with
// probability `freePerMille`.
inline termwerk::exact::TruthFunction Dense(std::mt19937_64& engine, int onesPerMille, int freePerMille)
{
    termwerk::exact::TruthFunction f;
    f.n = 8;
    for (int v = 0; v < 256; ++v) {
        if (Chance(engine, freePerMille))
            f.free.Set(v);
        else if (Chance(engine, onesPerMille))
            f.ones.Set(v);
    }
    return f;
}

inline termwerk::exact::TruthFunction NearSymmetricFree(std::mt19937_64& engine)
{
    termwerk::exact::TruthFunction f = termwerk::exact::SymmetricFunction(WeightSet(engine));
    MakeFree(f, engine, termwerk::exercise::DrawBetween(engine, 10, 30));
    Flip(f, engine, termwerk::exercise::DrawBetween(engine, 1, 5));
    return f;
}

inline termwerk::exact::TruthFunction ThresholdFlip(std::mt19937_64& engine)
{
    std::array<int, 8> weight{};
    int negated = 0;
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        weight[i] = termwerk::exercise::DrawBetween(engine, 1, 4);
        total += weight[i];
        negated |= static_cast<int>(termwerk::exercise::DrawBelow(engine, 4) == 0) << i;
    }
    const int threshold = termwerk::exercise::DrawBetween(engine, total / 4, 3 * total / 4);
    termwerk::exact::TruthFunction f;
    f.n = 8;
    for (int v = 0; v < 256; ++v) {
        int sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += (((v ^ negated) >> i) & 1) * weight[i];
        if (sum >= threshold)
            f.ones.Set(v);
    }
    MakeFree(f, engine, termwerk::exercise::DrawBetween(engine, 0, 15));
    Flip(f, engine, termwerk::exercise::DrawBetween(engine, 1, 6));
    return f;
}

inline termwerk::exact::TruthFunction XorMix(std::mt19937_64& engine)
{
    termwerk::exact::TruthFunction f;
    f.n = 8;
    const int products = termwerk::exercise::DrawBetween(engine, 2, 5);
    for (int p = 0; p < products; ++p) {
        // A product of one to four literals: the rows that agree with
        // `values` on `mask`.
        int mask = 0;
        const int literals = termwerk::exercise::DrawBetween(engine, 1, 4);
        while (std::popcount(static_cast<unsigned>(mask)) < literals)
            mask |= 1 << termwerk::exercise::DrawBelow(engine, 8);
        const int values = static_cast<int>(termwerk::exercise::DrawBelow(engine, 256)) & mask;
        for (int v = 0; v < 256; ++v)
            if ((v & mask) == values) {
                if (f.ones.Test(v))
                    f.ones.Reset(v);
                else
                    f.ones.Set(v);
            }
    }
    MakeFree(f, engine, termwerk::exercise::DrawBetween(engine, 0, 20));
    Flip(f, engine, termwerk::exercise::DrawBetween(engine, 0, 4));
    return f;
}

inline termwerk::exact::TruthFunction DenseVery(std::mt19937_64& engine)
{
    return Dense(engine, termwerk::exercise::DrawBetween(engine, 920, 970), 0);
}

inline termwerk::exact::TruthFunction DenseFree(std::mt19937_64& engine)
{
    const int free = termwerk::exercise::DrawBetween(engine, 300, 500);
    return Dense(engine, termwerk::exercise::DrawBetween(engine, 600, 900), free);
}

inline termwerk::exact::TruthFunction HazardSymmetric(std::mt19937_64& engine)
{
    termwerk::exact::TruthFunction f = termwerk::exact::SymmetricFunction(WeightSet(engine));
    Flip(f, engine, 3);
    return f;
}

}  // namespace detail

struct Family {
    std::string_view name;
    termwerk::exact::TruthFunction (*make)(std::mt19937_64&);
};

inline constexpr std::array<Family, 6> kFamilies = {{
    {"nearsym-free", &detail::NearSymmetricFree},
    {"threshold-flip", &detail::ThresholdFlip},
    {"xor-mix", &detail::XorMix},
    {"dense-very", &detail::DenseVery},
    {"dense-free", &detail::DenseFree},
    {"hazard-sym", &detail::HazardSymmetric},
}};

// Function `seed` of `family`: its own engine, so that one seed's function
// does not depend on which others were drawn before.
inline termwerk::exact::TruthFunction Make(const Family& family, std::uint64_t seed)
{
    std::mt19937_64 engine(seed);
    return family.make(engine);
}

// One near-symmetric function named by its parts, as the tests name the
// ones they pick: the symmetric function of `weights` (bit w for w ones),
// `free_rows` rows made free and then `flipped` rows turned round, drawn
// from `seed` as the families draw.
struct NearSymmetric {
    int weights = 0;
    int flipped = 0;
    int free_rows = 0;
    std::uint64_t seed = 0;
};

inline termwerk::exact::TruthFunction Make(const NearSymmetric& parts)
{
    std::mt19937_64 engine(parts.seed);
    termwerk::exact::TruthFunction f = termwerk::exact::SymmetricFunction(parts.weights);
    detail::MakeFree(f, engine, parts.free_rows);
    detail::Flip(f, engine, parts.flipped);
    return f;
}

// "weights 0,2,3,4,8, 3 flipped, 20 free, seed 7", for a failure message.
inline std::string Describe(const NearSymmetric& parts)
{
    std::string weights;
    for (int w = 0; w <= 8; ++w)
        if ((parts.weights >> w) & 1)
            weights += (weights.empty() ? "" : ",") + std::to_string(w);
    return "weights " + weights + ", " + std::to_string(parts.flipped) + " flipped, " +
           std::to_string(parts.free_rows) + " free, seed " + std::to_string(parts.seed);
}

// Two of the weight sets above, by name.
inline constexpr int kWeights02348 = detail::kWeightSets[0];
inline constexpr int kWeights2345 = detail::kWeightSets[1];

// The family of that name, or nullptr.
inline const Family* Find(std::string_view name)
{
    for (const Family& family : kFamilies)
        if (family.name == name)
            return &family;
    return nullptr;
}

}  // namespace families
