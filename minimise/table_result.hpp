#pragma once
// What the table page's report gives for a function, for pages and tools that
// compare it with the proved minimum or hand it on.

#include <string>

#include "table_report.hpp"

// `column` is the output column top to bottom, '1' for a 1-row and anything
// else for a 0-row; its length 2, 4, .., 256 gives the number of variables.
// The report then has both blocks (the KNF one when there is a 0-row).
// Throws std::invalid_argument for another length.
TableReport MinimiseLikeTable(const std::string& column);
