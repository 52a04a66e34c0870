/*
 * Replays stored fuzz inputs through the oracles as ordinary tests, one test for each target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/oracles.hpp"

namespace termwerk::fuzz {

namespace {

using Oracle = void (*)(std::string_view);

// Every seed and every input that once found a fault, through its target's
// oracle.
void RunFolder(const std::string& target, Oracle oracle)
{
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path folder = std::filesystem::path(TERMWERK_FUZZ_DIR) / kind / target;
        // A target may lack one of the two folders; with both missing, the count stays 0 and the
        // check at the end fails.
        if (!std::filesystem::exists(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Hidden files are not inputs and are not counted, so they cannot satisfy the check at
            // the end.
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with("."))
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            ++inputs;
            // A failure is recorded without ending the test, so the remaining inputs still run; an
            // exception of another type leaves the loop.
            try {
                oracle(data);
            } catch (const OracleFailure& failure) {
                ADD_FAILURE() << entry.path() << ": " << failure.what();
            }
        }
    }
    EXPECT_GT(inputs, 0) << "no seed corpus for " << target;
}

}  // namespace

TEST(FuzzCorpus, Options) { RunFolder("options", CheckOptionsInput); }
TEST(FuzzCorpus, Pla) { RunFolder("pla", CheckPlaInput); }
TEST(FuzzCorpus, Expression) { RunFolder("expression", CheckExpressionInput); }
TEST(FuzzCorpus, Batch) { RunFolder("batch", CheckBatchInput); }

}  // namespace termwerk::fuzz
