/*
 * Runs the command line with worksheet options and compares its output character for character
 * with the LaTeX text the exercise library builds from the same parameters. That works only
 * because equal parameters, seed included, give an equal series on each call. The sheet goes
 * either to stdout or to a named file, in which case stdout stays empty. Refused options must give
 * the bad-input status, no output and exactly one line on stderr.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.hpp"
#include "exercise/worksheet_latex.hpp"
#include "support/cli_run.hpp"

namespace termwerk::cli {

// The options give the series the window's page gives for the same
// parameters; the defaults are seed 1, ten exercises, four variables, DNF.
TEST(CliWorksheet, SameSheetAsTheSeriesParameters)
{
    // The rows mix "--name value" with "--name=value" and put the options in different orders,
    // which must not matter. The last row takes the smallest accepted value of each number: seed
    // 0, one exercise, two variables.
    struct Row {
        std::vector<std::string> args;
        exercise::SeriesParams params;
    } const rows[] = {
        {{"--arbeitsblatt", "-"}, {1, 10, 4, false, exact::Form::Dnf}},
        {{"--arbeitsblatt=-", "--seed", "4711", "--anzahl", "3", "--vars", "5", "--frei", "--knf"},
         {4711, 3, 5, true, exact::Form::Knf}},
        {{"--vars=2", "--anzahl=1", "--seed=0", "--arbeitsblatt", "-"}, {0, 1, 2, false, exact::Form::Dnf}},
    };
    for (const Row& row : rows) {
        const Outcome outcome = Invoke(row.args);
        EXPECT_EQ(outcome.status, kCliOk) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out, exercise::WorksheetLatex(exercise::MakeWorksheet(row.params)));
    }
}

TEST(CliWorksheet, WritesTheFile)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "termwerk-blatt-test.tex";
    // A file left by an earlier run could pass for the new one; remove does nothing if there is
    // none.
    std::filesystem::remove(path);
    const Outcome outcome = Invoke({"--arbeitsblatt", path.string(), "--seed", "8"});
    EXPECT_EQ(outcome.status, kCliOk) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    // If the file was not written, the stream yields an empty text and the comparison fails.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), exercise::WorksheetLatex(exercise::MakeWorksheet({8, 10, 4, false, exact::Form::Dnf})));
    // The checks above do not leave the test when they fail, so the file is removed in that case
    // too.
    std::filesystem::remove(path);
}

TEST(CliWorksheet, BadParametersAreOneGermanLine)
{
    struct Row {
        std::vector<std::string> args;
        // The message without the program name in front and the line break behind, which the loop
        // adds.
        const char* line;
    } const rows[] = {
        {{"--arbeitsblatt", "-", "--vars", "7"}, "--vars braucht eine ganze Zahl von 2 bis 6, nicht \"7\"."},
        {{"--arbeitsblatt", "-", "--seed", "1000000"},
         "--seed braucht eine ganze Zahl von 0 bis 999999, nicht \"1000000\"."},
        {{"--arbeitsblatt", "-", "--anzahl", "0"}, "--anzahl braucht eine ganze Zahl von 1 bis 100, nicht \"0\"."},
        {{"--arbeitsblatt", "-", "--seed", "x"}, "--seed braucht eine ganze Zahl von 0 bis 999999, nicht \"x\"."},
        {{"--arbeitsblatt", "-", "--column", "0110"}, "Die Option --column verträgt sich nicht mit --arbeitsblatt."},
        {{"--arbeitsblatt", ""}, "Zu --arbeitsblatt fehlt der Dateiname (- für die Standardausgabe)."},
        {{"--seed", "3", "--column", "0110"}, "Die Option --seed gibt es nur zusammen mit --arbeitsblatt."},
        {{"--frei", "--column", "0110"}, "Die Option --frei gibt es nur zusammen mit --arbeitsblatt."},
    };
    // The numbers lie just outside their ranges: 7 variables where 6 is the most, seed 1000000
    // after 999999, 0 exercises before 1. An empty file name is refused and not taken as "-".
    for (const Row& row : rows) {
        const Outcome outcome = Invoke(row.args);
        EXPECT_EQ(outcome.status, kCliBadInput);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, std::string("termwerk-cli: ") + row.line + "\n");
    }
}

}  // namespace termwerk::cli
