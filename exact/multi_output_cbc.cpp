#include "exact/multi_output_cbc.hpp"

#include <Cbc_C_Interface.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>

namespace termwerk::exact::detail {

namespace {

// Any fixed value: CBC reads the clock for a seed of 0 or less.
constexpr const char* kSeed = "20261";

struct DeleteModel {
    void operator()(Cbc_Model* model) const { Cbc_deleteModel(model); }
};

}  // namespace

CbcCover SolveCoverWithCbc(const std::vector<std::vector<int>>& column_rows, const std::vector<std::int64_t>& cost,
                           int rows, const std::vector<int>& incumbent, std::int64_t node_limit)
{
    CbcCover result;
    result.cover = incumbent;
    std::sort(result.cover.begin(), result.cover.end());
    const int n = static_cast<int>(column_rows.size());
    if (n == 0 || rows == 0)
        return result;

    std::vector<CoinBigIndex> starts{0};
    std::vector<int> entries;
    for (const std::vector<int>& covered : column_rows) {
        entries.insert(entries.end(), covered.begin(), covered.end());
        starts.push_back(static_cast<CoinBigIndex>(entries.size()));
    }
    const std::vector<double> ones(entries.size(), 1.0);
    const std::vector<double> lower(static_cast<std::size_t>(n), 0.0);
    const std::vector<double> upper(static_cast<std::size_t>(n), 1.0);
    std::vector<double> objective;
    for (const std::int64_t c : cost)
        objective.push_back(static_cast<double>(c));
    const std::vector<double> row_lower(static_cast<std::size_t>(rows), 1.0);
    const std::vector<double> row_upper(static_cast<std::size_t>(rows), std::numeric_limits<double>::infinity());

    const std::unique_ptr<Cbc_Model, DeleteModel> model(Cbc_newModel());
    Cbc_loadProblem(model.get(), n, rows, starts.data(), entries.data(), ones.data(), lower.data(), upper.data(),
                    objective.data(), row_lower.data(), row_upper.data());
    for (int c = 0; c < n; ++c)
        Cbc_setInteger(model.get(), c);
    Cbc_setLogLevel(model.get(), 0);
    Cbc_setParameter(model.get(), "threads", "0");
    Cbc_setParameter(model.get(), "randomSeed", kSeed);
    Cbc_setParameter(model.get(), "randomCbcSeed", kSeed);
    Cbc_setMaximumNodes(model.get(), static_cast<int>(std::clamp<std::int64_t>(node_limit, 1, INT_MAX)));
    // Whole costs: a cover within less than 1 of the bound is the cheapest.
    Cbc_setAllowableGap(model.get(), 0.5);
    if (!result.cover.empty()) {
        const std::vector<double> values(result.cover.size(), 1.0);
        Cbc_setMIPStartI(model.get(), static_cast<int>(result.cover.size()), result.cover.data(), values.data());
    }
    Cbc_solve(model.get());
    result.nodes = Cbc_getNodeCount(model.get());
    result.proved = Cbc_isProvenOptimal(model.get()) != 0;
    if (const double* best = Cbc_bestSolution(model.get())) {
        std::vector<int> cover;
        for (int c = 0; c < n; ++c)
            if (best[c] > 0.5)
                cover.push_back(c);
        result.cover = std::move(cover);
    }
    return result;
}

}  // namespace termwerk::exact::detail
