#pragma once
// What the KV page draws for a function: the proved minimal cover (any of
// its minimal solutions) or the cover the table page's report gives, for the
// DNF or the KNF, with the counts and the comparison of the two. Computed
// as asked and kept until the function changes. No Qt.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/hazard.hpp"
#include "exact/minimum.hpp"
#include "pages/window_minimum.hpp"

namespace termwerk::pages {

// HazardFree: the minimal cover without static hazards (exact/hazard.hpp).
enum class KvSource { Minimum, Table, HazardFree };

struct KvShownCover {
    std::vector<exact::Cube> cubes;      // in the order the expression writes them
    std::vector<std::string> termTexts;  // each term as the expression writes it: "(a*B)", "C"
    std::string expression;              // "Q = ...", empty when the table writes none
    int terms = 0;
    int literals = 0;
    bool proved = false;  // Minimum: proved minimal
    int solution = 0;     // Minimum: index of the shown solution
    // Minimum: the minimal solutions found, 0 while they are not yet
    // searched; a lower bound when not `allSolutions`.
    int solutionCount = 0;
    bool allSolutions = false;
    // Per cube: HazardFree, a term the plain minimum (its first solution)
    // does not hold, one added to hold a neighbouring pair.
    std::vector<bool> consensus;
    // HazardFree: the static hazards of the plain minimum (its first
    // solution), which the consensus terms close.
    std::vector<exact::Hazard> hazards;
};

// The table's report gives this many terms and literals, or nothing.
struct KvTableCover {
    bool written = false;
    std::string expression;  // without "Q = "
    std::vector<exact::Cube> cubes;
    std::vector<std::string> termTexts;
    int literals = 0;
};

// The operands of an expression at its top level, split at `separator`
// ('+' for a sum, '*' for a product): "(a*b)+C" gives "(a*b)" and "C".
std::vector<std::string> TopLevelOperands(const std::string& expression, char separator);

// Enumerating every minimal cover can take far longer than finding one (by
// orders of magnitude at eight variables, see docs/benchmarks.md), so the
// minimum is computed without counting, and the solutions are searched
// separately (SearchSolutions, on any thread) and handed in when found.
class KvCovers {
public:
    // Where the minimum of a form comes from: the window computes it once
    // for all its pages.
    using MinimumSource = pages::MinimumSource;
    KvCovers(const exact::TruthFunction& f, MinimumSource minimum);

    const exact::TruthFunction& Function() const { return function_; }

    const exact::ExactResult& Minimum(exact::Form form);
    const exact::ExactResult& HazardFree(exact::Form form);
    const KvTableCover& Table(exact::Form form);
    // The shown cover; `solution` is taken modulo the number of solutions.
    KvShownCover Shown(exact::Form form, KvSource source, int solution = 0);

    bool SolutionsKnown(exact::Form form) const { return solutions_[form == exact::Form::Dnf ? 0 : 1].has_value(); }
    void SetSolutions(exact::Form form, std::vector<std::vector<exact::Cube>> solutions, bool all);

    // The hazard-free cover of a function of seven or eight variables can
    // take a second (exact/hazard.hpp), so the page computes it on a worker
    // thread (ComputeHazardFree) and hands it in; until then it shows the
    // plain minimum with its hazards (PendingHazardFree).
    bool HazardFreeKnown(exact::Form form) const { return hazardFree_[form == exact::Form::Dnf ? 0 : 1].has_value(); }
    void SetHazardFree(exact::Form form, exact::ExactResult result);
    KvShownCover PendingHazardFree(exact::Form form);

private:
    exact::TruthFunction function_;
    MinimumSource source_;
    std::shared_ptr<const exact::ExactResult> minimum_[2];
    std::optional<exact::ExactResult> hazardFree_[2];
    std::optional<std::vector<std::vector<exact::Cube>>> solutions_[2];
    bool allSolutions_[2] = {false, false};
    std::optional<KvTableCover> table_[2];
};

struct FoundSolutions {
    std::vector<std::vector<exact::Cube>> covers;
    bool all = false;  // every minimal cover is in `covers`
};
// Every minimal cover of a solved minimum, up to `limit`, searched for at
// most `work_limit` nodes. Pure: safe on a worker thread with its own copy of `minimum`.
FoundSolutions SearchSolutions(const exact::ExactResult& minimum, int limit = 1000,
                               std::int64_t work_limit = exact::kDefaultWorkLimit);

// The hazard-free cover as the page shows it: no count, no steps. Pure:
// safe on a worker thread; `stop`, when given and set, ends a long search
// early with an unproved cover, for a page that will not show it.
exact::ExactResult ComputeHazardFree(const exact::TruthFunction& f, exact::Form form,
                                     const std::atomic<bool>* stop = nullptr);
// Up to six variables the hazard-free chart has at most 192 rows and is
// solved at once; above, it may take seconds.
bool HazardFreeTakesLong(const exact::TruthFunction& f);

// "Die Tabelle liefert 7 Terme, das Minimum hat 6." and its variants; for
// a column the table writes no expression of, why not.
std::string ComparisonLine(const exact::TruthFunction& f, const KvTableCover& table, const exact::ExactResult& minimum,
                           exact::Form form);

}  // namespace termwerk::pages
