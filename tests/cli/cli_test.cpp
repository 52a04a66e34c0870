#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Invoke(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

const std::string kSep(161, '-');

}  // namespace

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

TEST(Cli, TheSameFunctionWrittenThreeWays)
{
    const std::string expected = Invoke({"--vars", "3", "--ones", "0,1,2,6", "--knf"}).out;
    EXPECT_EQ(Invoke({"--column", "11100010", "--knf"}).out, expected);
    EXPECT_EQ(Invoke({"--knf", "--vars=3", "--ones=0-2,6,6"}).out, expected);
    EXPECT_EQ(Invoke({"--vars", "3", "--column", "11100010", "--knf"}).out, expected);
}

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
        {{"--vars", "3", "--ones", "-1"}, "kein Zeilenwert"},
        {{"--vars", "3", "--ones", "5-2"}, "absteigend"},
        {{"--vars", "3", "--ones", "1,,2"}, "Leerer Eintrag"},
        {{"--vars", "3", "--ones", "x"}, "kein Zeilenwert"},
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
        std::string call;
        for (const std::string& arg : c.args) {
            call += arg + ' ';
        }
        EXPECT_EQ(outcome.status, kCliBadInput) << call;
        EXPECT_EQ(outcome.out, "") << call;
        EXPECT_EQ(outcome.err.rfind("termwerk-cli: ", 0), 0u) << call << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << call << "-> " << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << call << "-> " << outcome.err;
    }
}
