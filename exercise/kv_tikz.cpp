#include "exercise/kv_tikz.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "pages/kv_layout.hpp"
#include "pages/loop_colours.hpp"

namespace termwerk::exercise {

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

std::string Point(double x, double y) { return "(" + Number(x) + "," + Number(y) + ")"; }

// The index-th loop's colour as xcolor reads it by numbers, the same as the
// window's for that loop.
std::string LoopColour(int index)
{
    const pages::LoopRgb c = pages::LoopColourRgb(index);
    return "color={rgb,255:red," + std::to_string(c.red) + ";green," + std::to_string(c.green) + ";blue," +
           std::to_string(c.blue) + "}";
}

// The loop round one block, `inset` inside it; sides open where the cube
// goes on across the map's edge, their neighbours run out to the edge.
std::string LoopPath(const pages::KvLayout& layout, const pages::KvLoop& loop, double inset, const std::string& colour)
{
    const pages::KvBlock& b = loop.block;
    const double left = loop.openLeft ? 0 : b.column + inset;
    const double right = loop.openRight ? layout.columns : b.column + b.columns - inset;
    const double top = loop.openTop ? 0 : b.row + inset;
    const double bottom = loop.openBottom ? layout.rows : b.row + b.rows - inset;
    const std::string style = std::string("\\draw[") + colour + ", line width=1.2pt, rounded corners=3pt] ";
    if (!loop.openLeft && !loop.openRight && !loop.openTop && !loop.openBottom)
        return style + Point(left, top) + " rectangle " + Point(right, bottom) + ";\n";
    // The corners round the loop clockwise, each side from its corner to the
    // next; a path runs along the closed sides and breaks at an open one.
    const std::array<std::pair<double, double>, 4> corners = {
        std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const std::array<bool, 4> open = {loop.openTop, loop.openRight, loop.openBottom, loop.openLeft};
    int start = 0;
    while (!open[static_cast<std::size_t>((start + 3) % 4)])
        ++start;
    std::string text;
    std::string path;
    for (int k = 0; k < 4; ++k) {
        const int side = (start + k) % 4;
        if (open[static_cast<std::size_t>(side)]) {
            if (!path.empty())
                text += style + path + ";\n";
            path.clear();
            continue;
        }
        const auto& from = corners[static_cast<std::size_t>(side)];
        const auto& to = corners[static_cast<std::size_t>((side + 1) % 4)];
        if (path.empty())
            path = Point(from.first, from.second);
        path += " -- " + Point(to.first, to.second);
    }
    if (!path.empty())
        text += style + path + ";\n";
    return text;
}

std::string CellValue(const exact::TruthFunction& f, int row)
{
    return f.ones.Test(row) ? "1" : f.free.Test(row) ? "\\textendash" : "0";
}

}  // namespace

std::string KvTikzPicture(const exact::TruthFunction& f, const std::vector<exact::Cube>& loops,
                          const TikzMapStyle& style)
{
    const pages::KvLayout layout = pages::MakeKvLayout(f.n);
    const std::string cell = Number(style.cellCm);
    std::string t =
        "\\begin{tikzpicture}[x=" + cell + "cm, y=-" + cell + "cm, baseline=(current bounding box.north)]\n";
    // Lines one by one: grid's step is measured in centimetres, not in cells.
    for (int c = 1; c < layout.columns; ++c)
        t += "\\draw[gray] " + Point(c, 0) + " -- " + Point(c, layout.rows) + ";\n";
    for (int r = 1; r < layout.rows; ++r)
        t += "\\draw[gray] " + Point(0, r) + " -- " + Point(layout.columns, r) + ";\n";
    t += "\\draw[thick] (0,0) rectangle " + Point(layout.columns, layout.rows) + ";\n";
    // The axes: codes above and to the left, the variable names in the corner.
    for (int c = 0; c < layout.columns; ++c)
        t += "\\node[above, font=\\scriptsize] at " + Point(c + 0.5, 0) + " {" + pages::ColumnCode(layout, c) + "};\n";
    for (int r = 0; layout.rowVariables > 0 && r < layout.rows; ++r)
        t += "\\node[left, font=\\scriptsize] at " + Point(0, r + 0.5) + " {" + pages::RowCode(layout, r) + "};\n";
    t += "\\draw[gray] (0,0) -- (-0.8,-0.8);\n";
    t +=
        "\\node[anchor=south west, font=\\small\\bfseries] at (-0.3,-0.55) {" + pages::ColumnVariables(layout) + "};\n";
    if (layout.rowVariables > 0)
        t += "\\node[anchor=north east, font=\\small\\bfseries] at (-0.55,-0.3) {" + pages::RowVariables(layout) +
             "};\n";
    if (style.values)
        for (int r = 0; r < layout.rows; ++r)
            for (int c = 0; c < layout.columns; ++c)
                t += "\\node at " + Point(c + 0.5, r + 0.55) + " {" + CellValue(f, pages::CellRowValue(layout, r, c)) +
                     "};\n";
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const double inset = 0.07 + static_cast<double>(i % 4) * 0.055;
        for (const pages::KvLoop& loop : pages::CubeLoops(layout, loops[i]))
            t += LoopPath(layout, loop, inset, LoopColour(static_cast<int>(i)));
    }
    // The row values sit in the corners, where the loops run: written after
    // them on a light ground, as the window paints them, they stay readable.
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c)
            t += "\\node[anchor=north west, inner sep=1pt, font=\\tiny, text=gray, fill=white, fill opacity=0.75, "
                 "text opacity=1] at " +
                 Point(c + 0.03, r + 0.03) + " {" + std::to_string(pages::CellRowValue(layout, r, c)) + "};\n";
    t += "\\end{tikzpicture}\n";
    return t;
}

}  // namespace termwerk::exercise
