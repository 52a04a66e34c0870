#include "exercise/series.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "exact/cube.hpp"
#include "exact/minimum.hpp"
#include "exercise/draw.hpp"
#include "text/counted.hpp"

namespace termwerk::exercise {

namespace {

// A cube with `literals` of the n variables fixed, chosen by a partial
// Fisher-Yates shuffle, each fixed to a random value.
exact::Cube DrawCube(std::mt19937_64& engine, int n, int literals)
{
    std::array<int, 8> variables{0, 1, 2, 3, 4, 5, 6, 7};
    exact::Cube cube;
    for (int k = 0; k < literals; ++k) {
        const int pick = k + static_cast<int>(DrawBelow(engine, static_cast<std::uint64_t>(n - k)));
        std::swap(variables[static_cast<std::size_t>(k)], variables[static_cast<std::size_t>(pick)]);
        const auto bit = static_cast<std::uint8_t>(1 << (n - 1 - variables[static_cast<std::size_t>(k)]));
        cube.care |= bit;
        if (DrawBelow(engine, 2) == 1)
            cube.value |= bit;
    }
    return cube;
}

// A function as teachers set them: the union of a few blocks, so that the
// map shows loops worth finding rather than noise; with free rows, about one
// row in eight free, at least one.
exact::TruthFunction DrawFunction(std::mt19937_64& engine, int n, bool freeRows)
{
    exact::TruthFunction f;
    f.n = n;
    const int blocks = DrawBetween(engine, 2, n);
    // Small maps need single cells too, or their zeros never make two loops.
    const int mostLiterals = n <= 3 ? n : n - 1;
    for (int b = 0; b < blocks; ++b)
        f.ones |= DrawCube(engine, n, DrawBetween(engine, 1, mostLiterals)).Rows(n);
    if (freeRows) {
        const int rows = 1 << n;
        for (int v = 0; v < rows; ++v)
            if (DrawBelow(engine, 8) == 0)
                f.free.Set(v);
        if (f.free.None())
            f.free.Set(static_cast<int>(DrawBelow(engine, static_cast<std::uint64_t>(rows))));
        f.ones -= f.free;
    }
    return f;
}

// Worth setting: both values occur, and the asked form needs two terms or
// more (one loop is no exercise).
bool WorthSetting(const exact::TruthFunction& f, exact::Form form)
{
    if (f.ones.None() || f.Zeros().None())
        return false;
    exact::ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    return exact::MinimiseExact(f, form, params).terms >= 2;
}

}  // namespace

std::vector<Exercise> MakeSeries(const SeriesParams& params)
{
    if (params.seed > kSeriesMaxSeed || params.count < 1 || params.count > kSeriesMaxCount ||
        params.variables < kSeriesMinVariables || params.variables > kSeriesMaxVariables)
        throw std::invalid_argument("series parameters out of range");
    std::mt19937_64 engine(params.seed);
    std::vector<Exercise> series;
    // Two variables have few functions worth setting: after this many draws a
    // repeat of an earlier exercise is let through rather than searched on.
    constexpr int kTriesAgainstRepeats = 64;
    for (int number = 1; number <= params.count; ++number) {
        for (int tries = 1;; ++tries) {
            const exact::TruthFunction f = DrawFunction(engine, params.variables, params.freeRows);
            if (!WorthSetting(f, params.form))
                continue;
            const bool repeat =
                std::any_of(series.begin(), series.end(), [&](const Exercise& e) { return e.function == f; });
            if (repeat && tries < kTriesAgainstRepeats)
                continue;
            series.push_back({number, f, params.form});
            break;
        }
    }
    return series;
}

std::string MinimalFormName(exact::Form form)
{
    return form == exact::Form::Dnf ? "disjunktive Minimalform" : "konjunktive Minimalform";
}

namespace detail {

std::string SeriesCaption(const SeriesParams& params)
{
    return "Serie " + std::to_string(params.seed) + ": " + text::Counted(params.count, "Aufgabe", "Aufgaben") +
           " mit " + std::to_string(params.variables) + " Variablen, " +
           (params.freeRows ? "mit freien Zeilen, " : "ohne freie Zeilen, ") + MinimalFormName(params.form);
}

}  // namespace detail

std::string TaskSentence(const Exercise& exercise)
{
    std::string sentence = "Bestimmen Sie die " + MinimalFormName(exercise.form) + " (" +
                           (exercise.form == exact::Form::Dnf ? "DNF" : "KNF") + ") mit dem KV-Diagramm.";
    if (exercise.function.free.Any())
        sentence += " Freie Felder (–) dürfen 0 oder 1 sein.";
    return sentence;
}

}  // namespace termwerk::exercise
