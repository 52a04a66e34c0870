/*
 * Runs the batch runner on arbitrary input and checks its output against the input lines.
 * CheckBatchInput splits the data with Lines, checks that accepted columns read back, then calls
 * CheckRun once with the exact solver and once with the table solver. CheckRun relies on Lines
 * numbering the input as the runner does: it uses the number in each answer or error to find the
 * source line, and requires non-blank lines to be answered or reported. The summary is compared
 * last, once answers and errors have been counted.
 */
#include <map>
#include <sstream>

#include "batch/batch_line.hpp"
#include "batch/batch_runner.hpp"
#include "batch/batch_solvers.hpp"
#include "exact/expression.hpp"
#include "fuzz/oracle_support.hpp"

namespace termwerk::fuzz {

namespace {

// The input lines as the runner numbers them (std::getline), without a
// byte-order mark before the first, and none after the first line beyond
// the length limit: the run ends there.
std::vector<std::string> Lines(std::string_view data)
{
    std::vector<std::string> lines;
    std::istringstream in{std::string(data)};
    for (std::string line; std::getline(in, line);) {
        // `lines` is empty only before the first line, so the same bytes further down stay. They
        // go before the length is measured.
        if (lines.empty() && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        // The over-long line is stored before the loop ends, so CheckRun still expects an answer
        // or an error for it.
        lines.push_back(line);
        if (line.size() > batch::kBatchMaxLineLength)
            break;
    }
    return lines;
}

void CheckRun(const std::vector<std::string>& lines, std::string_view data, const batch::BatchSolver& solve, int jobs,
              bool exact)
{
    std::istringstream in{std::string(data)};
    std::ostringstream out, err;
    const batch::BatchSummary summary = batch::RunBatch(in, out, err, solve, {jobs, 3, ""});
    Require(OneLineEach(err.str()), "error lines not clean");

    std::map<int, int> errorLines;  // line number -> error lines about it
    std::istringstream errors(err.str());
    for (std::string line; std::getline(errors, line);) {
        Require(line.starts_with("Zeile "), "error line without its line number: " + line);
        // "Zeile " is six bytes long, and std::stoi stops at the first character after the digits.
        // Counting instead of marking lets the checks below insist on exactly one error per line.
        ++errorLines[std::stoi(line.substr(6))];
    }

    std::istringstream answers(out.str());
    int previous = 0;
    int answered = 0;
    for (std::string answer; std::getline(answers, answer); ++answered) {
        std::istringstream fields(answer);
        int number = 0, terms = -1, literals = -1;
        std::string expression;
        // One separator character is skipped after each number. The expression comes last and
        // takes the rest of the line, so spaces in it do no harm.
        fields >> number;
        fields.ignore(1);
        fields >> terms;
        fields.ignore(1);
        fields >> literals;
        fields.ignore(1);
        std::getline(fields, expression);
        // Numbers must rise strictly, which also rules out a second answer for a line. An
        // unreadable number becomes 0 and fails here, as `previous` starts at 0.
        Require(number > previous && number <= static_cast<int>(lines.size()), "answers out of order: " + answer);
        for (int skipped = previous + 1; skipped < number; ++skipped)
            Require(batch::IsBlankBatchLine(lines[static_cast<std::size_t>(skipped - 1)]) || errorLines[skipped] == 1,
                    "line " + std::to_string(skipped) + " neither answered nor reported");
        previous = number;

        const auto f = batch::ParseBatchLine(lines[static_cast<std::size_t>(number - 1)]);
        Require(std::holds_alternative<exact::TruthFunction>(f), "answer for a bad line");
        const exact::TruthFunction& function = std::get<exact::TruthFunction>(f);
        const batch::BatchAnswer counted = batch::AnswerFromExpression(expression);
        Require(terms == counted.terms && literals == counted.literals, "counts do not match: " + answer);
        const auto parsed = exact::ParseExpression(expression, function.n);
        Require(std::holds_alternative<exact::ParsedExpression>(parsed), "answer does not parse: " + answer);
        Require(EqualsFunction(std::get<exact::ParsedExpression>(parsed).value, function), "answer differs: " + answer);
        // One product per 1-row already gives a valid sum, so a minimum with three 1-rows needs at
        // most three terms. Only the exact solver is held to this.
        if (exact)
            Require(terms <= (function.ones.Count() == 0 ? 0 : function.ones.Count()), "more terms than 1-rows");
    }
    // The lines after the last answer; without any answer `previous` is still 0 and this covers
    // the whole input.
    for (int rest = previous + 1; rest <= static_cast<int>(lines.size()); ++rest)
        Require(batch::IsBlankBatchLine(lines[static_cast<std::size_t>(rest - 1)]) || errorLines[rest] == 1,
                "line " + std::to_string(rest) + " neither answered nor reported");
    Require(summary.functions == answered, "summary count of answers");
    int reported = 0;
    for (const auto& [line, count] : errorLines)
        reported += count;
    Require(summary.bad_lines == reported, "summary count of bad lines");
}

}  // namespace

void CheckBatchInput(std::string_view data)
{
    const std::vector<std::string> lines = Lines(data);
    // A line the reader accepts reads back as the same column.
    for (std::string line : lines) {
        const auto f = batch::ParseBatchLine(line);
        if (const auto* function = std::get_if<exact::TruthFunction>(&f)) {
            line.erase(0, line.find_first_not_of(" \t\r"));
            line.erase(line.find_last_not_of(" \t\r") + 1);
            Require(exact::ColumnText(*function) == line, "column does not read back: " + line);
        }
    }
    // The runner gets the raw data, not `lines`, so its own splitting is tested too. With two jobs
    // the answers must still come in input order.
    CheckRun(lines, data, batch::ExactBatchSolver(), 2, true);
    CheckRun(lines, data, batch::TableBatchSolver(), 1, false);
}

}  // namespace termwerk::fuzz
