#pragma once
// What the table page's report gives for a function, for pages and tools that
// compare it with the proved minimum or hand it on.

#include <string>

#include "table_report.hpp"

namespace termwerk::minimise {

// As the window's table reads a function: free rows as 0-rows, so that the
// report has both blocks (the KNF one when there is a 0-row).
TableReport MinimiseLikeTable(const exact::TruthFunction& f);

}  // namespace termwerk::minimise
