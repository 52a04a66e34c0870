#pragma once
// A worksheet as a LaTeX document: the exercises with their truth tables
// and empty KV maps, then the solution part with the loops of one minimal
// cover and the minimal form. Uses only packages of Debian's
// texlive-latex-base and texlive-pictures (article, inputenc, tikz), so
// `pdflatex` turns it into an A4 PDF without more.

#include <string>

#include "exercise/worksheet.hpp"

namespace termwerk::exercise {

std::string WorksheetLatex(const Worksheet& sheet);

}  // namespace termwerk::exercise
