#pragma once
// A KV map as a TikZ picture, for LaTeX documents: the grid with the Gray
// codes and variable names of its axes, the cells' values (or none, for an
// exercise to fill in), the row value small in each cell's corner, and a
// loop round each block of a cover, open at the map's edge where the block
// goes on at the other side, as the KV page draws them. Needs only the
// tikz package (Debian's texlive-pictures).

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"

namespace termwerk::exercise {

struct TikzMapStyle {
    bool values = true;   // write 1, 0 and – into the cells
    double cellCm = 0.8;  // side of a cell
};

// One tikzpicture environment, ending in a line break; its top edge stands
// on the text line, so that it sits beside a table aligned at the top.
std::string KvTikzPicture(const exact::TruthFunction& f, const std::vector<exact::Cube>& loops,
                          const TikzMapStyle& style = {});

}  // namespace termwerk::exercise
