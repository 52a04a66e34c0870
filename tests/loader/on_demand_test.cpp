// The linear-programming libraries are loaded by the first chart that needs
// them (loader/on_demand.cmake), not at start. ctest runs each test in a
// process of its own, so each starts with nothing loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/families.hpp"
#include "exact/minimum.hpp"
#include "support/exact_builders.hpp"

namespace {

bool Loaded(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/" + library) != std::string::npos)
            return true;
    return false;
}

// Seed 1 of the very dense family: counting its minimal solutions takes the
// linear relaxation.
termwerk::exact::TruthFunction NeedsALinearProgram() { return families::Make(*families::Find("dense-very"), 1); }

TEST(OnDemand, AnEverydayFunctionLoadsNoSolver)
{
    ASSERT_FALSE(Loaded("libClp.so"));
    const termwerk::exact::TruthFunction f = termwerk::Fn("11100111");
    const termwerk::exact::ExactResult r = termwerk::exact::MinimiseExact(f, termwerk::exact::Form::Dnf);
    EXPECT_TRUE(r.proved);
    EXPECT_EQ(r.terms, 3);
    EXPECT_FALSE(Loaded("libClp.so"));
    EXPECT_FALSE(Loaded("libCoinUtils.so"));
    EXPECT_FALSE(Loaded("liblapack.so"));
}

TEST(OnDemand, TheFirstLinearProgramLoadsTheSolver)
{
    const termwerk::exact::TruthFunction f = NeedsALinearProgram();
    const termwerk::exact::ExactResult r = termwerk::exact::MinimiseExact(f, termwerk::exact::Form::Dnf);
    EXPECT_TRUE(Loaded("libClp.so"));
    EXPECT_TRUE(r.proved);
    EXPECT_TRUE(termwerk::Equals(r.cover, f, termwerk::exact::Form::Dnf));
    EXPECT_EQ(r.terms, static_cast<int>(r.cover.size()));
}

// Threads whose first calls meet in the resolver all get the library's
// functions and the one answer a single thread gets afterwards.
TEST(OnDemand, ThreadsThatLoadAtOnceAgree)
{
    const termwerk::exact::TruthFunction f = NeedsALinearProgram();
    std::vector<termwerk::exact::ExactResult> results(4);
    std::vector<std::thread> threads;
    for (termwerk::exact::ExactResult& result : results)
        threads.emplace_back([&f, &result] { result = termwerk::exact::MinimiseExact(f, termwerk::exact::Form::Dnf); });
    for (std::thread& thread : threads)
        thread.join();
    const termwerk::exact::ExactResult alone = termwerk::exact::MinimiseExact(f, termwerk::exact::Form::Dnf);
    for (const termwerk::exact::ExactResult& result : results) {
        EXPECT_TRUE(result.proved);
        EXPECT_EQ(result.cover, alone.cover);
    }
}

}  // namespace
