#include "exercise/worksheet_latex.hpp"

#include "exercise/kv_tikz.hpp"

namespace {

// A truth table in blocks of 16 rows side by side, so that six variables
// fit beside each other instead of running over pages.
std::string TruthTable(const TruthFunction& f)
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
            t += std::to_string(v) + " &";
            for (int k = 0; k < f.n; ++k)
                t += std::string(" ") + (((v >> (f.n - 1 - k)) & 1) != 0 ? '1' : '0') + " &";
            t += " " + std::string(f.ones.Test(v) ? "1" : f.free.Test(v) ? "\\textendash" : "0") + "\\\\\n";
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
        const TruthFunction& f = entry.exercise.function;
        t += "\\begin{minipage}{\\textwidth}\n\\subsection*{" + entry.heading + "}\n" + entry.task + "\n\n\\medskip\n";
        // The map beside the table where the line has room, else below it.
        t += TruthTable(f) + KvTikzPicture(f, {}, MapStyle(f.n, false));
        t += "\\end{minipage}\n\n\\bigskip\n";
    }
    t += "\\newpage\n\\section*{" + sheet.solutionsTitle + "}\n";
    for (const WorksheetEntry& entry : sheet.entries) {
        const TruthFunction& f = entry.exercise.function;
        t += "\\begin{minipage}{\\textwidth}\n\\subsection*{" + entry.heading + "}\n";
        t += "{\\ttfamily " + Breakable(entry.expression) + "}\\quad (" + entry.counts + ")\n\n\\medskip\n";
        t += KvTikzPicture(f, entry.solution, MapStyle(f.n, true));
        t += "\\end{minipage}\n\n\\bigskip\n";
    }
    t += "\\end{document}\n";
    return t;
}
