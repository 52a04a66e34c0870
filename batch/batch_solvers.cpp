#include "batch/batch_solvers.hpp"

#include <cctype>

#include "exact/minimum.hpp"
#include "exact/text.hpp"
#include "minimise/table_result.hpp"

BatchSolver ExactBatchSolver()
{
    return [](const TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        ExactParams params;
        params.count_solutions = false;
        const ExactResult result = MinimiseExact(f, Form::Dnf, params);
        return BatchAnswer{result.terms, result.literals, CoverExpression(result.cover, f.n, Form::Dnf)};
    };
}

BatchSolver TableBatchSolver()
{
    return [](const TruthFunction& f) -> std::variant<BatchAnswer, std::string> {
        if (f.free.Any())
            return std::string("Freie Zeilen (-) sind nur mit --exact erlaubt.");
        std::string column;
        for (int row = 0; row < (1 << f.n); ++row)
            column += f.ones.Test(row) ? '1' : '0';
        const std::string dnf = MinimiseLikeTable(column).dnf;
        return AnswerFromExpression(dnf.empty() ? "0" : dnf);
    };
}

BatchAnswer AnswerFromExpression(const std::string& expression)
{
    BatchAnswer answer{0, 0, expression};
    if (expression == "0")
        return answer;
    answer.terms = 1;
    int depth = 0;
    for (const char c : expression) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == '+' && depth == 0)
            ++answer.terms;
        else if (std::isalpha(static_cast<unsigned char>(c)))
            ++answer.literals;
    }
    return answer;
}
