#include "exercise/worksheet.hpp"

#include <algorithm>

#include "exact/minimum.hpp"
#include "exact/text.hpp"
#include "text/counted.hpp"

Worksheet MakeWorksheet(const SeriesParams& params)
{
    Worksheet sheet;
    sheet.title = "Arbeitsblatt: KV-Diagramme";
    sheet.caption = SeriesCaption(params);
    sheet.solutionsTitle = "Lösungen";
    ExactParams exact;
    exact.count_solutions = false;
    exact.record_steps = false;
    for (const Exercise& exercise : MakeSeries(params)) {
        WorksheetEntry entry;
        entry.exercise = exercise;
        entry.heading = "Aufgabe " + std::to_string(exercise.number);
        entry.task = TaskSentence(exercise);
        const ExactResult minimum = MinimiseExact(exercise.function, exercise.form, exact);
        entry.solution = minimum.cover;
        entry.expression = "Q = " + CoverExpression(minimum.cover, exercise.function.n, exercise.form);
        entry.counts = Counted(minimum.terms, "Term", "Terme") + ", " + Counted(minimum.literals, "Literal", "Literale");
        sheet.entries.push_back(std::move(entry));
    }
    return sheet;
}

std::vector<std::vector<int>> TableBlocks(int n, int rowsPerBlock)
{
    std::vector<std::vector<int>> blocks;
    const int rows = 1 << n;
    for (int start = 0; start < rows; start += rowsPerBlock) {
        std::vector<int> block;
        for (int v = start; v < std::min(rows, start + rowsPerBlock); ++v)
            block.push_back(v);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::string OutputText(const TruthFunction& f, int row)
{
    return f.ones.Test(row) ? "1" : f.free.Test(row) ? "–" : "0";
}
