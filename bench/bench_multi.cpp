// Several outputs minimised together (exact/multi_output.hpp) on seeded
// multi-output families of the kinds the classic two-level benchmarks hold:
// adders, multipliers, comparators, decoders, code converters, symmetric and
// threshold functions, random functions with free rows, functions of 63
// outputs; up to 8 inputs and up to 64 outputs. One benchmark per family,
// one pass over its functions: CPU time of the whole process per call (the
// machine is shared; CBC's work counts too), the sum and the slowest, whose
// name is the label; how many were not proved within the work limit. The
// count of the minimal solutions is measured on its own (`Count/…`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "exact/multi_output.hpp"

namespace {

using termwerk::exact::MinimiseMultiOutput;
using termwerk::exact::MultiOutputParams;
using termwerk::exact::MultiOutputResult;
using termwerk::exact::TruthFunction;

struct Circuit {
    std::string name;
    std::vector<termwerk::exact::TruthFunction> outputs;
    // Sparse random functions: their KNF is the DNF of a dense random
    // function, whose cores are not proved within the work limit
    // (docs/benchmarks.md).
    bool dnf_only = false;
};

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A circuit of n inputs and k outputs from the value of each output bit per
// input row; `value(row)` returns the outputs as bits (bit j: output j), or
// -1 for a row whose outputs are all free.
Circuit Tabulate(std::string name, int n, int k, const std::function<long long(int)>& value)
{
    Circuit c{std::move(name), std::vector<termwerk::exact::TruthFunction>(static_cast<std::size_t>(k))};
    for (termwerk::exact::TruthFunction& f : c.outputs)
        f.n = n;
    for (int row = 0; row < (1 << n); ++row) {
        const long long v = value(row);
        for (int j = 0; j < k; ++j) {
            if (v < 0)
                c.outputs[static_cast<std::size_t>(j)].free.Set(row);
            else if (((v >> j) & 1) != 0)
                c.outputs[static_cast<std::size_t>(j)].ones.Set(row);
        }
    }
    return c;
}

std::vector<Circuit> Adders()
{
    std::vector<Circuit> circuits;
    for (int w = 1; w <= 4; ++w) {
        circuits.push_back(Tabulate("add" + std::to_string(w), 2 * w, w + 1, [w](int row) {
            return static_cast<long long>((row >> w) + (row & ((1 << w) - 1)));
        }));
        if (2 * w + 1 <= 8)
            circuits.push_back(Tabulate("add" + std::to_string(w) + "c", 2 * w + 1, w + 1, [w](int row) {
                return static_cast<long long>(((row >> (w + 1)) + ((row >> 1) & ((1 << w) - 1)) + (row & 1)));
            }));
    }
    return circuits;
}

std::vector<Circuit> Multipliers()
{
    std::vector<Circuit> circuits;
    for (int w = 2; w <= 4; ++w)
        circuits.push_back(Tabulate("mul" + std::to_string(w), 2 * w, 2 * w, [w](int row) {
            return static_cast<long long>((row >> w) * (row & ((1 << w) - 1)));
        }));
    circuits.push_back(
        Tabulate("mul3x2", 5, 5, [](int row) { return static_cast<long long>((row >> 2) * (row & 3)); }));
    return circuits;
}

std::vector<Circuit> Comparators()
{
    std::vector<Circuit> circuits;
    for (int w = 1; w <= 4; ++w)
        circuits.push_back(Tabulate("cmp" + std::to_string(w), 2 * w, 3, [w](int row) {
            const int a = row >> w, b = row & ((1 << w) - 1);
            return static_cast<long long>(a < b ? 1 : a == b ? 2 : 4);
        }));
    return circuits;
}

std::vector<Circuit> Decoders()
{
    std::vector<Circuit> circuits;
    for (int n = 2; n <= 6; ++n)
        circuits.push_back(Tabulate("dec" + std::to_string(n), n, 1 << n, [](int row) { return 1LL << row; }));
    // With an enable input: 1 + 5 inputs, 32 outputs.
    circuits.push_back(Tabulate("dec5e", 6, 32, [](int row) { return (row & 32) != 0 ? 1LL << (row & 31) : 0LL; }));
    return circuits;
}

std::vector<Circuit> CodeConverters()
{
    std::vector<Circuit> circuits;
    for (int n = 4; n <= 8; n += 2) {
        circuits.push_back(Tabulate("bin2gray" + std::to_string(n), n, n,
                                    [](int row) { return static_cast<long long>(row ^ (row >> 1)); }));
        circuits.push_back(Tabulate("gray2bin" + std::to_string(n), n, n, [](int row) {
            int b = 0;
            for (int g = row; g != 0; g >>= 1)
                b ^= g;
            return static_cast<long long>(b);
        }));
    }
    static const int kSegments[10] = {0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B};
    circuits.push_back(Tabulate("bcd7seg", 4, 7, [](int row) { return row < 10 ? kSegments[row] : -1LL; }));
    circuits.push_back(Tabulate("bcd2xs3", 4, 4, [](int row) { return row < 10 ? row + 3 : -1LL; }));
    // Binary to two BCD digits (0 .. 99; 100 .. 127 free), and 8 bits to three.
    circuits.push_back(
        Tabulate("bin2bcd7", 7, 8, [](int row) { return row < 100 ? (row / 10) << 4 | row % 10 : -1LL; }));
    circuits.push_back(Tabulate("bin2bcd8", 8, 10, [](int row) {
        return static_cast<long long>((row / 100) << 8 | (row / 10 % 10) << 4 | row % 10);
    }));
    // Two BCD digits to binary (free where a digit is over 9).
    circuits.push_back(Tabulate("bcd2bin8", 8, 7, [](int row) {
        const int hi = row >> 4, lo = row & 15;
        return hi > 9 || lo > 9 ? -1LL : static_cast<long long>(hi * 10 + lo);
    }));
    return circuits;
}

std::vector<Circuit> Symmetric()
{
    std::vector<Circuit> circuits;
    for (int n = 4; n <= 8; n += 2) {
        // Each weight on its own output, and the weight in binary (a counter).
        circuits.push_back(Tabulate("weight" + std::to_string(n), n, n + 1,
                                    [](int row) { return 1LL << std::popcount(static_cast<unsigned>(row)); }));
        circuits.push_back(
            Tabulate("count" + std::to_string(n), n, std::bit_width(static_cast<unsigned>(n)),
                     [](int row) { return static_cast<long long>(std::popcount(static_cast<unsigned>(row))); }));
    }
    return circuits;
}

std::vector<Circuit> Thresholds()
{
    std::vector<Circuit> circuits;
    for (int n = 4; n <= 8; n += 2) {
        // "at least t ones" for every t, and a weighted vote.
        circuits.push_back(Tabulate("atleast" + std::to_string(n), n, n, [n](int row) {
            const int w = std::popcount(static_cast<unsigned>(row));
            return static_cast<long long>((1 << w) - 1) & ((1LL << n) - 1);
        }));
        circuits.push_back(Tabulate("vote" + std::to_string(n), n, 3, [n](int row) {
            int sum = 0;
            for (int i = 0; i < n; ++i)
                sum += ((row >> i) & 1) * (i + 1);
            const int total = n * (n + 1) / 2;
            return static_cast<long long>((sum * 3 >= total ? 1 : 0) | (sum * 2 >= total ? 2 : 0) |
                                          (sum * 3 >= 2 * total ? 4 : 0));
        }));
    }
    return circuits;
}

// A seeded random multi-output function: per row, then per output, 1 with
// `ones`, free with `free` (per mille), else 0, drawn in that order from
// `random`.
Circuit RandomCircuit(std::string name, int n, int k, int ones, int free, bool dnf_only, std::mt19937_64& random)
{
    Circuit c{std::move(name), std::vector<TruthFunction>(static_cast<std::size_t>(k)), dnf_only};
    for (TruthFunction& f : c.outputs)
        f.n = n;
    for (int row = 0; row < (1 << n); ++row)
        for (TruthFunction& f : c.outputs) {
            const int roll = static_cast<int>(random() % 1000);
            if (roll < ones)
                f.ones.Set(row);
            else if (roll < ones + free)
                f.free.Set(row);
        }
    return c;
}

// Random functions with free rows, balanced and sparse, up to 8 inputs and
// 64 outputs; the sparse ones as DNF only.
std::vector<Circuit> Random()
{
    struct Shape {
        int n, k, ones, free;
        bool dnf_only;
    };
    const Shape shapes[] = {{5, 8, 450, 100, false},  {6, 8, 450, 100, false}, {5, 16, 400, 100, false},
                            {4, 64, 400, 150, false}, {7, 16, 100, 100, true}, {8, 4, 100, 100, true},
                            {8, 16, 60, 100, true},   {8, 64, 30, 50, true},   {6, 64, 100, 100, true}};
    std::vector<Circuit> circuits;
    std::mt19937_64 random(3210);
    for (const Shape& s : shapes)
        for (int i = 0; i < 3; ++i)
            circuits.push_back(
                RandomCircuit("rnd" + std::to_string(s.n) + "x" + std::to_string(s.k) + "_" + std::to_string(i), s.n,
                              s.k, s.ones, s.free, s.dnf_only, random));
    return circuits;
}

// Functions of 8 inputs and 63 outputs, where Espresso's exact mode can
// take minutes (a random one with 30 % ones and 30 % free rows: 28 s):
// a thermometer code, a decoder with two enable inputs, thresholds of a
// product, and seeded random ones with free rows (the sparse ones as DNF
// only).
std::vector<Circuit> SixtyThreeOutputs()
{
    std::vector<Circuit> circuits;
    circuits.push_back(Tabulate("thermo8x63", 8, 63, [](int row) {
        long long v = 0;
        for (int t = 1; t <= 63; ++t)
            v |= static_cast<long long>(row >= 4 * t ? 1 : 0) << (t - 1);
        return v;
    }));
    circuits.push_back(Tabulate("dec6x63e2", 8, 63, [](int row) {
        return (row >> 6) == 3 && (row & 63) != 0 ? 1LL << ((row & 63) - 1) : 0LL;
    }));
    circuits.push_back(Tabulate("mulge4x63", 8, 63, [](int row) {
        long long v = 0;
        for (int t = 1; t <= 63; ++t)
            v |= static_cast<long long>((row >> 4) * (row & 15) >= 3 * t ? 1 : 0) << (t - 1);
        return v;
    }));
    struct Shape {
        int ones, free;
        bool dnf_only;
    };
    const Shape shapes[] = {{30, 30, true}, {150, 150, true}, {300, 300, true}, {450, 100, false}};
    std::mt19937_64 random(6363);
    for (const Shape& s : shapes)
        for (int i = 0; i < 2; ++i)
            circuits.push_back(RandomCircuit(
                "rnd8x63_" + std::to_string(s.ones) + "_" + std::to_string(s.free) + "_" + std::to_string(i), 8, 63,
                s.ones, s.free, s.dnf_only, random));
    return circuits;
}

void RunFamily(benchmark::State& state, const std::vector<Circuit>& circuits, bool count)
{
    termwerk::exact::MultiOutputParams params;
    params.count_solutions = count;
    double sum = 0, slowest = 0;
    int unproved = 0, uncounted = 0;
    long long terms = 0;
    int calls = 0;
    std::string slowest_name;
    for (auto _ : state) {
        sum = slowest = 0;
        unproved = uncounted = 0;
        terms = 0;
        calls = 0;
        for (const Circuit& c : circuits) {
            for (const termwerk::exact::Form form : {termwerk::exact::Form::Dnf, termwerk::exact::Form::Knf}) {
                if (form == termwerk::exact::Form::Knf && c.dnf_only)
                    continue;
                ++calls;
                const double start = ProcessCpuMs();
                const termwerk::exact::MultiOutputResult result =
                    termwerk::exact::MinimiseMultiOutput(c.outputs, form, params);
                const double ms = ProcessCpuMs() - start;
                benchmark::DoNotOptimize(result.terms.data());
                sum += ms;
                if (ms > slowest) {
                    slowest = ms;
                    slowest_name = c.name + (form == termwerk::exact::Form::Dnf ? " DNF" : " KNF");
                }
                unproved += result.proved ? 0 : 1;
                uncounted += count && (!result.solutions || !result.solutions->complete) ? 1 : 0;
                terms += result.Terms();
            }
        }
    }
    state.counters["calls"] = calls;
    state.counters["sum_ms"] = sum;
    state.counters["max_ms"] = slowest;
    state.counters["unproved"] = unproved;
    if (count)
        state.counters["uncounted"] = uncounted;
    state.counters["terms"] = static_cast<double>(terms);
    state.SetLabel("slowest: " + slowest_name);
}

struct Family {
    const char* name;
    std::vector<Circuit> (*make)();
};

const Family kFamilies[] = {
    {"adders", Adders},
    {"multipliers", Multipliers},
    {"comparators", Comparators},
    {"decoders", Decoders},
    {"converters", CodeConverters},
    {"symmetric", Symmetric},
    {"thresholds", Thresholds},
    {"random", Random},
    {"outputs63", SixtyThreeOutputs},
};

const bool kRegistered = [] {
    for (const Family& family : kFamilies) {
        benchmark::RegisterBenchmark((std::string("Family/") + family.name).c_str(),
                                     [family](benchmark::State& state) { RunFamily(state, family.make(), false); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark((std::string("Count/") + family.name).c_str(),
                                     [family](benchmark::State& state) { RunFamily(state, family.make(), true); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
