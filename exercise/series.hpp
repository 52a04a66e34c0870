#pragma once
// A series of KV-map exercises from a seed: the same seed and parameters give
// the same functions on every machine, so a class can share a series by its
// number, and a worksheet printed from the window and one written by
// termwerk-cli hold the same exercises.

#include <cstdint>
#include <string>
#include <vector>

#include "exact/function.hpp"

namespace termwerk::exercise {

inline constexpr int kSeriesMinVariables = 2;
inline constexpr int kSeriesMaxVariables = 6;
inline constexpr int kSeriesMaxCount = 100;
// Six digits at most: a number a teacher can say aloud or write on the board.
inline constexpr std::uint64_t kSeriesMaxSeed = 999'999;

struct SeriesParams {
    std::uint64_t seed = 1;               // 0 .. kSeriesMaxSeed
    int count = 10;                       // 1 .. kSeriesMaxCount
    int variables = 4;                    // kSeriesMinVariables .. kSeriesMaxVariables
    bool freeRows = false;                // some rows free (–) in each function
    exact::Form form = exact::Form::Dnf;  // which minimal form is asked for
    bool operator==(const SeriesParams&) const = default;
};

struct Exercise {
    int number = 1;  // 1-based, as the sheet and the page count
    exact::TruthFunction function;
    exact::Form form = exact::Form::Dnf;
};

// Throws std::invalid_argument when a parameter is out of its range.
std::vector<Exercise> MakeSeries(const SeriesParams& params);

namespace detail {

// "Serie 4711: 10 Aufgaben mit 4 Variablen, mit freien Zeilen, disjunktive Minimalform"
std::string SeriesCaption(const SeriesParams& params);

}  // namespace detail

// "disjunktive Minimalform" or "konjunktive Minimalform".
std::string MinimalFormName(exact::Form form);
// The task of one exercise in one sentence.
std::string TaskSentence(const Exercise& exercise);

}  // namespace termwerk::exercise
