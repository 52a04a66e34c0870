#pragma once
// What the table page's report gives for a function, computed headless by the
// same minimise run on a window that exists only in memory: the last
// expression of each report block, for pages and tools that compare it with
// the proved minimum.

#include <string>

struct TableResult {
    // The minimised expressions as the report's last lines write them,
    // without "Q = " ("(a*b)+(B*c)", "1"). Empty when the report writes no
    // such block: no 1-row for the DNF, no 0-row for the KNF.
    std::string dnf;
    std::string knf;
};

// `column` is the output column top to bottom, '1' for a 1-row and anything
// else for a 0-row; its length 2, 4, .., 256 gives the number of variables.
// Throws std::invalid_argument for another length.
TableResult MinimiseLikeTable(const std::string& column);
