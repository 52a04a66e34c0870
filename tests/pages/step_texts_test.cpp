// The story of the cyclic rest: which rows make the lower bound, and each
// first choice with what it settles and why it closes or where it leads.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exact/minimum.hpp"
#include "pages/step_texts.hpp"

namespace {

std::string BranchDetail(const std::string& column)
{
    const ExactResult r = MinimiseExact(*FunctionFromColumn(column), Form::Dnf);
    for (const StepEntry& e : DescribeSteps(r))
        if (e.step >= 0 && r.steps[static_cast<std::size_t>(e.step)].kind == CoverStep::Kind::Branch)
            return e.detail;
    return "";
}

}  // namespace

TEST(StepTexts, TheCyclicRestIsToldBranchByBranch)
{
    struct Row {
        const char* column;
        std::vector<const char*> lines;  // each in the detail, in this order
    } const rows[] = {
        // Two minimal covers: both first choices lead to one.
        {"11100111",
         {"Untere Schranke: die Zeilen 0, 5, 6 haben paarweise keinen gemeinsamen Term",
          "Verzweigt wird an Zeile 0 (abc), die die wenigsten Terme hat",
          "Zweig 1: a*b gewählt, erledigt die Zeilen 0, 1 – führt zu einer Lösung mit 3 Termen für den Rest.",
          "Zweig 2: a*c gewählt, erledigt die Zeilen 0, 2 – führt zu einer Lösung mit 3 Termen für den Rest."}},
        // One minimal cover: the second choice costs a term more and closes.
        {"1101101110111100",
         {"Untere Schranke: die Zeilen 0, 3, 6, 10 haben paarweise keinen gemeinsamen Term",
          "Zweig 1: c*d gewählt, erledigt die Zeilen 0, 4, 8 – führt zu einer Lösung mit 4 Termen für den Rest.",
          "Zweig 2: a*b*c gewählt, erledigt die Zeilen 0, 1 – geschlossen: der Rest braucht so mindestens 5 Terme, "
          "mehr als nötig."}},
    };
    for (const Row& row : rows) {
        const std::string detail = BranchDetail(row.column);
        std::size_t at = 0;
        for (const char* line : row.lines) {
            const std::size_t found = detail.find(line, at);
            ASSERT_NE(found, std::string::npos) << row.column << ": " << line << "\nin:\n" << detail;
            at = found;
        }
    }
}

// The result's title for results the library can give, made by hand: proved
// or not, the count whole, past the limit, or cut by the work limit.
TEST(StepTexts, TheResultSaysWhatIsProvedAndCounted)
{
    struct Row {
        bool proved;
        std::optional<SolutionCount> solutions;
        const char* ending;
    } const rows[] = {
        {true, SolutionCount{2, false, true}, "bewiesen minimal, 2 minimale Lösungen"},
        {true, SolutionCount{1, false, true}, "bewiesen minimal, 1 minimale Lösung"},
        {true, SolutionCount{1000, true, true}, "bewiesen minimal, mehr als 1000 minimale Lösungen"},
        {true, SolutionCount{1, false, false}, "bewiesen minimal, Anzahl der minimalen Lösungen nicht ermittelt"},
        {false, std::nullopt, "nicht bewiesen minimal"},
    };
    for (const Row& row : rows) {
        ExactResult r = MinimiseExact(*FunctionFromColumn("11100111"), Form::Dnf);
        r.proved = row.proved;
        r.solutions = row.solutions;
        const std::string title = DescribeSteps(r).back().title;
        EXPECT_TRUE(title.ends_with(row.ending)) << title;
        const std::string detail = DescribeSteps(r).back().detail;
        EXPECT_EQ(detail.find("Nicht bewiesen minimal: die Suche hat ihre Arbeitsgrenze erreicht") != std::string::npos,
                  !row.proved)
            << detail;
    }
}

// The result's explanation tells what a hazard-free form adds to the chart:
// the neighbouring pairs as rows, and which of them the result leaves open.
TEST(StepTexts, TheResultNamesThePairsAHazardFreeFormNeeds)
{
    struct Row {
        const char* column;
        Form form;
        std::vector<const char*> lines;  // each in the detail, in this order; none: no paragraph
    } const rows[] = {
        // x1x3 + x2¬x3: three pairs, one open.
        {"00100111", Form::Dnf,
         {"Hasardfrei: Für eine Form ohne statische Hasards bekommt die Primimplikantentafel zu ihren 1-Zeilen jedes "
          "Paar benachbarter 1-Zeilen als eigene Zeile, hier 3 Paare.",
          "Dieses Ergebnis lässt 1 Paar offen (ein statischer Hasard je Paar):",
          "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C",
          "Die kleinste hasardfreie Form zeigt das KV-Diagramm mit „hasardfrei“."}},
        {"00100111", Form::Knf,
         {"bekommt die Primimplikatentafel zu ihren 0-Zeilen jedes Paar benachbarter 0-Zeilen",
          "Hasard zwischen Zeile 0 (abc) und 1 (abC) bei Wechsel von C"}},
        {"0111", Form::Dnf, {"hier 2 Paare.", "Dieses Ergebnis deckt schon jedes Paar mit einem Term: es ist hasardfrei."}},
        // Parity: no two 1-rows are neighbours.
        {"0110", Form::Dnf, {}},
    };
    for (const Row& row : rows) {
        const ExactResult r = MinimiseExact(*FunctionFromColumn(row.column), row.form);
        const std::string detail = DescribeSteps(r).back().detail;
        std::size_t at = 0;
        for (const char* line : row.lines) {
            const std::size_t found = detail.find(line, at);
            ASSERT_NE(found, std::string::npos) << row.column << ": " << line << "\nin\n" << detail;
            at = found;
        }
        if (row.lines.empty()) {
            EXPECT_EQ(detail.find("Hasard"), std::string::npos) << detail;
        }
    }
}
