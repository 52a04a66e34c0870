#pragma once
// The two answers a batch line can get: the proved minimum, or the result of
// the table page's report.

#include "batch/batch_runner.hpp"

namespace termwerk::batch {

// The minimal DNF (exact/minimum.hpp), without counting solutions; an answer
// the work limit left unproved says so. Keeps no state: safe on any number of
// threads.
BatchSolver ExactBatchSolver();

// The report's minimised DNF (minimise/table_result.hpp). Each run keeps its
// state to itself: safe on any number of threads. A function with free rows
// is an error: the table has none.
BatchSolver TableBatchSolver();

// Terms and literals of an expression written like the report's last line,
// read from its text (the batch oracle's independent count):
// "(a*b)+C" has 2 terms and 3 literals; "1" has one term, "0" none. Throws
// std::invalid_argument for anything that is not a sum of products.
BatchAnswer AnswerFromExpression(const std::string& expression);

}  // namespace termwerk::batch
