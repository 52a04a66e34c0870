/*
 * Runs the command line in-process and checks the three things a caller sees: exit status, stdout
 * and stderr. Most tests hand an argument list to Invoke and read the Outcome it returns. Good
 * calls are compared with the full expected text or with another spelling of the same call, bad
 * calls through tables of arguments and expected message parts. The last test calls RunCli
 * directly, because it needs an output stream that fails while the error stream keeps working.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "support/cli_run.hpp"

namespace termwerk::cli {

// Pins stdout byte for byte, so any change to a heading, space or blank line fails here. A capital
// letter stands for 1 and A is the highest bit: row 6 is 110, written ABc. In the full KNF each
// 0-row gives the clause that is false just there, so its letters are flipped: row 3 is aBC and
// gives (A+b+c).
TEST(Cli, PrintsListThenReport)
{
    const Outcome outcome = Invoke({"--vars", "3", "--ones", "0,1,2,6", "--knf"});
    EXPECT_EQ(outcome.status, kCliOk);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
              "  0 = hex 00: abc\n"
              "  1 = hex 01: abC\n"
              "  2 = hex 02: aBc\n"
              "  6 = hex 06: ABc\n"
              "\n"
              "Disjuktive Normalform (ODER-Normalform):\n"
              "Q =  (a*b*c) + (a*b*C) + (a*B*c) + (A*B*c)\n"
              "Mnimierte disjuktive Normalform:\n"
              "Q = (a*b)+(B*c)\n" +
                  kSep +
                  "\n"
                  "Kojuktive Normalform (UND-Normalform):\n"
                  "Q = (A+b+c) * (a+B+C) * (a+B+c) * (a+b+c)\n"
                  "Mnimierte konjutive Normalform:\n"
                  "Q = (b+c)*(a+B)\n" +
                  kSep + "\n");
}

// Character i of a column is the output of row i, so 11100010 has its ones at rows 0, 1, 2 and 6,
// and its eight characters imply three variables. The list 0-2,6,6 expands to the same rows, and
// the repeated 6 must change nothing.
TEST(Cli, TheSameFunctionWrittenThreeWays)
{
    const std::string expected = Invoke({"--vars", "3", "--ones", "0,1,2,6", "--knf"}).out;
    EXPECT_EQ(Invoke({"--column", "11100010", "--knf"}).out, expected);
    EXPECT_EQ(Invoke({"--knf", "--vars=3", "--ones=0-2,6,6"}).out, expected);
    EXPECT_EQ(Invoke({"--vars", "3", "--column", "11100010", "--knf"}).out, expected);
}

// A constant 0 function is valid input: the notice goes to stderr, stdout stays empty for a script
// reading it, and the status is still kCliOk.
TEST(Cli, NoOneRowIsANoticeNotAnError)
{
    const Outcome outcome = Invoke({"--column", "0000"});
    EXPECT_EQ(outcome.status, kCliOk);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("Keine Zeile hat den Ausgang 1"), std::string::npos) << outcome.err;
}

TEST(Cli, HelpGoesToStdout)
{
    const Outcome outcome = Invoke({"--help"});
    EXPECT_EQ(outcome.status, kCliOk);
    EXPECT_NE(outcome.out.find("--column BITS"), std::string::npos);
    EXPECT_EQ(outcome.err, "");
}

TEST(Cli, BadInputGetsOneGermanLineAndStatusTwo)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;  // part of the error line
    };
    // Several rows sit at a limit. 99999999999 does not fit in 32 bits and must be reported as out
    // of range with its digits unchanged, not as a wrapped number. A column of 512 is a power of
    // two but too long, while 101 is short enough but no power of two.
    const Case cases[] = {
        {{}, "Es fehlt die Funktion"},
        {{"--frobnicate"}, "Unbekannte Option \"--frobnicate\""},
        {{"3"}, "Unbekannte Option \"3\""},
        {{"--vars", "9", "--ones", "1"}, "zwischen 1 und 8"},
        {{"--vars", "0", "--ones", "1"}, "zwischen 1 und 8"},
        {{"--vars", "drei", "--ones", "1"}, "zwischen 1 und 8"},
        {{"--vars", "3"}, "fehlt --ones"},
        {{"--ones", "1"}, "Es fehlt die Funktion"},
        {{"--vars", "3", "--ones", "8"}, "Zeilenwert 8 liegt nicht zwischen 0 und 7"},
        {{"--vars", "3", "--ones", "-1"}, "Der Zeilenwert \"-1\" ist negativ; erlaubt sind 0 bis 7."},
        {{"--vars", "3", "--ones", "2,-"}, "Dem Bereich \"-\" fehlt der Anfang."},
        {{"--vars", "3", "--ones", "5-"}, "Dem Bereich \"5-\" fehlt das Ende."},
        {{"--vars", "3", "--ones", "99999999999"}, "Der Zeilenwert \"99999999999\" liegt nicht zwischen 0 und 7."},
        {{"--vars", "3", "--ones", "1-99999999999"}, "Der Zeilenwert \"99999999999\" liegt nicht zwischen 0 und 7."},
        {{"--vars", "3", "--ones", "+1"}, "\"+1\" ist keine Zahl; Zeilenwerte sind ganze Zahlen von 0 bis 7."},
        {{"--vars", "3", "--ones", "5-2"}, "absteigend"},
        {{"--vars", "3", "--ones", "1,,2"}, "Leerer Eintrag"},
        {{"--vars", "3", "--ones", "x"}, "\"x\" ist keine Zahl; Zeilenwerte sind ganze Zahlen von 0 bis 7."},
        {{"--vars", "3", "--ones"}, "fehlt der Wert"},
        {{"--column"}, "fehlt der Wert"},
        {{"--column", "101"}, "nicht 3"},
        {{"--column", std::string(512, '1')}, "nicht 512"},
        {{"--column", ""}, "nicht 0"},
        {{"--column", "10a1"}, "nur 0 und 1"},
        {{"--vars", "2", "--column", "10101010"}, "passt also nicht zu --vars 2"},
        {{"--ones", "1", "--column", "10"}, "nicht beide"},
        {{"--knf=ja", "--column", "10"}, "nimmt keinen Wert"},
        {{"--version=1"}, "nimmt keinen Wert"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args);
        // The joined arguments tell which table row failed.
        std::string call;
        for (const std::string& arg : c.args) {
            call += arg + ' ';
        }
        EXPECT_EQ(outcome.status, kCliBadInput) << call;
        EXPECT_EQ(outcome.out, "") << call;
        // rfind with start position 0 can match only at the very beginning, so this is a
        // starts-with test.
        EXPECT_EQ(outcome.err.rfind("termwerk-cli: ", 0), 0u) << call << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << call << "-> " << outcome.err;
        // The first newline must be the last byte, which means exactly one line. For an empty text
        // both sides would be npos and agree; the prefix check above rules that case out.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << call << "-> " << outcome.err;
    }
}

// A second occurrence is refused even when it repeats the same value, mixes the = form with the
// separate form, or is a plain flag such as --knf.
TEST(Cli, RepeatedOptionIsBadInput)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--vars", "3", "--vars", "4", "--ones", "1"}, {"--vars", "3", "--ones", "1", "--ones", "2"},
        {"--column", "0101", "--column", "01"},        {"--column=0101", "--column", "0101"},
        {"--knf", "--column", "01", "--knf"},
    };
    for (const auto& args : cases) {
        const Outcome outcome = Invoke(args);
        EXPECT_EQ(outcome.status, kCliBadInput) << args[0] << ' ' << args[1];
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("mehrfach angegeben"), std::string::npos) << outcome.err;
    }
}

// The help request must win wherever it stands, also over errors found earlier in the list: a
// repeated option, an unknown one, a value out of range, or a trailing --ones without its value.
TEST(Cli, HelpWinsOverEverythingElse)
{
    const std::string usage = Invoke({"--help"}).out;
    const std::vector<std::vector<std::string>> cases = {
        {"--vars", "3", "--vars", "4", "--help"},
        {"--frobnicate", "--help"},
        {"--help", "--help"},
        {"-h", "--column", "101"},
        {"--vars", "9", "-h", "--ones"},
    };
    for (const auto& args : cases) {
        const Outcome outcome = Invoke(args);
        EXPECT_EQ(outcome.status, kCliOk) << args[0];
        EXPECT_EQ(outcome.out, usage) << args[0];
        EXPECT_EQ(outcome.err, "") << args[0];
    }
}

// Whatever the user typed, an error is one line on stderr, short, and free of
// characters that a terminal would act on.
TEST(Cli, ErrorLinesEchoInputSafely)
{
    struct Case {
        std::vector<std::string> args;
        std::string shows;  // how the echoed input appears in the line
    };
    // The lone byte 9B is not valid UTF-8 and shows as a byte escape, whereas C2 9B is a valid
    // encoding of U+009B and shows as a code point; the ö in zwölf stays as it is. Literals are
    // split after a hex escape because the following 2 would otherwise be read as part of it. Long
    // input is cut by its printed width: 32 digits fit, but only 16 newlines, each shown as two
    // characters.
    const Case cases[] = {
        {{"--column", "1\n01"}, "\"1\\n01\""},
        {{"--vars", "\x1b[31mROT"}, "\"\\e[31mROT\""},
        {{"--vars", "3\rtermwerk-cli: alles gut"}, "\"3\\rtermwerk-cli: alles gut\""},
        {{"--vars", "3", "--ones",
          "1,\x9b"
          "2J"},
         "\"\\x9B2J\""},
        {{"--vars", "3", "--ones",
          "\xc2\x9b"
          "2J"},
         "\"\\u{009B}2J\""},
        {{"--vars",
          "\xe2\x80\xae"
          "3"},
         "\"\\u{202E}3\""},
        {{"--vars", "drei\x7f"}, "\"drei\\x7F\""},
        {{"--vars", "zwölf"}, "\"zwölf\""},
        {{"--bogus\t=\"\\"}, "\"--bogus\\t=\\\"\\\\\""},
        {{"--column", std::string(131000, '1') + "0"}, "nicht 131001"},
        {{"--vars", "3", "--ones", std::string(131000, '7') + "x"}, '"' + std::string(32, '7') + "…\""},
        {{"--vars", "3", "--ones", std::string(131000, '0') + "5-1"}, '"' + std::string(32, '0') + "…\""},
        {{"--vars", "3", "--ones", "1-" + std::string(40, '\n')},
         "\"\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n…\""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args);
        const std::string& line = outcome.err;
        EXPECT_EQ(outcome.status, kCliBadInput) << line;
        EXPECT_EQ(line.rfind("termwerk-cli: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.shows), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        // The limit counts bytes, so ö takes two and the ellipsis three.
        EXPECT_LE(line.size(), 160u) << line;
        // Stops before the last byte, the closing newline, which is the one control character
        // allowed.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            // Where char is signed, the bytes of ö or the ellipsis would be negative and fail the
            // comparison with 0x20.
            const auto byte = static_cast<unsigned char>(line[i]);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "byte " << i << " of " << line;
        }
    }
}

namespace {

// A stream that refuses every byte, like stdout on a full disk.
class FullDevice : public std::streambuf {
protected:
    // There is no put area, so single characters end up here and blocks in xsputn; both must
    // refuse for each way of writing to fail.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Takes the bytes, then fails when flushed: the buffered case, where only the
// final flush shows the failure.
class FailsOnFlush : public std::stringbuf {
protected:
    // A result of -1 makes the stream set badbit on flush, although every earlier write succeeded.
    int sync() override { return -1; }
};

}  // namespace

TEST(Cli, FailedWriteIsReportedWithStatusThree)
{
    const std::vector<std::vector<std::string>> calls = {
        {"--vars", "3", "--ones", "0,1,2,6", "--knf"},
        {"--help"},
    };
    for (const auto& args : calls) {
        FullDevice full;
        FailsOnFlush failsOnFlush;
        // The casts give both list elements one type, without which the braced list has no
        // deducible type.
        for (std::streambuf* device :
             {static_cast<std::streambuf*>(&full), static_cast<std::streambuf*>(&failsOnFlush)}) {
            // A new stream for each run, so that error bits from the previous device do not carry
            // over.
            std::ostream out(device);
            std::ostringstream err;
            EXPECT_EQ(RunCli(args, out, err), kCliWriteFailed) << args[0];
            EXPECT_EQ(err.str(), "termwerk-cli: Die Ausgabe konnte nicht geschrieben werden.\n");
        }
    }
}

}  // namespace termwerk::cli
