#include "exact/lagrange.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace termwerk::exact::detail {

namespace {

// Costs are whole numbers, so a bound of 4.0001 means 5; the margin absorbs
// rounding in the sums.
constexpr double kSlack = 1e-6;

std::int64_t Ceil(double x) { return static_cast<std::int64_t>(std::ceil(x - kSlack)); }

}  // namespace

LagrangeResult LagrangeBound(const CoverProblem& problem, const Chart& chart, int columns, std::int64_t limit,
                             RowPrices& prices, int rounds)
{
    LagrangeResult result;
    // The open rows renumbered 0 .. m-1, and each useful column as a list of them.
    OpenMatrix matrix = OpenMatrixOf(problem, chart);
    const std::vector<int>& rows = matrix.rows;
    const std::vector<int>& ids = matrix.ids;
    const std::vector<int>& begin = matrix.begin;
    const std::vector<int>& members = matrix.members;
    std::vector<double>& cost = matrix.cost;
    const int m = static_cast<int>(rows.size());
    const int n = static_cast<int>(ids.size());
    if (m == 0 || n == 0 || (columns >= 0 && columns > n)) {
        result.bound = m == 0 ? 0 : std::numeric_limits<std::int64_t>::max() / 4;
        return result;
    }
    // With a fixed number of columns a common part of every cost is paid
    // that many times whatever the choice; taking it out keeps the prices small.
    double base = 0;
    if (columns >= 0) {
        base = *std::min_element(cost.begin(), cost.end());
        for (double& c : cost)
            c -= base;
    }
    const double fixed = columns >= 0 ? base * columns : 0.0;
    // Without a fixed number, a cover under `limit` still has at most this
    // many columns; the relaxation may take no more (with every column
    // costing 1 this is what makes the bound count terms, not fractions).
    int cap = n;
    if (columns < 0) {
        const double cheapest = *std::min_element(cost.begin(), cost.end());
        if (cheapest > 0)
            cap = static_cast<int>(std::clamp<double>(std::floor(static_cast<double>(limit - 1) / cheapest), 0.0, n));
    }
    const double target = static_cast<double>(limit) - fixed;

    std::vector<double> u(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i)
        u[static_cast<std::size_t>(i)] = prices[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)])];
    if (std::any_of(u.begin(), u.end(), [](double x) { return x < 0; })) {
        std::vector<double> start(static_cast<std::size_t>(m), std::numeric_limits<double>::max());
        for (int j = 0; j < n; ++j) {
            const int size = begin[static_cast<std::size_t>(j) + 1] - begin[static_cast<std::size_t>(j)];
            for (int k = begin[static_cast<std::size_t>(j)]; k < begin[static_cast<std::size_t>(j) + 1]; ++k) {
                double& s = start[static_cast<std::size_t>(members[static_cast<std::size_t>(k)])];
                s = std::min(s, cost[static_cast<std::size_t>(j)] / size);
            }
        }
        for (int i = 0; i < m; ++i)
            if (u[static_cast<std::size_t>(i)] < 0)
                u[static_cast<std::size_t>(i)] = start[static_cast<std::size_t>(i)];
    }

    std::vector<double> rc(static_cast<std::size_t>(n));
    std::vector<int> order(static_cast<std::size_t>(n));
    std::vector<char> taken(static_cast<std::size_t>(n));
    std::vector<double> g(static_cast<std::size_t>(m));
    // L(u) and, in rc/taken, the columns the relaxation takes.
    const auto evaluate = [&](const std::vector<double>& price) {
        double value = std::accumulate(price.begin(), price.end(), 0.0);
        for (int j = 0; j < n; ++j) {
            double r = cost[static_cast<std::size_t>(j)];
            for (int k = begin[static_cast<std::size_t>(j)]; k < begin[static_cast<std::size_t>(j) + 1]; ++k)
                r -= price[static_cast<std::size_t>(members[static_cast<std::size_t>(k)])];
            rc[static_cast<std::size_t>(j)] = r;
        }
        std::fill(taken.begin(), taken.end(), 0);
        if (columns >= 0) {
            std::iota(order.begin(), order.end(), 0);
            std::nth_element(order.begin(), order.begin() + columns, order.end(), [&](int a, int b) {
                return rc[static_cast<std::size_t>(a)] < rc[static_cast<std::size_t>(b)];
            });
            for (int k = 0; k < columns; ++k) {
                taken[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = 1;
                value += rc[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
            }
        } else {
            int negative = 0;
            for (int j = 0; j < n; ++j)
                if (rc[static_cast<std::size_t>(j)] < 0)
                    order[static_cast<std::size_t>(negative++)] = j;
            const int take = std::min(negative, cap);
            std::nth_element(order.begin(), order.begin() + take, order.begin() + negative, [&](int a, int b) {
                return rc[static_cast<std::size_t>(a)] < rc[static_cast<std::size_t>(b)];
            });
            for (int k = 0; k < take; ++k) {
                taken[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = 1;
                value += rc[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
            }
        }
        return value;
    };

    std::vector<double> best = u;
    double bestValue = -std::numeric_limits<double>::max();
    double step = 1.0;
    int still = 0;
    // Halve the step after this many rounds without a better bound; a long
    // run (the root) can afford to be patient.
    const int patience = rounds >= 100 ? 30 : 8;
    for (int round = 0; round < rounds; ++round) {
        const double value = evaluate(u);
        if (value > bestValue + kSlack) {
            bestValue = value;
            best = u;
            still = 0;
        } else if (++still >= patience) {
            step /= 2;
            still = 0;
        }
        if (Ceil(bestValue + fixed) >= limit)
            break;
        std::fill(g.begin(), g.end(), 1.0);
        for (int j = 0; j < n; ++j)
            if (taken[static_cast<std::size_t>(j)])
                for (int k = begin[static_cast<std::size_t>(j)]; k < begin[static_cast<std::size_t>(j) + 1]; ++k)
                    g[static_cast<std::size_t>(members[static_cast<std::size_t>(k)])] -= 1.0;
        double norm = 0;
        for (int i = 0; i < m; ++i) {
            if (u[static_cast<std::size_t>(i)] <= 0 && g[static_cast<std::size_t>(i)] < 0)
                g[static_cast<std::size_t>(i)] = 0;
            norm += g[static_cast<std::size_t>(i)] * g[static_cast<std::size_t>(i)];
        }
        if (norm == 0)
            break;  // the relaxation's choice covers every row exactly: no better prices
        const double move = step * std::max(target - value, 1.0) / norm;
        for (int i = 0; i < m; ++i)
            u[static_cast<std::size_t>(i)] =
                std::max(0.0, u[static_cast<std::size_t>(i)] + move * g[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < m; ++i)
        prices[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)])] = best[static_cast<std::size_t>(i)];
    result.bound = std::max<std::int64_t>(0, Ceil(bestValue + fixed));
    if (result.bound >= limit)
        return result;

    // Reduced-cost fixing at the best prices.
    const double value = evaluate(best);
    const int takenCount = static_cast<int>(std::count(taken.begin(), taken.end(), 1));
    const bool full = columns < 0 && takenCount == cap;
    double lastIn = -std::numeric_limits<double>::max();   // dearest taken
    double firstOut = std::numeric_limits<double>::max();  // cheapest not taken
    for (int j = 0; j < n; ++j) {
        if (taken[static_cast<std::size_t>(j)])
            lastIn = std::max(lastIn, rc[static_cast<std::size_t>(j)]);
        else
            firstOut = std::min(firstOut, rc[static_cast<std::size_t>(j)]);
    }
    for (int j = 0; j < n; ++j) {
        const double r = rc[static_cast<std::size_t>(j)];
        if (!taken[static_cast<std::size_t>(j)]) {
            // Taking j: in place of the dearest taken one, or on top.
            const double with = value + fixed + (columns >= 0 || full ? r - lastIn : r);
            if (Ceil(with) >= limit)
                result.close.push_back(ids[static_cast<std::size_t>(j)]);
        } else {
            // Leaving j out: another one in its place, or nothing.
            const bool irreplaceable = columns >= 0 && firstOut == std::numeric_limits<double>::max();
            const bool replaced = (columns >= 0 && !irreplaceable) || (full && firstOut < 0);
            const double instead = replaced ? firstOut : 0.0;
            const double without = value + fixed - r + instead;
            if (irreplaceable || Ceil(without) >= limit)
                result.force.push_back(ids[static_cast<std::size_t>(j)]);
        }
    }
    return result;
}

}  // namespace termwerk::exact::detail
