#pragma once
// One judgement of a cover a user gave against a function: for each term
// whether it is prime and, when not, the shorter term that shows it; whether
// it repeats an earlier term or the others make it needless; whether the
// cover equals the function, with the rows that differ; and whether it is no
// worse than the proved minimum. The command line's `--check`
// (exact/checker.hpp) and the exercise page's verdict (exercise/grading.hpp)
// are two ways to show it.

#include <optional>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/minimum.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact {

struct TermJudgement {
    std::optional<Cube> cube;  // none when the term's rows form no block (a drawn loop)
    RowSet off;                // its rows outside the on-set and the free rows
    // Inside: a block without off rows. Only such a term is judged further.
    bool Inside() const { return cube && off.None(); }
    // Inside and not prime: the cube without one literal (the first of A, B,
    // .. that can go) still inside.
    std::optional<Cube> wider;
    bool Prime() const { return Inside() && !wider; }
    int twin = -1;            // inside: the first earlier inside term with the same cube
    bool later_twin = false;  // inside: a later inside term has the same cube
    // Inside, no earlier twin, and the other inside terms (its twins left
    // out) take every on-set row it takes.
    bool redundant = false;
};

struct CoverJudgement {
    std::vector<TermJudgement> terms;  // in the order given
    RowSet uncovered;                  // on-set rows no term takes
    RowSet differ;                     // rows where cover and function differ (never a free row)
    bool Equal() const { return differ.None(); }
};

// `terms` are the rows each term takes, as cells on the map: for a KNF the
// rows where the clause is 0. Rows past 2^n are ignored.
CoverJudgement JudgeCover(const TruthFunction& f, Form form, const std::vector<RowSet>& terms);

namespace detail {

// The rows where an expression with 1-rows `value` and the function differ;
// free rows may take either value.
RowSet Differences(const TruthFunction& f, const RowSet& value);

}  // namespace detail

// A cover's size against the minimum: minimal when it has fewer terms, or
// as many and no more literals. Against an unproved minimum (the work limit
// came first) "minimal" means only "no worse than the best cover found".
struct Minimality {
    int terms = 0, literals = 0;
    int min_terms = 0, min_literals = 0;
    bool proved = true;
    bool minimal = false;
};
Minimality AgainstMinimum(int terms, int literals, const ExactResult& minimum);

}  // namespace termwerk::exact
