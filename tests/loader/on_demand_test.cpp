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
TruthFunction NeedsALinearProgram() { return families::Make(*families::Find("dense-very"), 1); }

TEST(OnDemand, AnEverydayFunctionLoadsNoSolver)
{
    ASSERT_FALSE(Loaded("libClp.so"));
    const TruthFunction f = Fn("11100111");
    const ExactResult r = MinimiseExact(f, Form::Dnf);
    EXPECT_TRUE(r.proved);
    EXPECT_EQ(r.terms, 3);
    EXPECT_FALSE(Loaded("libClp.so"));
    EXPECT_FALSE(Loaded("libCoinUtils.so"));
    EXPECT_FALSE(Loaded("liblapack.so"));
}

TEST(OnDemand, TheFirstLinearProgramLoadsTheSolver)
{
    const TruthFunction f = NeedsALinearProgram();
    const ExactResult r = MinimiseExact(f, Form::Dnf);
    EXPECT_TRUE(Loaded("libClp.so"));
    EXPECT_TRUE(r.proved);
    EXPECT_TRUE(Equals(r.cover, f, Form::Dnf));
    EXPECT_EQ(r.terms, static_cast<int>(r.cover.size()));
}

// Threads whose first calls meet in the resolver all get the library's
// functions and the one answer a single thread gets afterwards.
TEST(OnDemand, ThreadsThatLoadAtOnceAgree)
{
    const TruthFunction f = NeedsALinearProgram();
    std::vector<ExactResult> results(4);
    std::vector<std::thread> threads;
    for (ExactResult& result : results)
        threads.emplace_back([&f, &result] { result = MinimiseExact(f, Form::Dnf); });
    for (std::thread& thread : threads)
        thread.join();
    const ExactResult alone = MinimiseExact(f, Form::Dnf);
    for (const ExactResult& result : results) {
        EXPECT_TRUE(result.proved);
        EXPECT_EQ(result.cover, alone.cover);
    }
}

}  // namespace
