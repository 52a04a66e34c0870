/*
 * Wraps the exact and the table minimiser as callables from one function to counts and expression,
 * and separately recounts an expression from its text. Both lambdas capture nothing and build
 * parameters and results per call, so RunBatch's threads can share one solver.
 */
#include "batch/batch_solvers.hpp"

#include <stdexcept>

#include "exact/expression.hpp"
#include "exact/minimum.hpp"
#include "exact/text.hpp"
#include "minimise/table_result.hpp"

namespace termwerk::batch {

BatchSolver ExactBatchSolver()
{
    return [](const exact::TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        exact::ExactParams params;
        params.count_solutions = false;
        params.record_steps = false;
        const exact::ExactResult result = exact::MinimiseExact(f, exact::Form::Dnf, params);
        return BatchAnswer{result.terms, result.literals, exact::CoverExpression(result.cover, f.n, exact::Form::Dnf),
                           result.proved};
    };
}

BatchSolver TableBatchSolver()
{
    return [](const exact::TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        // Tested before minimising; RunBatch prints the returned string as a bad line and carries
        // on.
        if (f.free.Any())
            return std::string("Freie Zeilen (-) sind nur mit --exact erlaubt.");
        const auto dnf = minimise::MinimiseLikeTable(f).dnf;
        if (!dnf)
            return BatchAnswer{0, 0, "0"};
        int literals = 0;
        for (const exact::Cube& cube : dnf->cubes)
            literals += cube.Literals();
        // The proved field keeps its default, true, so RunBatch adds no fifth column to table
        // answers.
        return BatchAnswer{static_cast<int>(dnf->cubes.size()), literals, dnf->expression};
    };
}

BatchAnswer AnswerFromExpression(const std::string& expression)
{
    // The counts do not depend on n, so every variable may occur.
    const auto cover = exact::ReadCover(expression, exact::kExactMaxVariables, exact::Form::Dnf);
    if (!cover)
        throw std::invalid_argument("not a sum of products: " + expression);
    return BatchAnswer{static_cast<int>(cover->terms.size()), cover->literals, expression};
}

}  // namespace termwerk::batch
