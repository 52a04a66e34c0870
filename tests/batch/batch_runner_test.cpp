/*
 * Checks how one batch line is parsed and how RunBatch turns a stream of such lines into answers
 * and messages. Most cases go through RunOn, which feeds a string in and collects both output
 * texts and the summary; the solver is always a small stand-alone function, so expected answers
 * can be written by hand. An answer line holds the input line number, two numbers and a text,
 * separated by tabs, while messages go to the error stream with the number of their line. Two
 * stream buffers at the end of the pipeline, one with a huge input and one that refuses output,
 * cover what strings cannot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "batch/batch_line.hpp"
#include "batch/batch_runner.hpp"
#include "support/column.hpp"

namespace termwerk::batch {

namespace {

struct Outcome {
    BatchSummary summary;
    std::string out;
    std::string err;
};

// Runs one batch in memory. The prefix "tw: " is fixed here, so messages expected from this helper
// begin with it; tests that call RunBatch directly pass an empty one.
Outcome RunOn(const std::string& input, const BatchSolver& solve, int jobs, std::size_t chunk = 4096)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const BatchSummary summary = RunBatch(in, out, err, solve, {jobs, chunk, "tw: "});
    return {summary, out.str(), err.str()};
}

// Answers with the column read back, so a line's answer shows which function
// it came from; sleeps longer for some lines so that threads finish out of
// order.
std::variant<BatchAnswer, std::string> EchoSolver(const exact::TruthFunction& f)
{
    // Between 0 and 600 microseconds: a column with three ones waits longest, one with four not at
    // all.
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (f.ones.Count() % 4)));
    return BatchAnswer{f.ones.Count(), f.free.Count(), TestColumn(f)};
}

}  // namespace

TEST(BatchLine, ReadsAColumnOrSaysWhyNot)
{
    // Blanks in front and a carriage return at the end are dropped, but a blank inside is a wrong
    // character. Places count from 1, so the x in 01x0 is at 3. The length must be a power of two
    // from 2 to 256, which is why both 1 and 512 fail. A lone 0xC3 is not valid UTF-8 and appears
    // escaped.
    const struct {
        std::string line;
        std::string column;  // expected function, or "" for an error
        std::string message;
    } cases[] = {
        {"0110", "0110", ""},
        {"  1-0-\r", "1-0-", ""},
        {std::string(256, '1'), std::string(256, '1'), ""},
        {"01x0", "", "Das Zeichen \"x\" an Stelle 3 gehört nicht in eine Spalte aus 0, 1 und -."},
        {"01 10", "", "Das Zeichen \" \" an Stelle 3 gehört nicht in eine Spalte aus 0, 1 und -."},
        {"0\xc3", "", "Das Zeichen \"\\xC3\" an Stelle 2 gehört nicht in eine Spalte aus 0, 1 und -."},
        {"011", "", "Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht 3."},
        {"1", "", "Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht 1."},
        {std::string(512, '0'), "", "Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht 512."},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseBatchLine(c.line);
        if (c.column.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.line;
            EXPECT_EQ(std::get<std::string>(parsed), c.message);
        } else {
            ASSERT_TRUE(std::holds_alternative<exact::TruthFunction>(parsed)) << c.line;
            EXPECT_EQ(TestColumn(std::get<exact::TruthFunction>(parsed)), c.column);
        }
    }
}

TEST(BatchRunner, KeepsInputOrderOnSeveralThreads)
{
    std::string input, expected;
    for (int line = 1; line <= 40; ++line) {
        std::string column;
        for (int row = 0; row < 8; ++row)
            column += (line * 37 + row * 11) % 5 < 2 ? '1' : (row == line % 8 ? '-' : '0');
        input += column + '\n';
        const exact::TruthFunction f = TestFunction(column);
        expected += std::to_string(line) + '\t' + std::to_string(f.ones.Count()) + '\t' +
                    std::to_string(f.free.Count()) + '\t' + column + '\n';
    }
    // Small chunks so that several chunks pass through the threads.
    const Outcome run = RunOn(input, EchoSolver, 2, 7);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.summary.functions, 40);
    EXPECT_EQ(run.summary.bad_lines, 0);
}

TEST(BatchRunner, ABadLineIsReportedAndTheRunGoesOn)
{
    for (const int jobs : {1, 2}) {
        const Outcome run = RunOn("01\n\n0x\n1-\r\n011\n", EchoSolver, jobs, 2);
        EXPECT_EQ(run.out, "1\t1\t0\t01\n4\t1\t1\t1-\n") << jobs;
        EXPECT_EQ(run.err,
                  "tw: Zeile 3: Das Zeichen \"x\" an Stelle 2 gehört nicht in eine Spalte aus 0, 1 und -.\n"
                  "tw: Zeile 5: Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht 3.\n")
            << jobs;
        EXPECT_EQ(run.summary.functions, 2);
        EXPECT_EQ(run.summary.bad_lines, 2);
    }
}

TEST(BatchRunner, ASolverRefusalOrExceptionIsABadLine)
{
    // One input line for each way a solver can end: 01 is answered, 0- is refused with a text that
    // is passed on as it is, and 00 throws. The exception's text comes out behind "interner
    // Fehler: "; an exception that left a std::thread would end the whole process.
    const BatchSolver picky = [](const exact::TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        if (f.free.Any())
            return std::string("Freie Zeilen nicht hier.");
        if (f.ones.None())
            throw std::runtime_error("leer");
        return BatchAnswer{1, 1, "A"};
    };
    const Outcome run = RunOn("01\n0-\n00\n", picky, 2);
    EXPECT_EQ(run.out, "1\t1\t1\tA\n");
    EXPECT_EQ(run.err, "tw: Zeile 2: Freie Zeilen nicht hier.\ntw: Zeile 3: interner Fehler: leer\n");
}

namespace {

// Zero bytes up to `size`, counting how many were taken: /dev/zero with an end.
class ZeroBuffer : public std::streambuf {
public:
    explicit ZeroBuffer(std::size_t size) : left_(size) {}
    // Counts bytes handed over in blocks, so it can run ahead of what the reader has consumed by
    // up to one block.
    std::size_t taken = 0;

protected:
    // The stream calls this when its current block is used up. It offers the next block of at most
    // 4096 zeros, the last one shorter if need be, and returns the first byte without consuming
    // it; a zero byte is a valid character here, distinct from eof.
    int_type underflow() override
    {
        if (left_ == 0)
            return traits_type::eof();
        const std::size_t n = std::min(left_, sizeof block_);
        left_ -= n;
        taken += n;
        setg(block_, block_, block_ + n);
        return traits_type::to_int_type(block_[0]);
    }

private:
    std::size_t left_;
    char block_[4096] = {};
};

// Takes nothing: every write fails, as on a full disk or a closed pipe.
class FullBuffer : public std::streambuf {
protected:
    // Both ways of writing must fail: single characters arrive in overflow, since no put area is
    // set, and longer runs in xsputn. Either result makes the ostream set its badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

TEST(BatchRunner, ALineBeyondTheLimitIsSkippedAndTheRunGoesOn)
{
    // Exactly as long as the limit allows. The blanks behind the column are dropped in parsing, so
    // it still reads as 0110, but they count towards the length: one blank more and the line is
    // skipped.
    const std::string longest = "0110" + std::string(kBatchMaxLineLength - 4, ' ');
    const std::string skipped = "tw: Zeile 2: Die Zeile ist länger als 4096 Zeichen; sie wird übersprungen.\n";
    const struct {
        std::string input;
        std::string out;
        std::string err;
    } cases[] = {
        {"0110\n" + longest + "\n01\n", "1\t2\t0\t0110\n2\t2\t0\t0110\n3\t1\t0\t01\n", ""},
        {"0110\n" + longest + " \n01\n", "1\t2\t0\t0110\n3\t1\t0\t01\n", skipped},
        {"0110\n" + std::string(kBatchMaxSkippedLength, '1') + "\n01\n", "1\t2\t0\t0110\n3\t1\t0\t01\n", skipped},
        {"0110\n" + longest + " ", "1\t2\t0\t0110\n", skipped},
        {std::string(100000, '1'), "", "tw: Zeile 1: Die Zeile ist länger als 4096 Zeichen; sie wird übersprungen.\n"},
        // No line end within reach: no batch input, the run ends there.
        {"0110\n" + std::string(kBatchMaxLineLength + kBatchMaxSkippedLength + 1, '1') + "\n01\n", "1\t2\t0\t0110\n",
         "tw: Zeile 2: Die Zeile ist länger als 4096 Zeichen und endet auch nach 262144 Zeichen nicht; hier endet die "
         "Eingabe.\n"},
    };
    for (const auto& c : cases) {
        // The outcome must not depend on how the input is cut into chunks.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{4096}}) {
            const Outcome run = RunOn(c.input, EchoSolver, 1, chunk);
            EXPECT_EQ(run.out, c.out) << "chunk " << chunk;
            EXPECT_EQ(run.err, c.err) << "chunk " << chunk;
            // The overlong line that ends the run counts as one bad line too, just like a skipped
            // one.
            EXPECT_EQ(run.summary.bad_lines, c.err.empty() ? 0 : 1);
        }
    }
}

TEST(BatchRunner, EndlessInputWithoutLineEndsIsNotKept)
{
    ZeroBuffer zeros(std::size_t{64} << 20);
    std::istream in(&zeros);
    std::ostringstream out, err;
    const BatchSummary summary = RunBatch(in, out, err, EchoSolver, {1, 4096, ""});
    EXPECT_EQ(err.str(),
              "Zeile 1: Die Zeile ist länger als 4096 Zeichen und endet auch nach 262144 Zeichen nicht; hier endet die "
              "Eingabe.\n");
    // The run gives up after 4096 + 262144 = 266240 bytes, which is 65 blocks of the buffer, so
    // even with some reading ahead it stays far below 1 MiB of the 64 MiB on offer.
    EXPECT_LT(zeros.taken, std::size_t{1} << 20);
    EXPECT_EQ(summary.functions, 0);
}

TEST(BatchRunner, AByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    const Outcome run = RunOn(
        "\xEF\xBB\xBF"
        "0110\n\xEF\xBB\xBF"
        "01\n",
        EchoSolver, 1);
    EXPECT_EQ(run.out, "1\t2\t0\t0110\n");
    EXPECT_EQ(run.err, "tw: Zeile 2: Das Zeichen \"\\xEF\" an Stelle 1 gehört nicht in eine Spalte aus 0, 1 und -.\n");
}

TEST(BatchRunner, StopsReadingAndSolvingAtTheFirstFailedWrite)
{
    std::string input;
    for (int line = 0; line < 10000; ++line)
        input += "0110\n";
    // Atomic because with two jobs the solver may run on several threads at once.
    std::atomic<int> solved{0};
    const BatchSolver counting = [&solved](const exact::TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        ++solved;
        return BatchAnswer{1, 1, TestColumn(f)};
    };
    for (const int jobs : {1, 2}) {
        solved = 0;
        std::istringstream in(input);
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        const BatchSummary summary = RunBatch(in, out, err, counting, {jobs, 100, ""});
        EXPECT_TRUE(summary.output_failed) << jobs;
        EXPECT_LE(solved.load(), 100) << jobs;  // the first chunk only
    }
}

// A line the work limit left unproved gets the mark as a fifth column and is
// counted, so the command can end with its own status; proved lines keep
// four columns.
TEST(BatchRunner, MarksUnprovedLines)
{
    const BatchSolver solver = [](const exact::TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        // The fourth field says whether the answer is proved. Row 0 is the first character of the
        // column, so 10 and 11 count as proved and 01 and 0100 get the mark.
        return BatchAnswer{1, 2, TestColumn(f), f.ones.Test(0)};
    };
    const struct {
        std::string input;
        std::string out;
        int unproved;
    } cases[] = {
        {"10\n", "1\t1\t2\t10\n", 0},
        {"01\n", "1\t1\t2\t01\tnicht bewiesen\n", 1},
        {"01\n11\n0100\n", "1\t1\t2\t01\tnicht bewiesen\n2\t1\t2\t11\n3\t1\t2\t0100\tnicht bewiesen\n", 2},
    };
    for (const auto& c : cases) {
        for (const int jobs : {1, 2}) {
            const Outcome o = RunOn(c.input, solver, jobs);
            EXPECT_EQ(o.out, c.out) << c.input;
            EXPECT_EQ(o.summary.unproved, c.unproved) << c.input;
            // An unproved answer is still an answer, not a bad line.
            EXPECT_EQ(o.summary.bad_lines, 0);
        }
    }
}

}  // namespace termwerk::batch
