#pragma once
// A Berkeley PLA file as values: the functions of its outputs over up to
// eight inputs, with the names of inputs and outputs.
//
// The reading follows the two-level minimisers' convention:
//   .type f    '1' puts the product's rows in the on-set; the rest is 0.
//   .type fd   (the default) '1' on-set, '-' free rows; the rest is 0.
//   .type fr   '1' on-set, '0' off-set; rows named in neither are free.
//   .type fdr  '1' on-set, '0' off-set, '-' free; rows named in none are free.
// Any other output character of a product adds nothing ('~' always, '0'
// under f and fd, '-' under f and fr). A row named '-' is free even when
// another product names it 1 or 0: that is how a minimiser's own output
// lists its free rows next to a cover that may include them. A row named
// both 1 and 0 (fr, fdr) is an error.
//
// As Espresso reads them, '|' and blanks may stand anywhere in a product
// line, '2' stands for '-' in both parts, and in the output part '4' for
// '1' and '3' for '0'.
//
// What Termwerk does not read is kept, so that saving a file does not lose
// it: comment lines, directives it does not know (Espresso passes them on
// as well), blank lines before the products and whatever follows .e.

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"

namespace termwerk::pla {

enum class PlaType { F, Fd, Fr, Fdr };

// Where a kept line stood: before every directive the writer writes, after
// one of them, or among the products (which the writer writes anew, so
// those lines go after them).
enum class PlaAnchor { Start, I, O, Ilb, Ob, Type, P, Products };

struct PlaKeptLine {
    PlaAnchor after = PlaAnchor::Start;
    std::string text;  // the line as it was, without its line end

    bool operator==(const PlaKeptLine&) const = default;
};

struct PlaLayout {
    std::vector<PlaKeptLine> kept;  // by anchor, in the writer's order; in file order within one
    std::string tail;               // everything after the line .e, as it was

    bool operator==(const PlaLayout&) const = default;
};

inline constexpr int kPlaMaxOutputs = 256;

struct Pla {
    int inputs = 1;                         // 1 .. 8
    std::vector<std::string> input_names;   // one per input; A, B, .. when the file names none
    std::vector<std::string> output_names;  // one per output; Q (or Q1, Q2, ..) when it names none
    PlaType type = PlaType::Fd;
    std::vector<exact::TruthFunction> outputs;  // in file order, each with n = inputs
    PlaLayout layout;                           // the lines kept for writing the file again

    bool operator==(const Pla&) const = default;
};

// The default names: A .. H for the inputs; Q for a single output, Q1, Q2, ..
// for several.
std::vector<std::string> DefaultInputNames(int inputs);
std::vector<std::string> DefaultOutputNames(int outputs);

}  // namespace termwerk::pla
