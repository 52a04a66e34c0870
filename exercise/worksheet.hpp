#pragma once
// A worksheet as a value: the exercises of a series with their task, and
// for the solution part one minimal cover and its expression each. The
// window's PDF and termwerk-cli's LaTeX are both written from it, so the
// two hold the same exercises and solutions for the same parameters.

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exercise/series.hpp"

struct WorksheetEntry {
    Exercise exercise;
    std::string heading;          // "Aufgabe 3"
    std::string task;             // one sentence
    std::vector<Cube> solution;   // the proved minimum's cover, in CoverOrder
    std::string expression;       // "Q = (a*B)+C"
    std::string counts;           // "3 Terme, 7 Literale"
};

struct Worksheet {
    std::string title;            // "Arbeitsblatt: KV-Diagramme"
    std::string caption;          // SeriesCaption
    std::string solutionsTitle;   // "Lösungen"
    std::vector<WorksheetEntry> entries;
};

Worksheet MakeWorksheet(const SeriesParams& params);

// The truth table of an exercise split into blocks of at most `rowsPerBlock`
// rows, for printing side by side: each block the row values it holds.
std::vector<std::vector<int>> TableBlocks(int n, int rowsPerBlock = 16);
// The output of a row as printed: "1", "0", or "–" for a free row.
std::string OutputText(const TruthFunction& f, int row);
