#include "batch/batch_solvers.hpp"

#include <stdexcept>

#include "exact/expression.hpp"
#include "exact/minimum.hpp"
#include "exact/text.hpp"
#include "minimise/table_result.hpp"

BatchSolver ExactBatchSolver()
{
    return [](const TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        ExactParams params;
        params.count_solutions = false;
        params.record_steps = false;
        const ExactResult result = MinimiseExact(f, Form::Dnf, params);
        return BatchAnswer{result.terms, result.literals, CoverExpression(result.cover, f.n, Form::Dnf), result.proved};
    };
}

BatchSolver TableBatchSolver()
{
    return [](const TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        if (f.free.Any())
            return std::string("Freie Zeilen (-) sind nur mit --exact erlaubt.");
        const auto dnf = MinimiseLikeTable(f).dnf;
        if (!dnf)
            return BatchAnswer{0, 0, "0"};
        int literals = 0;
        for (const Cube& cube : dnf->cubes)
            literals += cube.Literals();
        return BatchAnswer{static_cast<int>(dnf->cubes.size()), literals, dnf->expression};
    };
}

BatchAnswer AnswerFromExpression(const std::string& expression)
{
    // The counts do not depend on n, so every variable may occur.
    const auto cover = ReadCover(expression, kExactMaxVariables, Form::Dnf);
    if (!cover)
        throw std::invalid_argument("not a sum of products: " + expression);
    return BatchAnswer{static_cast<int>(cover->terms.size()), cover->literals, expression};
}
