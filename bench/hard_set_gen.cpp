// Writes the exact minimiser's hard set (bench/hard_set.hpp) to stdout:
//   hard_set_gen > bench/data/hard_set.txt
// Seeded, so the same program writes the same set. The groups:
// - dense random functions, 1-row share 0.6 .. 0.9 among the rows that are
//   not free, with 0 %, 10 % and 25 % free rows, as DNF; their complements
//   (0-row share 0.6 .. 0.9) as KNF;
// - every single-row change of three symmetric functions, DNF and KNF;
// - the functions a hunt finds: hill climbing from dense random functions,
//   flipping one row at a time and keeping the flip when the search needs
//   more nodes (nodes, not time: the same on every machine).

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "exact/minimum.hpp"
#include "support/exact_builders.hpp"

namespace {

constexpr int kRandomPerSetting = 15;
constexpr int kHuntStarts = 6;
constexpr int kHuntSteps = 40;

void Write(const char* group, termwerk::exact::Form form, const termwerk::exact::TruthFunction& f)
{
    std::printf("%s %s %s\n", group, form == termwerk::exact::Form::Dnf ? "DNF" : "KNF",
                termwerk::exact::ColumnText(f).c_str());
}

termwerk::exact::TruthFunction Dense(std::mt19937& random, double ones, double free)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    termwerk::exact::TruthFunction f;
    f.n = 8;
    for (int v = 0; v < 256; ++v) {
        if (unit(random) < free)
            f.free.Set(v);
        else if (unit(random) < ones)
            f.ones.Set(v);
    }
    return f;
}

termwerk::exact::TruthFunction Complement(const termwerk::exact::TruthFunction& f)
{
    termwerk::exact::TruthFunction g = f;
    g.ones = f.Zeros();
    return g;
}

std::int64_t Nodes(const termwerk::exact::TruthFunction& f)
{
    termwerk::exact::ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    return termwerk::exact::MinimiseExact(f, termwerk::exact::Form::Dnf, params).stats.Work();
}

}  // namespace

// An argument other than the default hunt size is for trying the generator
// out; the committed set is written without one.
int main(int argc, char** argv)
{
    const int huntStarts = argc > 1 ? std::atoi(argv[1]) : kHuntStarts;
    std::printf("# written by hard_set_gen (bench/hard_set_gen.cpp); group form column\n");
    std::mt19937 random(20261215);
    for (const double ones : {0.6, 0.7, 0.8, 0.9}) {
        for (const int freePercent : {0, 10, 25}) {
            char group[64];
            std::snprintf(group, sizeof group, "dense-%.1f-free%d", ones, freePercent);
            for (int i = 0; i < kRandomPerSetting; ++i) {
                const termwerk::exact::TruthFunction f = Dense(random, ones, freePercent / 100.0);
                Write(group, termwerk::exact::Form::Dnf, f);
                Write(group, termwerk::exact::Form::Knf, Complement(f));
            }
        }
    }
    // 0, 3, 4 or 5 ones; 1, 3, 4, 5 or 7 ones (576 primes); 2, 3, 5 or 6 ones.
    for (const int weights : {0b000111001, 0b010111010, 0b001101100}) {
        std::string group = "sym";
        for (int w = 0; w <= 8; ++w)
            if ((weights >> w) & 1)
                group += (group.size() == 3 ? "-" : ",") + std::to_string(w);
        const termwerk::exact::TruthFunction base = termwerk::exact::SymmetricFunction(weights);
        for (int v = 0; v < 256; ++v) {
            termwerk::exact::TruthFunction f = base;
            if (f.ones.Test(v))
                f.ones.Reset(v);
            else
                f.ones.Set(v);
            Write(group.c_str(), termwerk::exact::Form::Dnf, f);
            Write(group.c_str(), termwerk::exact::Form::Knf, f);
        }
    }
    std::uniform_int_distribution<int> row(0, 255);
    for (int start = 0; start < huntStarts; ++start) {
        termwerk::exact::TruthFunction f = Dense(random, 0.7 + 0.05 * (start % 4), 0.0);
        std::int64_t nodes = Nodes(f);
        for (int step = 0; step < kHuntSteps; ++step) {
            termwerk::exact::TruthFunction g = f;
            const int v = row(random);
            if (g.ones.Test(v))
                g.ones.Reset(v);
            else
                g.ones.Set(v);
            const std::int64_t n = Nodes(g);
            if (n > nodes) {
                f = g;
                nodes = n;
            }
        }
        Write("hunt", termwerk::exact::Form::Dnf, f);
        Write("hunt", termwerk::exact::Form::Knf, Complement(f));
    }
}
