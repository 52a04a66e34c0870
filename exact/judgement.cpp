/*
 * Judges a given cover in two passes. The first looks at each term alone: whether its rows form a
 * cube, stay inside the allowed rows and still do so with one literal fewer. The second compares
 * the terms with one another, so it needs the first pass finished. The size comparison with a
 * minimum is separate and takes only counts.
 */
#include "exact/judgement.hpp"

namespace termwerk::exact {

namespace {

// The first variable (A first) whose literal the cube can drop and still
// take only allowed rows.
std::optional<Cube> Wider(const Cube& cube, int n, const RowSet& allowed)
{
    for (int k = 0; k < n; ++k) {
        // A is the highest bit: for n = 4, k = 0 gives 8 and k = 3 gives 1.
        const auto bit = static_cast<std::uint8_t>(1 << (n - 1 - k));
        if ((cube.care & bit) == 0)
            continue;
        const Cube wider{static_cast<std::uint8_t>(cube.care & ~bit), static_cast<std::uint8_t>(cube.value & ~bit)};
        // One literal at a time is enough: a larger allowed cube around this one would also
        // contain a cube with just one literal dropped.
        if (wider.Rows(n).SubsetOf(allowed))
            return wider;
    }
    return std::nullopt;
}

}  // namespace

namespace detail {

RowSet Differences(const TruthFunction& f, const RowSet& value) { return (value ^ f.ones) - f.free; }

}  // namespace detail

CoverJudgement JudgeCover(const TruthFunction& f, Form form, const std::vector<RowSet>& terms)
{
    const int n = f.n;
    const RowSet all = RowSet::All(n);
    const RowSet on = f.OnSet(form);
    const RowSet allowed = on | f.free;
    CoverJudgement judgement;
    RowSet taken;
    for (const RowSet& term : terms) {
        const RowSet cells = term & all;
        // Terms that fail the checks below count here too, so `uncovered` and `differ` describe
        // the whole cover as given.
        taken |= cells;
        TermJudgement t;
        t.cube = BlockCube(n, cells);
        if (t.cube) {
            t.off = cells - allowed;
            if (t.off.None())
                t.wider = Wider(*t.cube, n, allowed);
        }
        judgement.terms.push_back(t);
    }
    const std::size_t count = judgement.terms.size();
    for (std::size_t i = 0; i < count; ++i) {
        TermJudgement& t = judgement.terms[i];
        if (!t.Inside())
            continue;
        RowSet others;
        for (std::size_t k = 0; k < count; ++k) {
            const TermJudgement& other = judgement.terms[k];
            if (k == i || !other.Inside())
                continue;
            if (*other.cube == *t.cube) {
                if (k < i && t.twin < 0)
                    t.twin = static_cast<int>(k);
                t.later_twin = t.later_twin || k > i;
                continue;
            }
            others |= other.cube->Rows(n);
        }
        // Each term is tested with all others kept, so several can be redundant at once without
        // being removable together. A term taking only free rows passes trivially.
        t.redundant = t.twin < 0 && (t.cube->Rows(n) & on).SubsetOf(others);
    }
    judgement.uncovered = on - taken;
    // The cover's 1-rows: the rows its products take, or those its clauses
    // leave.
    judgement.differ = detail::Differences(f, form == Form::Dnf ? taken : all - taken);
    return judgement;
}

Minimality AgainstMinimum(int terms, int literals, const ExactResult& minimum)
{
    Minimality m;
    m.terms = terms;
    m.literals = literals;
    m.min_terms = minimum.terms;
    m.min_literals = minimum.literals;
    m.proved = minimum.proved;
    m.minimal = terms < minimum.terms || (terms == minimum.terms && literals <= minimum.literals);
    return m;
}

}  // namespace termwerk::exact
