// The steps of the method in the chart's words, and the story of the
// cyclic rest: which minterms make the lower bound, and every branch with
// what it settles and why it closes or where it leads.

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "exact/minimum.hpp"
#include "pages/step_texts.hpp"
#include "pages/step_texts_search.hpp"

namespace termwerk::pages {

namespace {

std::string BranchDetail(const exact::ExactResult& r)
{
    for (const StepEntry& e : DescribeSteps(r))
        if (e.step >= 0 && r.steps[static_cast<std::size_t>(e.step)].kind == exact::CoverStep::Kind::Branch)
            return e.detail;
    return "";
}

std::string BranchDetail(const std::string& column)
{
    return BranchDetail(exact::MinimiseExact(*exact::FunctionFromColumn(column), exact::Form::Dnf));
}

}  // namespace

TEST(StepTexts, TheCyclicRestIsToldBranchByBranch)
{
    struct Row {
        const char* column;
        std::vector<const char*> lines;  // each in the detail, in this order
    } const rows[] = {
        // Two minimal covers: the first found, the second only ties and is
        // closed by the bound, as are the dearer branches below the first.
        {"11100111",
         {"Untere Schranke: die Minterme 0, 5, 6 haben paarweise keinen gemeinsamen Term",
          "Verzweigt wird an Minterm 0 (abc), der die wenigsten Terme hat",
          "Zweig 1: a*b gewählt, erledigt die Minterme 0, 1 – verzweigt an Minterm 2 (aBc):",
          "  Zweig 1.1: B*c gewählt, erledigt die Minterme 2, 6 – verzweigt an Minterm 5 (AbC):",
          "    Zweig 1.1.1: A*C gewählt, erledigt die Minterme 5, 7 – führt zu einer Lösung mit 3 Termen (6 Literalen) "
          "für den Rest: die beste bisher.",
          "    Zweig 1.1.2: b*C gewählt, erledigt Minterm 5 – geschlossen durch die Schranke: so braucht der Rest "
          "mindestens 4 Terme, die beste Lösung bisher nur 3.",
          "  Zweig 1.2: a*c gewählt, erledigt Minterm 2 – geschlossen durch die Schranke",
          "Zweig 2: a*c gewählt, erledigt die Minterme 0, 2 – geschlossen durch die Schranke: so braucht der Rest "
          "mindestens 3 Terme und 6 Literale, nicht weniger als die beste Lösung bisher mit 3 Termen (6 Literalen).",
          "Insgesamt 6 Zweige versucht, davon 3 durch die Schranke geschlossen."}},
        // One minimal cover: the second first choice costs a term more.
        {"1101101110111100",
         {"Untere Schranke: die Minterme 0, 3, 6, 10 haben paarweise keinen gemeinsamen Term",
          "Zweig 1: c*d gewählt, erledigt die Minterme 0, 4, 8 – verzweigt an Minterm 1 (abcD):",
          "      Zweig 1.1.1.1: A*b*C gewählt, erledigt die Minterme 10, 11 – führt zu einer Lösung mit 4 Termen",
          "Zweig 2: a*b*c gewählt, erledigt die Minterme 0, 1 – geschlossen durch die Schranke: so braucht der Rest "
          "mindestens 5 Terme, die beste Lösung bisher nur 4.",
          "Insgesamt 8 Zweige versucht, davon 4 durch die Schranke geschlossen."}},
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

// Every branch the count names is in the text: as a line of its own, or,
// where the tree is too large to show whole, in the count of a line above
// it ("darunter 12 Zweige"); the branches closed by the bound likewise.
TEST(StepTexts, EveryBranchTheCountNamesIsShown)
{
    struct Row {
        const char* column;
        exact::Form form;
        bool whole;  // small enough to show every branch as a line
    } const rows[] = {
        {"11100111", exact::Form::Dnf, true},
        {"1101101110111100", exact::Form::Dnf, true},
        {"0111111111111110", exact::Form::Dnf, true},
        {"0100100001100001", exact::Form::Knf, true},
        {"11110011001010011011011101000101", exact::Form::Knf, true},
        {"11111011011011011001111010010111", exact::Form::Dnf, false},
        {"1011111010100000010111111111000010110110100111111110011011110101", exact::Form::Dnf, false},
    };
    const std::regex branch(R"(^ *Zweig [0-9.]+: .*)");
    const std::regex below(R"(darunter ([0-9]+) Zweige?, davon ([0-9]+) durch die Schranke geschlossen)");
    const std::regex total(R"(Insgesamt ([0-9]+) Zweige? versucht, davon ([0-9]+) durch die Schranke geschlossen)");
    const std::regex title(R"(; ([0-9]+) Zweige? versucht)");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.column);
        const exact::ExactResult r = exact::MinimiseExact(*exact::FunctionFromColumn(row.column), row.form);
        int cyclic = 0;
        for (const StepEntry& e : DescribeSteps(r)) {
            if (e.step < 0 || r.steps[static_cast<std::size_t>(e.step)].kind != exact::CoverStep::Kind::Branch)
                continue;
            ++cyclic;
            int lines = 0, closed = 0, hidden = 0, hiddenClosed = 0;
            std::smatch match;
            std::stringstream text(e.detail);
            for (std::string line; std::getline(text, line);) {
                if (!std::regex_match(line, branch))
                    continue;
                ++lines;
                closed += line.find("– geschlossen durch die Schranke") != std::string::npos ? 1 : 0;
                if (std::regex_search(line, match, below)) {
                    hidden += std::stoi(match[1]);
                    hiddenClosed += std::stoi(match[2]);
                }
            }
            ASSERT_TRUE(std::regex_search(e.detail, match, total)) << e.detail;
            EXPECT_EQ(lines + hidden, std::stoi(match[1])) << e.detail;
            EXPECT_EQ(closed + hiddenClosed, std::stoi(match[2])) << e.detail;
            EXPECT_EQ(hidden == 0, row.whole) << e.detail;
            const std::string count = match[1];
            ASSERT_TRUE(std::regex_search(e.title, match, title)) << e.title;
            EXPECT_EQ(match[1], count) << e.title;
        }
        EXPECT_EQ(cyclic, 1);
    }
}

// The chart's columns are the truth table's rows; its rows are the terms.
// Every step names a column as the chart does ("Minterm 5", "Maxterm 3"),
// never as "Zeile", which in the chart is a term.
TEST(StepTexts, ColumnsAreNamedInTheChartsWords)
{
    struct Row {
        const char* column;
        exact::Form form;
        const char* word;
    } const rows[] = {
        {"11100111", exact::Form::Dnf, "Minterm"},  // cyclic
        {"11100111", exact::Form::Knf, "Maxterm"},
        {"1011110011110000", exact::Form::Dnf, "Minterm"},  // row and term dominance
        {"1011110011110000", exact::Form::Knf, "Maxterm"},
        {"11110001", exact::Form::Dnf, "Minterm"},  // essentials only
        {"1101101110111100", exact::Form::Dnf, "Minterm"},
    };
    // A truth-table row named by its number, or an open row of the chart.
    const std::regex rowWords(R"(\bZeilen? [0-9]|offenen? Zeile|Zeilen von)");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.column) + (row.form == exact::Form::Dnf ? " DNF" : " KNF"));
        const exact::ExactResult r = exact::MinimiseExact(*exact::FunctionFromColumn(row.column), row.form);
        bool named = false;
        for (const StepEntry& e : DescribeSteps(r)) {
            std::stringstream text(e.title + "\n" + e.detail);
            for (std::string line; std::getline(text, line);) {
                // A hazard is a pair of the function's rows, not of the chart.
                if (line.starts_with("Hasard zwischen"))
                    continue;
                EXPECT_FALSE(std::regex_search(line, rowWords)) << line;
                named = named || line.find(row.word) != std::string::npos;
            }
        }
        EXPECT_TRUE(named);
    }
}

