/*
 * Covers the commands that read or write files or many functions at once: --pla, --write-pla,
 * --batch and the file errors of --arbeitsblatt. The second argument of Invoke is the text on
 * standard input, which a file name of - selects. Expected output is mostly built from a second
 * call, such as the same function given with --column or the same batch on one thread, so these
 * tests compare paths through the program with each other. Round trips go through pla::ReadPla,
 * and tests that need real files make a folder under the temporary directory and remove it at the
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli.hpp"
#include "pla/pla_reader.hpp"
#include "support/cli_run.hpp"
#include "support/column.hpp"

namespace termwerk::cli {

namespace {

// The list and report termwerk-cli prints for one function given as a column.
std::string Printed(const std::string& column) { return Invoke({"--column", column}).out; }

}  // namespace

TEST(CliPla, EachOutputUnderItsHeadingAsTheColumnWouldPrintIt)
{
    const struct {
        const char* what;
        std::string file;
        std::string out;
    } cases[] = {
        {"type f, names", ".i 2\n.o 2\n.ilb x y\n.ob s c\n.type f\n01 10\n10 10\n11 01\n",
         "Ausgang s:\n" + Printed("0110") + "Ausgang c:\n" + Printed("0001")},
        {"default names, comments", "# Halbaddierer\n.i 2\n.o 2\n-1 10 # zwei Zeilen\n11 01\n.e\n",
         "Ausgang Q1:\n" + Printed("0101") + "Ausgang Q2:\n" + Printed("0001")},
        {"type fr without free rows", ".i 1\n.o 1\n.type fr\n0 1\n1 0\n", "Ausgang Q:\n" + Printed("10")},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Invoke({"--pla", "-"}, c.file);
        EXPECT_EQ(outcome.status, kCliOk) << c.what << ": " << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << c.what;
    }
}

// Q2 has no 1-row. Its heading still appears on stdout, so the reader sees that the output exists,
// while the notice goes to stderr and the status stays kCliOk.
TEST(CliPla, AnOutputWithoutOneRowGetsTheNotice)
{
    const Outcome outcome = Invoke({"--pla", "-"}, ".i 1\n.o 2\n1 10\n");
    EXPECT_EQ(outcome.status, kCliOk);
    EXPECT_EQ(outcome.out, "Ausgang Q1:\n" + Printed("01") + "Ausgang Q2:\n");
    EXPECT_EQ(outcome.err, "termwerk-cli: Keine Zeile hat den Ausgang 1, es gibt nichts zu minimieren.\n");
}

TEST(CliPla, BadInputIsOneLineWithFileAndLineAndNothingOnStdout)
{
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {{"--pla", "-"},
         ".i 2\n.o 1\n0 1\n",
         "termwerk-cli: Standardeingabe, Zeile 3: Die Produktzeile hat 2 Zeichen, erwartet sind 3 (2 Eingänge und 1 "
         "Ausgang).\n"},
        {{"--pla", "-"},
         ".i 2\n.o 1\n-1 -\n",
         "termwerk-cli: Ausgang Q hat freie Zeilen (-); die gibt es nur mit --exact oder --check.\n"},
        // The cause of an unreadable file, each its own.
        {{"--pla", "/nicht/da.pla"}, "", "termwerk-cli: Die Datei \"/nicht/da.pla\" gibt es nicht.\n"},
        {{"--pla", "/"}, "", "termwerk-cli: \"/\" ist ein Verzeichnis, keine Datei.\n"},
        {{"--pla", "-"},
         "\xEF\xBB\xBF.i 1\n.o 1\n.ob Q\xe2\x80\xae\n",
         "termwerk-cli: Standardeingabe, Zeile 3: Der Name \"Q\\u{202E}\" enthält ein Zeichen, das kein Name enthalten "
         "darf.\n"},
        {{"--pla", "-", "--column", "01"}, "", "termwerk-cli: Die Option --pla geht nicht zusammen mit --column.\n"},
        {{"--batch", "--pla", "-"}, "", "termwerk-cli: Die Option --batch geht nicht zusammen mit --pla.\n"},
        {{"--batch", "--knf"}, "", "termwerk-cli: Die Option --batch geht nicht zusammen mit --knf.\n"},
        {{"--jobs", "2", "--column", "01"}, "", "termwerk-cli: Die Option --jobs gilt nur mit --batch.\n"},
        {{"--batch", "--jobs", "0"}, "", "termwerk-cli: --jobs braucht eine Zahl von 1 bis 256, nicht \"0\".\n"},
        {{"--write-pla", "-", "--column", "01", "--check", "A"},
         "",
         "termwerk-cli: Die Option --write-pla - geht nicht zusammen mit --check.\n"},
        {{"--write-pla", "-"},
         "",
         "termwerk-cli: Es fehlt die Funktion: --vars N mit --ones LISTE, oder --column BITS.\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Invoke(c.args, c.input);
        EXPECT_EQ(outcome.status, kCliBadInput) << c.args[0] << " " << c.input;
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliPla, AFileThatCannotBeReadSaysWhy)
{
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("termwerk-unreadable-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "f.pla").string();
    // The temporary stream is destroyed at the end of this statement, so the content is written
    // and the file closed before its permissions are taken away.
    std::ofstream(file) << ".i 1\n.o 1\n1 1\n";
    const struct {
        std::string path;
        std::string err;
        bool asRoot;  // root reads a file whatever its permissions
    } cases[] = {
        {file + "/x.pla", "Den Pfad \"" + file + "/x.pla\" gibt es nicht: ein Teil davor ist kein Verzeichnis.", true},
        {folder.string(), "\"" + folder.string() + "\" ist ein Verzeichnis, keine Datei.", true},
        {file, "Die Datei \"" + file + "\" darf nicht gelesen werden (keine Leseberechtigung).", false},
    };
    // Has to follow the writing, since without permissions the file could not be opened for output
    // either.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    for (const auto& c : cases) {
        // Leaves out the permission case for root, who would read the file and get a report in
        // place of the error.
        if (!c.asRoot && ::geteuid() == 0)
            continue;
        const Outcome outcome = Invoke({"--pla", c.path});
        EXPECT_EQ(outcome.status, kCliBadInput) << c.path;
        EXPECT_EQ(outcome.err, "termwerk-cli: " + c.err + "\n");
    }
    // Works although the file has no permissions, because deleting needs write access to the
    // folder and not to the file.
    std::filesystem::remove_all(folder);
}

TEST(CliPla, FileNamedInTheMessageAndWrittenFileReadsBack)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "termwerk-cli-pla-test";
    std::filesystem::create_directories(folder);
    const std::string bad = (folder / "kaputt.pla").string();
    std::ofstream(bad) << ".i 2\n.o 1\n.type fr\n1- 1\n11 0\n";
    const Outcome outcome = Invoke({"--pla", bad});
    EXPECT_EQ(outcome.status, kCliBadInput);
    EXPECT_EQ(outcome.err,
              "termwerk-cli: \"" + bad + "\", Zeile 5: Ausgang Q: die Belegung 11 ist hier 0, weiter oben aber 1.\n");

    // With a file for the PLA, stdout still shows the report.
    const std::string written = (folder / "out.pla").string();
    const Outcome wrote = Invoke({"--column", "0110", "--write-pla", written});
    EXPECT_EQ(wrote.status, kCliOk);
    EXPECT_EQ(wrote.out, Printed("0110"));
    std::ifstream file(written);
    // The braces matter: with round brackets this would declare a function named text.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Type f lists the 1-rows alone, so 0110 needs two product lines and .p says 2.
    EXPECT_EQ(text, ".i 2\n.o 1\n.ilb A B\n.ob Q\n.type f\n.p 2\n01 1\n10 1\n.e\n");
    std::filesystem::remove_all(folder);
}

// The report's result written with --write-pla - and read back is the function.
TEST(CliPla, WriteThenReadGivesTheFunction)
{
    // A fixed seed makes each run repeat the same columns. mt19937 is fully specified by the
    // standard, and taking the remainder avoids the library's distributions, whose results may
    // differ between implementations.
    const unsigned seed = 20261215;
    std::mt19937 rng(seed);
    for (int trial = 0; trial < 60; ++trial) {
        // Cycles through 1 to 8 variables: trial 0 has 1, trial 7 has 8, trial 8 has 1 again.
        const int n = 1 + trial % 8;
        std::string column;
        for (int row = 0; row < (1 << n); ++row)
            column += rng() % 2 ? '1' : '0';
        const Outcome outcome = Invoke({"--column", column, "--write-pla", "-"});
        ASSERT_EQ(outcome.status, kCliOk) << outcome.err;
        // Parses the whole of stdout, so with --write-pla - nothing but the PLA text may be
        // printed there.
        const auto back = pla::ReadPla(outcome.out);
        ASSERT_TRUE(std::holds_alternative<pla::Pla>(back)) << outcome.out;
        EXPECT_EQ(TestColumn(std::get<pla::Pla>(back).outputs.at(0)), column) << "seed " << seed << " trial " << trial;
    }
}

TEST(CliBatch, ReportModeKeepsOrderAndGoesOnAfterABadLine)
{
    const Outcome outcome = Invoke({"--batch"}, "0110\n01-0\n\n0001\n1111\n0000\n011\n");
    EXPECT_EQ(outcome.status, kCliBadInput);
    EXPECT_EQ(outcome.out, "1\t2\t4\t(a*B)+(A*b)\n4\t1\t2\t(A*B)\n5\t1\t0\t1\n6\t0\t0\t0\n");
    EXPECT_EQ(outcome.err,
              "termwerk-cli: Zeile 2: Freie Zeilen (-) sind nur mit --exact erlaubt.\n"
              "termwerk-cli: Zeile 7: Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht 3.\n");
    EXPECT_EQ(Invoke({"--batch"}, "01\n10\n").status, kCliOk);
}

TEST(CliPla, SeveralOutputsWithFreeRowsInOneCall)
{
    // f: 1, 0, free, 0; g: free, 0, free, 1 (type fr: rows named in neither set are free).
    const std::string file = ".i 2\n.o 2\n.ob f g\n.type fr\n00 10\n11 01\n01 00\n";
    // What a single column prints with the same options, used as the expected text for each output
    // of the file.
    const auto exact = [](const std::string& column) { return Invoke({"--column", column, "--exact", "--knf"}).out; };
    const Outcome outcome = Invoke({"--pla", "-", "--exact", "--knf"}, file);
    EXPECT_EQ(outcome.status, kCliOk) << outcome.err;
    EXPECT_EQ(outcome.out, "Ausgang f:\n" + exact("10-0") + "Ausgang g:\n" + exact("-0-1"));

    // --check grades every output; one that differs makes the status 1.
    EXPECT_EQ(Invoke({"--pla", "-", "--check", "b"}, file).status, 1);
    // A single output that b does match, with row 2 left free because no line names it.
    EXPECT_EQ(Invoke({"--pla", "-", "--check", "b"}, ".i 2\n.o 1\n.type fr\n00 1\n01 0\n11 0\n").status, kCliOk);
    const Outcome bad = Invoke({"--pla", "-", "--check", "b+"}, file);
    EXPECT_EQ(bad.status, kCliBadInput);
    EXPECT_EQ(bad.out, "");
    // The typing error lies in the expression and not in an output, so it is reported once
    // although the file has two outputs.
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

// The proved minimum written with --write-pla and read back is the function,
// free rows included.
TEST(CliPla, ExactCoversWithFreeRowsReadBack)
{
    const unsigned seed = 20261216;
    std::mt19937 rng(seed);
    for (int trial = 0; trial < 40; ++trial) {
        const int n = 1 + trial % 8;
        // In type fdr a 0, 1 or - in the output part states the value directly, so one line for
        // each row describes both functions completely.
        std::string file = ".i " + std::to_string(n) + "\n.o 2\n.type fdr\n";
        std::string columns[2];
        for (int row = 0; row < (1 << n); ++row) {
            std::string inputs;
            // Writes the highest bit first, the order in which the reader forms the row number:
            // with n = 3, row 6 becomes 110.
            for (int k = n - 1; k >= 0; --k)
                inputs += (row >> k) & 1 ? '1' : '0';
            std::string outputs;
            for (std::string& column : columns) {
                const char c = "01-"[rng() % 3];
                column += c;
                outputs += c;
            }
            file += inputs + ' ' + outputs + '\n';
        }
        // The two dashes mean different streams: the PLA is read from standard input and the
        // result written to standard output.
        const Outcome outcome = Invoke({"--pla", "-", "--exact", "--write-pla", "-"}, file);
        ASSERT_EQ(outcome.status, kCliOk) << outcome.err;
        const auto back = pla::ReadPla(outcome.out);
        ASSERT_TRUE(std::holds_alternative<pla::Pla>(back)) << outcome.out;
        const pla::Pla& pla = std::get<pla::Pla>(back);
        // Must hold before the outputs are indexed below.
        ASSERT_EQ(pla.outputs.size(), 2u);
        // The columns contain dashes, so a free row that came back as 0 or 1 would fail, even
        // though the minimiser may give it either value inside the cover.
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(TestColumn(pla.outputs[static_cast<std::size_t>(k)]), columns[k])
                << "seed " << seed << " trial " << trial << "\n"
                << file << outcome.out;
    }
}

TEST(CliBatch, ExactKeepsOrderOnTwoThreadsWithFreeRowsAndABadLine)
{
    std::mt19937 rng(20261217);
    std::string input;
    for (int line = 1; line <= 300; ++line) {
        // One line with a foreign character in the middle, so that an error has to be fitted in
        // while other lines are being worked on.
        if (line == 150) {
            input += "0101x\n";
            continue;
        }
        const int rows = 1 << (1 + line % 8);
        for (int row = 0; row < rows; ++row)
            input += "01-"[rng() % 3];
        input += '\n';
    }
    const Outcome one = Invoke({"--batch", "--exact", "--jobs", "1"}, input);
    const Outcome two = Invoke({"--batch", "--exact", "--jobs", "2"}, input);
    EXPECT_EQ(two.status, kCliBadInput);
    // The one-thread run is the reference, so results must come out in input order whichever
    // thread finishes first.
    EXPECT_EQ(two.out, one.out);
    EXPECT_EQ(two.err,
              "termwerk-cli: Zeile 150: Das Zeichen \"x\" an Stelle 5 gehört nicht in eine Spalte aus 0, 1 und -.\n");
    EXPECT_EQ(std::count(two.out.begin(), two.out.end(), '\n'), 299);
    // A line with free rows gets the minimum that may use them.
    EXPECT_EQ(Invoke({"--batch", "--exact"}, "0-11\n").out, "1\t1\t1\tA\n");
}

// The table's minimiser keeps each run to itself, so its lines run on
// several threads too, and the output is the one of a single thread.
TEST(CliBatch, TableRunsKeepOrderAndTextOnTwoThreads)
{
    std::mt19937 rng(20261215);
    std::string input;
    for (int line = 1; line <= 400; ++line) {
        const int rows = 1 << (1 + line % 8);
        // Uses 0 and 1 alone, because free rows are refused without --exact and the status must be
        // kCliOk here.
        for (int row = 0; row < rows; ++row)
            input += "01"[rng() % 2];
        input += '\n';
    }
    const Outcome one = Invoke({"--batch", "--jobs", "1"}, input);
    const Outcome two = Invoke({"--batch", "--jobs", "2"}, input);
    EXPECT_EQ(one.status, kCliOk);
    EXPECT_EQ(two.status, kCliOk);
    // Checks the count separately, since two runs that both lost the same line would still be
    // equal.
    EXPECT_EQ(std::count(two.out.begin(), two.out.end(), '\n'), 400);
    EXPECT_EQ(two.out, one.out);
}

// An empty file name is a mistake in the call, the same for every option
// that takes a file: exit status 2, not a failed write.
TEST(CliFiles, AnEmptyFileNameIsBadInputForEveryOption)
{
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--column", "01", "--write-pla", ""}, "Zu --write-pla fehlt der Dateiname (- für die Standardausgabe)."},
        {{"--pla", ""}, "Zu --pla fehlt der Dateiname (- für die Standardeingabe)."},
        {{"--arbeitsblatt", ""}, "Zu --arbeitsblatt fehlt der Dateiname (- für die Standardausgabe)."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Invoke(c.args);
        EXPECT_EQ(outcome.status, kCliBadInput) << c.args.front();
        EXPECT_EQ(outcome.err, "termwerk-cli: " + c.err + "\n");
    }
}

// A write that fails says why, for both options that write a file.
TEST(CliFiles, AFailedWriteNamesItsCause)
{
    const auto folder = std::filesystem::temp_directory_path() / ("termwerk-write-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The three targets fail at different moments. A missing folder or a directory already refuses
    // to be opened, but /dev/full opens normally and reports a full disk when bytes reach it, so
    // that cause is seen only if the write or flush is checked.
    const struct {
        std::string path;
        std::string cause;
    } targets[] = {
        {(folder / "fehlt" / "x").string(), "den Ordner gibt es nicht"},
        {folder.string(), "das ist ein Verzeichnis"},
        {"/dev/full", "der Datenträger ist voll"},
    };
    for (const auto& target : targets) {
        // Both options must give the same message and status. The element type is spelled out
        // because nested braces alone would leave the type of the list undeduced.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--column", "0110", "--write-pla", target.path},
              std::vector<std::string>{"--arbeitsblatt", target.path}}) {
            const Outcome outcome = Invoke(args);
            EXPECT_EQ(outcome.status, kCliWriteFailed) << args.front() << " " << target.path;
            EXPECT_EQ(outcome.err, "termwerk-cli: Die Datei \"" + target.path +
                                       "\" ließ sich nicht schreiben: " + target.cause + ".\n");
        }
    }
    std::filesystem::remove_all(folder);
}

// A FIFO would wait for a writer for ever, a device may never end: only
// regular files are read.
TEST(CliPla, OnlyRegularFilesAreRead)
{
    const auto folder = std::filesystem::temp_directory_path() / ("termwerk-fifo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "f.pla").string();
    // Nothing in this test opens the pipe for writing, so an ordinary blocking open for reading
    // would hang the run here instead of failing it. The assertion stops the test if the pipe
    // could not be made, since the message checked below depends on the file type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string err;
    } cases[] = {
        {fifo, "\"" + fifo + "\" ist eine benannte Pipe (FIFO), keine Datei."},
        {"/dev/null", "\"/dev/null\" ist ein Gerät, keine Datei."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Invoke({"--pla", c.path});
        EXPECT_EQ(outcome.status, kCliBadInput) << c.path;
        EXPECT_EQ(outcome.err, "termwerk-cli: " + c.err + "\n");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace termwerk::cli
