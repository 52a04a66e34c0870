#pragma once
// The cbc program (Debian's coinor-cbc) as an independent judge of a
// minimum: a binary covering program written in its LP format and solved by
// the program, not by the library the code under test links.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace termwerk {

// " + 4100 x17" of an objective, on a line of its own every eight terms.
inline std::string ObjectiveTerm(long long coefficient, std::size_t column)
{
    return std::string(column % 8 == 0 ? "\n " : " ") + "+ " + std::to_string(coefficient) + " x" +
           std::to_string(column);
}

inline bool HasCbc() { return std::system("command -v cbc > /dev/null 2>&1") == 0; }

// `objectiveAndRows` is the program up to its last constraint ("Minimize …
// Subject To …") over the columns x0 .. x(columns - 1), which are made
// binary here. Its lines must stay short: the program's reader stops at an
// objective of some 5000 characters on one line, with status 0 and no
// solution (ObjectiveTerm breaks them). Writes stem.lp and stem.sol; the
// optimal objective, or nullopt when cbc fails or finds no optimum.
inline std::optional<long long> SolveWithCbcProgram(const std::string& objectiveAndRows, std::size_t columns,
                                                    const std::string& stem)
{
    {
        std::ofstream lp(stem + ".lp");
        lp << objectiveAndRows << "Binary\n";
        for (std::size_t j = 0; j < columns; ++j)
            lp << " x" << j << '\n';
        lp << "End\n";
    }
    // A solution left from an earlier program of the same stem must not be
    // read as this one's when the program writes none.
    std::remove((stem + ".sol").c_str());
    const std::string command = "cbc " + stem + ".lp solve solu " + stem + ".sol > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    std::ifstream sol(stem + ".sol");
    std::string status;
    std::getline(sol, status);
    // "Optimal - objective value 110689.00000000"
    const auto at = status.find("objective value");
    if (status.rfind("Optimal", 0) != 0 || at == std::string::npos)
        return std::nullopt;
    return std::llround(std::stod(status.substr(at + 15)));
}

}  // namespace termwerk
