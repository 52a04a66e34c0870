#include "exact/branch_and_cut.hpp"

#include <CbcHeuristic.hpp>
#include <CbcHeuristicGreedy.hpp>
#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CglGomory.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <climits>
#include <memory>

#include "exact/coin_random.hpp"

namespace termwerk::exact::detail {

namespace {

// Seeds of CBC and its heuristics: any fixed value; 0 would read the clock.
constexpr int kSeed = 20261;
// CBC's code for "at the root, and in the tree while it finds cuts there".
constexpr int kRootAndWhileUseful = -1;

}  // namespace

// exact/branch_and_cut_stop.cpp: ends CBC's run at its next event once
// `stop` turns true.
CbcEventHandler* NewStopHandler(const std::atomic<bool>* stop);
void DeleteStopHandler(CbcEventHandler* handler);

BranchAndCut SolveByBranchAndCut(const CoveringProgram& program, const std::vector<int>& incumbent,
                                 std::int64_t node_limit, const std::atomic<bool>* stop)
{
    const auto lock = termwerk::exact::detail::LockCoin();
    BranchAndCut result;
    result.cover = incumbent;
    std::sort(result.cover.begin(), result.cover.end());
    const int n = program.columns;
    const bool fixed = program.exactly >= 0;
    const int m = static_cast<int>(program.rows.size()) + (fixed ? 1 : 0);
    if (n == 0 || program.rows.empty() || (stop != nullptr && stop->load()))
        return result;

    // Column-wise: per column the rows it covers, and the row that counts
    // the columns where their number is fixed.
    std::vector<std::vector<int>> rows_of(static_cast<std::size_t>(n));
    for (std::size_t r = 0; r < program.rows.size(); ++r)
        for (const int c : program.rows[r])
            rows_of[static_cast<std::size_t>(c)].push_back(static_cast<int>(r));
    std::vector<int> starts{0};
    std::vector<int> entries;
    std::vector<int> lengths;
    for (std::vector<int>& rows : rows_of) {
        if (fixed)
            rows.push_back(m - 1);
        entries.insert(entries.end(), rows.begin(), rows.end());
        starts.push_back(static_cast<int>(entries.size()));
        lengths.push_back(static_cast<int>(rows.size()));
    }
    const std::vector<double> ones(entries.size(), 1.0);
    const CoinPackedMatrix matrix(true, m, n, static_cast<CoinBigIndex>(entries.size()), ones.data(), entries.data(),
                                  starts.data(), lengths.data());
    // With the number of columns fixed, a cost common to every column is a
    // constant: taken off, the objective is the literals alone, and the
    // solver's tolerances, which are relative, stay fine.
    const std::int64_t common = fixed ? *std::min_element(program.cost.begin(), program.cost.end()) : 0;
    std::vector<double> cost;
    for (const std::int64_t c : program.cost)
        cost.push_back(static_cast<double>(c - common));
    const std::vector<double> lower(static_cast<std::size_t>(n), 0.0);
    const std::vector<double> upper(static_cast<std::size_t>(n), 1.0);
    std::vector<double> row_lower(static_cast<std::size_t>(m), 1.0);
    std::vector<double> row_upper(static_cast<std::size_t>(m), COIN_DBL_MAX);
    if (fixed)
        row_lower.back() = row_upper.back() = program.exactly;

    termwerk::exact::detail::ResetCoinRandom();
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.getModelPtr()->setLogLevel(0);
    solver.loadProblem(matrix, lower.data(), upper.data(), cost.data(), row_lower.data(), row_upper.data());
    for (const ValidInequality& cut : program.cuts)
        solver.addRow(static_cast<int>(cut.columns.size()), cut.columns.data(), cut.coefficients.data(), cut.at_least,
                      COIN_DBL_MAX);
    for (int c = 0; c < n; ++c)
        solver.setInteger(c);

    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.solver()->messageHandler()->setLogLevel(0);
    model.setNumberThreads(0);
    model.setRandomSeed(kSeed);
    model.setMaximumNodes(static_cast<int>(std::clamp<std::int64_t>(node_limit, 0, INT_MAX)));
    model.setMaximumSeconds(COIN_DBL_MAX);
    // Whole costs: a cheaper cover is cheaper by at least 1.
    model.setCutoffIncrement(0.999);
    if (stop != nullptr) {
        // The model keeps a copy of the handler.
        const std::unique_ptr<CbcEventHandler, void (*)(CbcEventHandler*)> handler(NewStopHandler(stop),
                                                                                   DeleteStopHandler);
        model.passInEventHandler(handler.get());
    }
    model.setNumberStrong(5);
    model.setNumberBeforeTrust(10);

    // Gomory's cuts alone: on 120 near-symmetric functions with free rows
    // the slowest took 0.29 s with them at the root and in the tree, 0.95 s
    // with them at the root only; probing was about as good (0.26 s), and
    // adding zero-half and clique cuts as well made calls slower. (The
    // zero-half separator would also draw from the C library's rand().)
    CglGomory gomory;
    gomory.setLimit(300);
    model.addCutGenerator(&gomory, kRootAndWhileUseful, "gomory");

    CbcRounding rounding(model);
    rounding.setSeed(kSeed);
    model.addHeuristic(&rounding);
    CbcHeuristicGreedyCover greedy(model);
    greedy.setSeed(kSeed);
    model.addHeuristic(&greedy);

    if (!result.cover.empty()) {
        std::vector<double> x(static_cast<std::size_t>(n), 0.0);
        double value = 0;
        for (const int c : result.cover) {
            x[static_cast<std::size_t>(c)] = 1.0;
            value += cost[static_cast<std::size_t>(c)];
        }
        model.setBestSolution(x.data(), n, value, true);
    }

    model.branchAndBound();
    result.nodes = std::max(1, model.getNodeCount());
    if (const double* best = model.bestSolution()) {
        std::vector<int> cover;
        for (int c = 0; c < n; ++c)
            if (best[c] > 0.5)
                cover.push_back(c);
        result.cover = std::move(cover);
    }
    result.proved = model.isProvenOptimal();
    return result;
}

}  // namespace termwerk::exact::detail
