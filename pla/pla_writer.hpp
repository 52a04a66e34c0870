#pragma once
// Writing covers as one PLA file that a two-level minimiser reads back.

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/row_set.hpp"
#include "pla/pla.hpp"

namespace termwerk::pla {

struct PlaCoverOutput {
    std::string name;
    std::vector<exact::Cube> cover;  // the products whose rows are 1
    exact::RowSet free;              // free rows, written as '-' lines
};

// `.type f` when no output has a free row, else `.type fd` with one '-' line
// per free row. A product that several outputs share is one line with a 1
// for each of them. input_names holds one name per input (1 .. 8). The
// lines of `layout` go back where they stood (pla/pla.hpp), so that reading
// the text gives the same layout again.
std::string WritePla(const std::vector<std::string>& input_names, const std::vector<PlaCoverOutput>& outputs,
                     const PlaLayout& layout = {});

}  // namespace termwerk::pla