// The result's title for results the library can give, made by hand: proved
// or not, the count whole, past the limit, or cut by the work limit.
TEST(StepTexts, TheResultSaysWhatIsProvedAndCounted)
{
    struct Row {
        bool proved;
        std::optional<exact::SolutionCount> solutions;
        const char* ending;
    } const rows[] = {
        {true, exact::SolutionCount{2, false, true}, "bewiesen minimal, 2 minimale Lösungen"},
        {true, exact::SolutionCount{1, false, true}, "bewiesen minimal, 1 minimale Lösung"},
        {true, exact::SolutionCount{1000, true, true}, "bewiesen minimal, mehr als 1000 minimale Lösungen"},
        {true, exact::SolutionCount{1, false, false},
         "bewiesen minimal, Anzahl der minimalen Lösungen nicht ermittelt"},
        {false, std::nullopt, "nicht bewiesen minimal"},
    };
    for (const Row& row : rows) {
        exact::ExactResult r = exact::MinimiseExact(*exact::FunctionFromColumn("11100111"), exact::Form::Dnf);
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
        exact::Form form;
        std::vector<const char*> lines;  // each in the detail, in this order; none: no paragraph
    } const rows[] = {
        // x1x3 + x2¬x3: three pairs, one open.
        {"00100111",
         exact::Form::Dnf,
         {"Hasardfrei: Für eine Form ohne statische Hasards bekommt die Primimplikantentafel zusätzlich eine Spalte "
          "für jedes Paar benachbarter Minterme, hier 3 Paare.",
          "Dieses Ergebnis lässt 1 Paar offen (ein statischer Hasard je Paar):",
          "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C",
          "Die kleinste hasardfreie Form zeigt das KV-Diagramm mit „hasardfrei“."}},
        {"00100111",
         exact::Form::Knf,
         {"bekommt die Primimplikatentafel zusätzlich eine Spalte für jedes Paar benachbarter Maxterme",
          "Hasard zwischen Zeile 0 (abc) und 1 (abC) bei Wechsel von C"}},
        {"0111",
         exact::Form::Dnf,
         {"hier 2 Paare.", "Dieses Ergebnis deckt schon jedes Paar mit einem Term: es ist hasardfrei."}},
        // Parity: no two 1-rows are neighbours.
        {"0110", exact::Form::Dnf, {}},
    };
    for (const Row& row : rows) {
        const exact::ExactResult r = exact::MinimiseExact(*exact::FunctionFromColumn(row.column), row.form);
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

// The search the page tells is a proof of its own: where it ends within its
// limit, its best cover of the cyclic rest with the terms chosen before is
// as small as the library's proved minimum. Seeded, so a failure repeats.
TEST(StepTexts, TheToldSearchFindsTheProvedMinimum)
{
    const unsigned seed = 20261217;
    std::mt19937 rng(seed);
    int rests = 0;
    for (int n = 3; n <= 6; ++n)
        for (int i = 0; i < 150; ++i) {
            std::string column;
            for (int v = 0; v < (1 << n); ++v)
                column += rng() % 100 < 55 ? '1' : rng() % 5 == 0 ? '-' : '0';
            for (const exact::Form form : {exact::Form::Dnf, exact::Form::Knf}) {
                const exact::ExactResult r = exact::MinimiseExact(*exact::FunctionFromColumn(column), form);
                for (std::size_t k = 0; k < r.steps.size(); ++k) {
                    if (r.steps[k].kind != exact::CoverStep::Kind::Branch)
                        continue;
                    const exact::ChartState before = ChartAfter(r, static_cast<int>(k) - 1);
                    const RestSearch search = SearchRest(r, before);
                    if (!search.complete)
                        continue;
                    ++rests;
                    int terms = 0, literals = 0;
                    for (std::size_t t = 0; t < r.primes.size(); ++t)
                        if (before.chosen_terms.Test(static_cast<int>(t))) {
                            ++terms;
                            literals += r.primes[t].Literals();
                        }
                    ASSERT_TRUE(search.found) << "seed " << seed << ", " << column;
                    EXPECT_EQ(terms + search.terms, r.terms) << "seed " << seed << ", " << column;
                    EXPECT_EQ(literals + search.literals, r.literals) << "seed " << seed << ", " << column;
                }
            }
        }
    EXPECT_GT(rests, 50);
}

// A rest too large for the told search (the symmetric function of eight
// variables with 576 prime terms): it stops at its limit, says so, and the
// branches it names are still all accounted for in the text.
TEST(StepTexts, ASearchTooLargeToTellSaysWhereItStops)
{
    exact::TruthFunction f;
    f.n = 8;
    for (int v = 0; v < 256; ++v) {
        const int ones = std::popcount(static_cast<unsigned>(v));
        if (ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7)
            f.ones.Set(v);
    }
    const exact::ExactResult r = exact::MinimiseExact(f, exact::Form::Dnf);
    ASSERT_TRUE(r.proved);
    const std::string detail = BranchDetail(r);
    EXPECT_NE(detail.find("Insgesamt " + std::to_string(kRestBranchLimit) + " Zweige versucht"), std::string::npos);
    EXPECT_NE(detail.find("Nach " + std::to_string(kRestBranchLimit) +
                          " Zweigen hört diese Suche auf; das Minimum ist mit schärferen Schranken bewiesen"),
              std::string::npos)
        << detail;
    int shown = 0, below = 0;
    const std::regex under(R"(darunter ([0-9]+) Zweige?)");
    std::stringstream text(detail);
    for (std::string line; std::getline(text, line);) {
        shown += line.find("Zweig ") != std::string::npos && line.find(": ") != std::string::npos &&
                         line.find_first_not_of(' ') == line.find("Zweig ")
                     ? 1
                     : 0;
        std::smatch match;
        if (std::regex_search(line, match, under))
            below += std::stoi(match[1]);
    }
    EXPECT_EQ(shown + below, kRestBranchLimit);
}

}  // namespace termwerk::pages
