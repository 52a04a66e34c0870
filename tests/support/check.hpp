#pragma once
// Reading results back out of a report.

#include <string>
#include <vector>

#include "reference/evaluate.hpp"

namespace termwerk {

// The expression printed after the first line that starts with `heading`
// ("Mnimierte d" or "Mnimierte k"), without its "Q = ", or "" when absent.
inline std::string MinimisedAfter(const std::vector<std::string>& report, const std::string& heading)
{
    for (std::size_t i = 0; i + 1 < report.size(); ++i) {
        if (report[i].rfind(heading, 0) == 0) {
            const std::string& line = report[i + 1];
            return line.substr(line.find('=') + 2);
        }
    }
    return "";
}

// The values of an expression on every row as a 0/1 string (row value 0
// first).
inline std::string ValuesOf(int n, const std::string& expression)
{
    ExprBuffer = expression;
    std::string text;
    for (const int value : TruthVector(n)) {
        text += value ? '1' : '0';
    }
    return text;
}

}  // namespace termwerk
