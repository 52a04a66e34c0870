#pragma once
// One-line builders for tests: a function given as its 1-rows or as its
// output column, run through the minimiser on an in-memory window.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/memory_window.hpp"
#include "minimise/minimise_run.hpp"

namespace termwerk {

struct RunResult {
    std::vector<std::string> list;
    std::vector<std::string> report;
    std::vector<std::string> column;  // the output cells after the run
};

inline RunResult RunColumn(const std::string& bits, bool knf, const minimise::MinimiseSteps& steps = {})
{
    int n = 0;
    while ((std::size_t{1} << n) < bits.size()) {
        ++n;
    }
    MemoryWindow window(n, knf);
    for (std::size_t v = 0; v < bits.size(); ++v) {
        if (bits[v] != '.') {  // '.' leaves the cell empty
            window.SetOutput(static_cast<int>(v), std::string(1, bits[v]));
        }
    }
    minimise::RunMinimise(window, steps);
    RunResult result{window.listLines, window.reportLines, {}};
    for (int r = 1; r < window.GridRowCount(); ++r) {
        result.column.push_back(window.CellText(n + 1, r));
    }
    return result;
}

// The column of n variables with "1" on the given row values, "0" elsewhere.
inline std::string ColumnOf(int n, const std::vector<int>& ones)
{
    std::string bits(std::size_t{1} << n, '0');
    for (const int v : ones) {
        bits[static_cast<std::size_t>(v)] = '1';
    }
    return bits;
}

inline RunResult RunOnes(int n, const std::vector<int>& ones, bool knf) { return RunColumn(ColumnOf(n, ones), knf); }

// Function number f of n variables (n <= 5): row v is 1 when bit v of f is.
inline std::string ColumnOfNumber(int n, std::uint64_t f)
{
    std::string bits(std::size_t{1} << n, '0');
    for (std::size_t v = 0; v < bits.size(); ++v) {
        bits[v] = ((f >> v) & 1) ? '1' : '0';
    }
    return bits;
}

// A random column in which each row is 1 with probability `density`.
inline std::string RandomColumn(std::mt19937& rng, int n, double density)
{
    std::bernoulli_distribution one(density);
    std::string bits(std::size_t{1} << n, '0');
    for (char& c : bits) {
        c = one(rng) ? '1' : '0';
    }
    return bits;
}

// The 8-variable function that is 1 exactly when 1, 3, 4, 5 or 7 of its
// inputs are 1: 576 prime terms, the largest report the tests know of.
inline std::string SymmetricColumn()
{
    std::string bits(256, '0');
    for (int v = 0; v < 256; ++v) {
        const int ones = __builtin_popcount(static_cast<unsigned>(v));
        bits[static_cast<std::size_t>(v)] = (ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7) ? '1' : '0';
    }
    return bits;
}

}  // namespace termwerk
