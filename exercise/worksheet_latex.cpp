#include "exercise/worksheet_latex.hpp"

#include "exercise/kv_tikz.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace termwerk::exercise {

namespace {

// A truth table in blocks of 16 rows side by side, so that six variables
// fit beside each other instead of running over pages.
std::string TruthTable(const exact::TruthFunction& f)
{
    std::string columns = "r|";
    std::string head = "&";
    for (int k = 0; k < f.n; ++k) {
        columns += 'c';
        head += std::string(" ") + static_cast<char>('A' + k) + " &";
    }
    columns += "|c";
    head += " Q\\\\\\hline\n";
    std::string t = "{\\small\\setlength{\\tabcolsep}{3pt}\n";
    for (const auto& block : TableBlocks(f.n)) {
        t += "\\begin{tabular}[t]{" + columns + "}\n" + head;
        for (const int v : block) {
            t += std::to_string(v);
            for (const std::string& cell : TableRowCells(f, v))
                t += " & " + (cell == "–" ? std::string("\\textendash") : cell);
            t += "\\\\\n";
        }
        t += "\\end{tabular}\\quad\n";
    }
    return t + "}";
}

// Long minimal forms may break after each top-level operator.
std::string Breakable(const std::string& expression)
{
    std::string text;
    for (const char c : expression) {
        text += c;
        if (c == '+' || c == '*')
            text += "\\allowbreak{}";
    }
    return text;
}

TikzMapStyle MapStyle(int n, bool values)
{
    TikzMapStyle style;
    style.values = values;
    style.cellCm = n <= 4 ? 0.8 : 0.65;
    return style;
}

// The solutions' maps side by side on one line: each gets an equal share of
// the 16.5 cm text width, less the codes and names left of its cells.
TikzMapStyle SolutionStyle(int n, std::size_t maps)
{
    TikzMapStyle style = MapStyle(n, true);
    const double share = 16.0 / static_cast<double>(maps) - 1.6;
    const int columns = 1 << (n - n / 2);
    style.cellCm = std::min(style.cellCm, share / columns);
    return style;
}

// How many there are, each printed one with its expression and its loops
// on a map of its own, and how many more.
std::string Solutions(const WorksheetEntry& entry)
{
    const exact::TruthFunction& f = entry.exercise.function;
    std::string t = entry.summary + "\n\n\\smallskip\n";
    for (const WorksheetSolution& solution : entry.solutions)
        t += (solution.label.empty() ? std::string() : solution.label + ": ") + "{\\ttfamily " +
             Breakable(solution.expression) + "}\n\n";
    if (!entry.further.empty())
        t += entry.further + "\n\n";
    t += "\\medskip\n";
    const TikzMapStyle style = SolutionStyle(f.n, entry.solutions.size());
    char width[16];
    std::snprintf(width, sizeof width, "%.2fcm", 16.0 / static_cast<double>(entry.solutions.size()) - 0.2);
    for (std::size_t i = 0; i < entry.solutions.size(); ++i) {
        const WorksheetSolution& solution = entry.solutions[i];
        t += std::string("\\begin{minipage}[t]{") + width + "}\n";
        if (!solution.label.empty())
            t += solution.label + "\\\\[2pt]\n";
        t += KvTikzPicture(f, solution.cover, style) + "\\end{minipage}";
        t += i + 1 < entry.solutions.size() ? "\\hfill\n" : "\n";
    }
    return t;
}

}  // namespace

std::string WorksheetLatex(const Worksheet& sheet)
{
    std::string t =
        "% Written by termwerk-cli --arbeitsblatt; pdflatex makes an A4 PDF of it.\n"
        "\\documentclass[a4paper,11pt]{article}\n"
        "\\usepackage[utf8]{inputenc}\n"
        "\\usepackage{tikz}\n"
        "\\setlength{\\textwidth}{16.5cm}\n\\setlength{\\oddsidemargin}{-0.2cm}\n"
        "\\setlength{\\textheight}{25cm}\n\\setlength{\\topmargin}{-1.8cm}\n"
        "\\setlength{\\parindent}{0pt}\n"
        "\\begin{document}\n";
    t += "\\section*{" + sheet.title + "}\n" + sheet.caption + "\n\n\\bigskip\n";
    // Each exercise in one box, so that none breaks across a page.
    for (const WorksheetEntry& entry : sheet.entries) {
        const exact::TruthFunction& f = entry.exercise.function;
        t += "\\begin{minipage}{\\textwidth}\n\\subsection*{" + entry.heading + "}\n" + entry.task + "\n\n\\medskip\n";
        // The map beside the table where the line has room, else below it.
        t += TruthTable(f) + KvTikzPicture(f, {}, MapStyle(f.n, false));
        t += "\\end{minipage}\n\n\\bigskip\n";
    }
    t += "\\newpage\n\\section*{" + sheet.solutionsTitle + "}\n";
    for (const WorksheetEntry& entry : sheet.entries) {
        t += "\\begin{minipage}{\\textwidth}\n\\subsection*{" + entry.heading + "}\n";
        t += Solutions(entry);
        t += "\\end{minipage}\n\n\\bigskip\n";
    }
    t += "\\end{document}\n";
    return t;
}

}  // namespace termwerk::exercise
