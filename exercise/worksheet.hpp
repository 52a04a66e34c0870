#pragma once
// A worksheet as a value: the exercises of a series with their task and
// truth table, and for the solution part how many minimal solutions each
// has, the first few of them with their expressions, and how many more. The
// window's PDF and termwerk-cli's LaTeX are both written from it, so the two
// hold the same exercises and solutions for the same parameters.

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exercise/series.hpp"

namespace termwerk::exercise {

// Solutions printed per exercise: enough for a teacher to see that the
// choice is free and to compare an answer with each, few enough that the
// maps beside each other stay readable.
inline constexpr int kWorksheetSolutions = 3;

struct WorksheetSolution {
    std::string label;               // "Lösung 2"; empty when the minimal solution is the only one
    std::vector<exact::Cube> cover;  // a minimal cover, in CoverOrder
    std::string expression;          // "Q = (a*B)+C"
};

struct WorksheetEntry {
    Exercise exercise;
    std::string heading;  // "Aufgabe 3"
    std::string task;     // one sentence
    // At most kWorksheetSolutions minimal solutions, the same ones for the
    // same function, in the library's fixed order; every one has `counts`.
    std::vector<WorksheetSolution> solutions;
    std::string counts;         // "3 Terme, 7 Literale"
    std::string solutionCount;  // "2 minimale Lösungen", "1 minimale Lösung"
    std::string further;        // "und 4 weitere."; empty when every one is printed
    // The line above the solutions: "3 Terme, 7 Literale; 2 minimale Lösungen:"
    std::string summary;
};

struct Worksheet {
    std::string title;           // "Arbeitsblatt: KV-Diagramme"
    std::string caption;         // SeriesCaption
    std::string solutionsTitle;  // "Lösungen"
    std::vector<WorksheetEntry> entries;
};

Worksheet MakeWorksheet(const SeriesParams& params);
// One exercise's entry, as MakeWorksheet makes it.
WorksheetEntry MakeWorksheetEntry(const Exercise& exercise);

// The truth table of an exercise split into blocks of at most `rowsPerBlock`
// rows, for printing side by side: each block the row values it holds.
std::vector<std::vector<int>> TableBlocks(int n, int rowsPerBlock = 16);
// The output of a row as printed: "1", "0", or "–" for a free row.
std::string OutputText(const exact::TruthFunction& f, int row);
// A row of the printed table after its row value: the inputs A, B, ... as
// "0" or "1" (A the row value's highest bit), then OutputText.
std::vector<std::string> TableRowCells(const exact::TruthFunction& f, int row);

}  // namespace termwerk::exercise
