#pragma once
// termwerk-cli run in process: what it returned and printed, for one call.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"

namespace termwerk {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// `input` is what the call reads on standard input.
inline Outcome Invoke(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The line of dashes that closes the list and the report.
inline const std::string kSep(161, '-');

}  // namespace termwerk
