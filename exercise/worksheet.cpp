/*
 * Turns exercises into ready-made German text and covers, leaving layout to the printers.
 * MakeWorksheet takes the exercises from MakeSeries in order and passes each to
 * MakeWorksheetEntry, which minimises the function, collects a few minimal covers and words their
 * number through CountText and FurtherText. Truth tables are not stored in an entry: a printer
 * gets them from TableBlocks, TableRowCells and OutputText, using the function kept in the entry's
 * exercise.
 */
#include "exercise/worksheet.hpp"

#include <algorithm>

#include "exact/minimum.hpp"
#include "exact/text.hpp"
#include "text/counted.hpp"

namespace termwerk::exercise {

namespace {

// "2 minimale Lösungen", "mehr als 1000 ...", "mindestens 5 ..." when the
// count's work limit came first.
std::string CountText(const exact::SolutionCount& count)
{
    const std::string counted = text::Counted(count.count, "minimale Lösung", "minimale Lösungen");
    if (count.more)
        return "mehr als " + counted;
    return count.complete ? counted : "mindestens " + counted;
}

// With 7 solutions and 3 listed this gives "und 4 weitere."; a count of 1000 with `more` set gives
// "und mehr als 997 weitere.".
std::string FurtherText(const exact::SolutionCount& count, int listed)
{
    const int rest = count.count - listed;
    if (count.more)
        return "und mehr als " + std::to_string(rest) + " weitere.";
    // With nothing left over, only a complete count may stay silent; the empty result tells
    // MakeWorksheetEntry that the list is whole.
    if (rest <= 0)
        return count.complete ? std::string() : "und vielleicht weitere.";
    return "und " + std::string(count.complete ? "" : "mindestens ") + std::to_string(rest) + " weitere.";
}

}  // namespace

WorksheetEntry MakeWorksheetEntry(const Exercise& exercise)
{
    WorksheetEntry entry;
    entry.exercise = exercise;
    entry.heading = "Aufgabe " + std::to_string(exercise.number);
    entry.task = TaskSentence(exercise);
    exact::ExactParams exact;
    exact.record_steps = false;
    const exact::ExactResult minimum = exact::MinimiseExact(exercise.function, exercise.form, exact);
    for (auto& cover : exact::MinimalSolutions(minimum, kWorksheetSolutions).covers) {
        // Built before the cover is moved: braced initialisers run left to right, so inside the
        // braces it would read a moved-from cover.
        const std::string expression = "Q = " + exact::CoverExpression(cover, exercise.function.n, exercise.form);
        entry.solutions.push_back({"", std::move(cover), expression});
    }
    // Keeps `solutions` non-empty, which the LaTeX writer needs because it divides the line width
    // by their number.
    if (entry.solutions.empty())
        entry.solutions.push_back(
            {"", minimum.cover, "Q = " + exact::CoverExpression(minimum.cover, exercise.function.n, exercise.form)});
    entry.counts =
        text::Counted(minimum.terms, "Term", "Terme") + ", " + text::Counted(minimum.literals, "Literal", "Literale");
    // A proved minimum always has its count; an unproved one cannot occur
    // at six variables, but would still print its cover.
    const exact::SolutionCount count = minimum.solutions.value_or(exact::SolutionCount{1, false, false});
    entry.solutionCount = CountText(count);
    entry.further = FurtherText(count, static_cast<int>(entry.solutions.size()));
    // A single printed solution is still labelled "Lösung 1" when more exist or may exist.
    const bool several = entry.solutions.size() > 1 || !entry.further.empty();
    if (several)
        for (std::size_t i = 0; i < entry.solutions.size(); ++i)
            entry.solutions[i].label = "Lösung " + std::to_string(i + 1);
    entry.summary = entry.counts + "; " + entry.solutionCount + (several ? ":" : "");
    return entry;
}

Worksheet MakeWorksheet(const SeriesParams& params)
{
    Worksheet sheet;
    sheet.title = "Arbeitsblatt: KV-Diagramme";
    sheet.caption = detail::SeriesCaption(params);
    sheet.solutionsTitle = "Lösungen";
    for (const Exercise& exercise : MakeSeries(params))
        sheet.entries.push_back(MakeWorksheetEntry(exercise));
    return sheet;
}

std::vector<std::vector<int>> TableBlocks(int n, int rowsPerBlock)
{
    std::vector<std::vector<int>> blocks;
    const int rows = 1 << n;
    // Needs rowsPerBlock of at least 1, or `start` never advances. n = 5 with 16 gives 0..15 and
    // 16..31; n = 3 gives one block of 8.
    for (int start = 0; start < rows; start += rowsPerBlock) {
        std::vector<int> block;
        for (int v = start; v < std::min(rows, start + rowsPerBlock); ++v)
            block.push_back(v);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::string OutputText(const exact::TruthFunction& f, int row)
{
    return f.ones.Test(row) ? "1" : f.free.Test(row) ? "–" : "0";
}

std::vector<std::string> TableRowCells(const exact::TruthFunction& f, int row)
{
    std::vector<std::string> cells;
    // For n = 3 and row 6 the shifts 2, 1, 0 yield "1", "1", "0".
    for (int k = 0; k < f.n; ++k)
        cells.push_back(((row >> (f.n - 1 - k)) & 1) != 0 ? "1" : "0");
    cells.push_back(OutputText(f, row));
    return cells;
}

}  // namespace termwerk::exercise
