#include <gtest/gtest.h>

#include <stdexcept>

#include "exact/minimum.hpp"
#include "exercise/draw.hpp"
#include "exercise/series.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exercise {

using detail::SeriesCaption;

namespace {

void Mix(std::uint64_t& hash, std::uint64_t byte)
{
    hash ^= byte & 0xff;
    hash *= 0x100000001b3ULL;
}

// A 64-bit FNV-1a digest of the series' functions and forms: equal series,
// equal digest.
std::uint64_t SeriesDigest(const std::vector<Exercise>& series)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const Exercise& e : series) {
        Mix(hash, static_cast<std::uint64_t>(e.function.n));
        Mix(hash, e.form == exact::Form::Dnf ? 'D' : 'K');
        for (const char c : exact::ColumnText(e.function))
            Mix(hash, static_cast<unsigned char>(c));
    }
    return hash;
}

}  // namespace

// The series a seed gives is part of what a class shares: a change in how
// functions are drawn changes every shared series, so the digests are
// pinned. A different digest on another machine would mean a distribution
// that depends on the standard library.
TEST(MakeSeries, SameSeedSameSeriesEverywhere)
{
    struct Row {
        SeriesParams params;
        std::uint64_t digest;
    } const rows[] = {
        {{4711, 10, 4, false, exact::Form::Dnf}, 0x0c7b6e461dbef77c},
        {{4711, 10, 4, true, exact::Form::Dnf}, 0x37c6e1548c21605c},
        {{1, 5, 2, false, exact::Form::Knf}, 0xea0ead386163c325},
        {{999999, 8, 6, true, exact::Form::Knf}, 0x0c6f8a35b44b1c73},
        {{0, 3, 5, false, exact::Form::Dnf}, 0x3cbc0eaa2975800d},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(SeriesCaption(row.params));
        const auto series = MakeSeries(row.params);
        EXPECT_EQ(SeriesDigest(series), SeriesDigest(MakeSeries(row.params)));
        EXPECT_EQ(SeriesDigest(series), row.digest) << std::hex << SeriesDigest(series);
    }
}

TEST(MakeSeries, OtherParametersOtherSeries)
{
    const SeriesParams base{4711, 10, 4, false, exact::Form::Dnf};
    SeriesParams otherSeed = base;
    otherSeed.seed = 4712;
    SeriesParams withFree = base;
    withFree.freeRows = true;
    const std::uint64_t digest = SeriesDigest(MakeSeries(base));
    EXPECT_NE(digest, SeriesDigest(MakeSeries(otherSeed)));
    EXPECT_NE(digest, SeriesDigest(MakeSeries(withFree)));
}

// Every exercise is worth setting: the asked variables and form, free rows
// exactly when asked, both values, a minimum of two terms or more, and no
// repeats where there are functions enough.
TEST(MakeSeries, ExercisesAreWorthSetting)
{
    for (int n = kSeriesMinVariables; n <= kSeriesMaxVariables; ++n)
        for (const bool freeRows : {false, true})
            for (const exact::Form form : {exact::Form::Dnf, exact::Form::Knf}) {
                const SeriesParams params{static_cast<std::uint64_t>(100 + n), 6, n, freeRows, form};
                SCOPED_TRACE(SeriesCaption(params));
                const auto series = MakeSeries(params);
                ASSERT_EQ(series.size(), 6U);
                for (std::size_t i = 0; i < series.size(); ++i) {
                    const Exercise& e = series[i];
                    EXPECT_EQ(e.number, static_cast<int>(i) + 1);
                    EXPECT_EQ(e.function.n, n);
                    EXPECT_EQ(e.form, form);
                    EXPECT_EQ(e.function.free.Any(), freeRows);
                    EXPECT_TRUE(e.function.ones.Any() && e.function.Zeros().Any());
                    EXPECT_GE(exact::MinimiseExact(e.function, form, CoverOnly()).terms, 2);
                    for (std::size_t k = 0; k < i && n >= 3; ++k)
                        EXPECT_NE(series[k].function, e.function);
                }
            }
}

TEST(MakeSeries, ParametersOutOfRangeAreRefused)
{
    const SeriesParams bad[] = {
        {1, 10, 1, false, exact::Form::Dnf},         {1, 10, 7, false, exact::Form::Dnf},
        {1, 0, 4, false, exact::Form::Dnf},          {1, 101, 4, false, exact::Form::Dnf},
        {1'000'000, 10, 4, false, exact::Form::Dnf},
    };
    for (const SeriesParams& params : bad)
        EXPECT_THROW(MakeSeries(params), std::invalid_argument);
}

TEST(DrawBelow, EveryValueInRangeAndReached)
{
    std::mt19937_64 engine(5);
    for (const std::uint64_t bound : {1ULL, 2ULL, 3ULL, 7ULL, 64ULL}) {
        std::vector<int> seen(bound, 0);
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t value = DrawBelow(engine, bound);
            ASSERT_LT(value, bound);
            ++seen[value];
        }
        for (const int count : seen)
            EXPECT_GT(count, 0);
    }
}

}  // namespace termwerk::exercise
