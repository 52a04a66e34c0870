#pragma once
// Everything one run of the table's minimiser writes while it works: the
// expression being reduced and the merge pass's tables. A run makes its own
// and drops it at the end, so runs on different threads or windows share
// nothing.

#include <string>

#include "engine/merge_pass.hpp"

namespace termwerk::minimise {

struct ReportRun {
    std::string ExprBuffer;  // the minimised expression, blanks dropped, as it is reduced
    engine::MergeTables merge;
};

}  // namespace termwerk::minimise
