#pragma once
// Grading a learner's answer to a KV-map exercise against the proved
// minimum: a set of loops drawn on the map, or a typed expression whose
// terms are read as loops. Every mistake is one finding with the cells it
// concerns (to mark on the map) and one German sentence.

#include <string>
#include <string_view>
#include <vector>

#include "exact/function.hpp"
#include "exact/minimum.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exercise {

enum class FindingKind {
    NotABlock,         // a loop is not a block of 1, 2, 4, .. adjacent cells
    TakesOffCell,      // a loop takes a 0-cell (a 1-cell for the KNF)
    NotPrime,          // a loop could be doubled: no Primimplikant
    Redundant,         // a loop the others already cover, or drawn twice
    Uncovered,         // 1-cells (0-cells for the KNF) no loop covers
    MissingEssential,  // a Kernprimimplikant no loop stands for
    NotMinimal,        // a correct cover with more terms or literals than the minimum
    Minimal,           // a correct minimal cover: the answer is right
    BadText,           // a typed answer that cannot be read
    WrongForm,         // a typed answer that is no DNF (KNF) at all
};

struct Finding {
    FindingKind kind = FindingKind::Minimal;
    int loop = -1;        // index of the loop (or typed term) concerned, -1 for none
    exact::RowSet cells;  // the cells to mark: the wrong, missing or doubling cells
    std::string sentence;
};

struct Grade {
    std::vector<Finding> findings;  // loop by loop, then the cover as a whole
    bool cover = false;             // the loops are blocks that form a correct cover
    bool minimal = false;           // ... with the minimum's terms and literals
};

// The loops as the sets of cells drawn. `minimum` is MinimiseExact(f, form)
// (its primes and counts are used).
Grade GradeLoops(const exact::TruthFunction& f, exact::Form form, const std::vector<exact::RowSet>& loops,
                 const exact::ExactResult& minimum);

// A typed answer: each product (each clause of a KNF) counts as a loop and
// is named by its text ("Term 2 (a*B)").
Grade GradeExpression(const exact::TruthFunction& f, exact::Form form, std::string_view text,
                      const exact::ExactResult& minimum);

namespace detail {

// The Kernprimimplikanten: the primes that alone cover some cell of the
// on-set, with one such cell each.
struct EssentialPrime {
    exact::Cube cube;
    int row = -1;
};
std::vector<EssentialPrime> EssentialPrimes(const exact::TruthFunction& f, exact::Form form,
                                            const exact::ExactResult& minimum);

}  // namespace detail

}  // namespace termwerk::exercise
