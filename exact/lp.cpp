#include "exact/lp.hpp"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

#include "exact/coin_random.hpp"

namespace termwerk::exact::detail {

namespace {

// A column at 1 - kWhole or above counts as taken, at kWhole or below as not.
constexpr double kWhole = 1e-6;
// Between the solves of one relaxation only bounds change: CLP may keep its
// work areas (1) and the last factorisation (2) instead of allocating and
// factorising anew each time, which was half the time of a count.
constexpr int kKeepFactorisation = 1 | 2;

}  // namespace

// The solver's tolerances are relative, so is the margin: an optimum of
// 233 810 may come back as 233 810.00001 and must not become 233 811.
std::int64_t LpCeil(double value)
{
    return static_cast<std::int64_t>(std::ceil(value - 1e-7 * std::max(1.0, std::abs(value))));
}

CoverLp::CoverLp(const CoverProblem& problem, const Chart& chart, int columns)
    : problem_(problem), lock_(termwerk::exact::detail::LockCoin()), model_(std::make_unique<ClpSimplex>())
{
    OpenMatrix open = OpenMatrixOf(problem, chart);
    rows_ = std::move(open.rows);
    ids_ = std::move(open.ids);
    std::vector<double>& cost = open.cost;
    // With a fixed number of columns each column also has an entry in one
    // more row, the row that counts them.
    const bool fixed = columns >= 0;
    std::vector<int> starts{0};
    std::vector<int> entries;
    for (std::size_t j = 0; j + 1 < open.begin.size(); ++j) {
        entries.insert(entries.end(), open.members.begin() + open.begin[j], open.members.begin() + open.begin[j + 1]);
        if (fixed)
            entries.push_back(static_cast<int>(rows_.size()));
        starts.push_back(static_cast<int>(entries.size()));
    }
    const int m = static_cast<int>(rows_.size()) + (fixed ? 1 : 0);
    const int n = static_cast<int>(ids_.size());
    if (rows_.empty() || n == 0)
        return;
    const std::vector<double> ones(entries.size(), 1.0);
    std::vector<int> lengths(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        lengths[static_cast<std::size_t>(j)] =
            starts[static_cast<std::size_t>(j) + 1] - starts[static_cast<std::size_t>(j)];
    const CoinPackedMatrix matrix(true, m, n, static_cast<CoinBigIndex>(entries.size()), ones.data(), entries.data(),
                                  starts.data(), lengths.data());
    const std::vector<double> lower(static_cast<std::size_t>(n), 0.0);
    const std::vector<double> upper(static_cast<std::size_t>(n), 1.0);
    std::vector<double> rowLower(static_cast<std::size_t>(m), 1.0);
    std::vector<double> rowUpper(static_cast<std::size_t>(m), COIN_DBL_MAX);
    if (fixed)
        rowLower.back() = rowUpper.back() = columns;

    model_->setLogLevel(0);
    model_->loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(), rowUpper.data());
    // From scratch the primal simplex is about twice as fast as the dual on
    // these charts (measured); after bounds change, the dual.
    model_->primal();
    ++solves_;
    solved_ = model_->isProvenOptimal();
    if (solved_)
        value_ = model_->objectiveValue();
}

CoverLp::~CoverLp() = default;

RowPrices CoverLp::Prices() const
{
    RowPrices prices;
    prices.fill(-1.0);
    if (!solved_)
        return prices;
    const double* duals = model_->dualRowSolution();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        prices[static_cast<std::size_t>(rows_[i])] = std::max(0.0, duals[i]);
    return prices;
}

std::vector<int> CoverLp::Dive(int limit)
{
    std::vector<int> cover;
    if (!solved_)
        return cover;
    const int n = static_cast<int>(ids_.size());
    for (int dive = 0; dive <= limit; ++dive) {
        const double* x = model_->primalColumnSolution();
        int pick = -1;
        for (int j = 0; j < n; ++j) {
            const double v = x[j];
            if (v <= kWhole || v >= 1 - kWhole)
                continue;
            if (pick < 0 || v > x[pick])
                pick = j;
        }
        if (pick < 0) {
            for (int j = 0; j < n; ++j)
                if (x[j] >= 1 - kWhole)
                    cover.push_back(ids_[static_cast<std::size_t>(j)]);
            break;
        }
        if (dive == limit)
            break;
        model_->setColumnLower(pick, 1.0);
        model_->dual(0, kKeepFactorisation);
        ++solves_;
        if (!model_->isProvenOptimal())
            break;
    }
    return cover;
}

bool CoverLp::SolveNode(const Chart& node, bool& failed)
{
    failed = false;
    if (!solved_) {
        failed = true;
        return false;
    }
    const int n = static_cast<int>(ids_.size());
    std::vector<int> chosen(problem_.columns.size(), 0);
    for (const int c : node.chosen)
        chosen[static_cast<std::size_t>(c)] = 1;
    for (int j = 0; j < n; ++j) {
        const int c = ids_[static_cast<std::size_t>(j)];
        if (chosen[static_cast<std::size_t>(c)])
            model_->setColumnBounds(j, 1.0, 1.0);
        else if (node.IsOpen(c))
            model_->setColumnBounds(j, 0.0, 1.0);
        else
            model_->setColumnBounds(j, 0.0, 0.0);
    }
    model_->dual(0, kKeepFactorisation);
    ++solves_;
    if (model_->isProvenOptimal()) {
        value_ = model_->objectiveValue();
        return true;
    }
    if (!model_->isProvenPrimalInfeasible())
        failed = true;
    return false;
}

void CoverLp::Fixing(const Chart& node, std::int64_t limit, std::vector<int>& close, std::vector<int>& force) const
{
    const double* x = model_->primalColumnSolution();
    const double* dj = model_->dualColumnSolution();
    const int n = static_cast<int>(ids_.size());
    for (int j = 0; j < n; ++j) {
        const int c = ids_[static_cast<std::size_t>(j)];
        if (!node.IsOpen(c))
            continue;
        // Moving a column off its bound costs at least its reduced cost.
        if (x[j] <= kWhole && LpCeil(value_ + dj[j]) >= limit)
            close.push_back(c);
        else if (x[j] >= 1 - kWhole && LpCeil(value_ - dj[j]) >= limit)
            force.push_back(c);
    }
}

}  // namespace termwerk::exact::detail
