// A seeded sweep over one family, for checking a change to the solver on
// more seeds than the benchmark's (which it was tuned on):
//   sweep FAMILY FIRST LAST [--hazard-free] [--limit NODES] [--count]
//   sweep --file PATH [--hazard-free] [--limit NODES] [--count]
// (the second for bench/data/hunt.txt or the hard set, one function a line).
// One line per function and form: seed, form, proved, terms, literals, the
// counted work (its sum, the CPU time of the call, then each counter). The times are for
// reading, the rest is the same on every machine.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <ctime>
#include <string>

#include "exact/hazard.hpp"
#include "exact/minimum.hpp"
#include "families.hpp"
#include "hard_set.hpp"

namespace {

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Run(const std::string& name, const termwerk::exact::TruthFunction& f, termwerk::exact::Form form, bool hazard_free,
         const termwerk::exact::ExactParams& params)
{
    const double start = ProcessCpuMs();
    termwerk::exact::HazardFreeStats stats;
    const termwerk::exact::ExactResult r = hazard_free ? termwerk::exact::MinimiseHazardFree(f, form, params, &stats)
                                                       : termwerk::exact::MinimiseExact(f, form, params);
    const double ms = ProcessCpuMs() - start;
    std::printf("%s %s %s terms %d literals %d nodes %lld %.1f ms: %s\n", name.c_str(),
                form == termwerk::exact::Form::Dnf ? "DNF" : "KNF", r.proved ? "proved" : "UNPROVED", r.terms,
                r.literals, static_cast<long long>(hazard_free ? stats.Work() : r.stats.Work()), ms,
                hazard_free ? stats.report().c_str() : r.stats.report().c_str());
    std::fflush(stdout);
}

int Sweep(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: sweep FAMILY FIRST LAST [--hazard-free] [--limit NODES] [--count]\n"
                     "       sweep --file PATH [--hazard-free] [--limit NODES] [--count]\n");
        return 2;
    }
    const bool from_file = std::strcmp(argv[1], "--file") == 0;
    const int options = from_file ? 3 : 4;
    bool hazard_free = false;
    termwerk::exact::ExactParams params;
    params.record_steps = false;
    params.count_solutions = false;
    for (int i = options; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hazard-free") == 0)
            hazard_free = true;
        else if (std::strcmp(argv[i], "--count") == 0)
            params.count_solutions = true;
        else if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc)
            params.work_limit = std::atoll(argv[++i]);
        else {
            std::fprintf(stderr, "sweep: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (from_file) {
        int line = 0;
        for (const HardCase& c : ReadHardSet(argv[2]))
            Run(c.group + " line " + std::to_string(++line), c.f, c.form, hazard_free, params);
        return 0;
    }
    const families::Family* family = argc > 3 ? families::Find(argv[1]) : nullptr;
    if (family == nullptr) {
        std::fprintf(stderr, "sweep: no family %s, or no seeds\n", argv[1]);
        return 2;
    }
    const long long first = std::atoll(argv[2]);
    const long long last = std::atoll(argv[3]);
    for (long long seed = first; seed <= last; ++seed) {
        const termwerk::exact::TruthFunction f = families::Make(*family, static_cast<std::uint64_t>(seed));
        for (const termwerk::exact::Form form : {termwerk::exact::Form::Dnf, termwerk::exact::Form::Knf})
            Run(std::string(family->name) + " " + std::to_string(seed), f, form, hazard_free, params);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // A file that cannot be read, or a line that is no function, ends the
    // sweep with its message rather than an abort.
    try {
        return Sweep(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sweep: %s\n", e.what());
        return 1;
    }
}
