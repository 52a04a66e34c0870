#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"
#include "exact/expression.hpp"
#include "fuzz/oracle_support.hpp"

namespace termwerk::fuzz {

namespace {

// An internal error is a line of its own: "termwerk-cli: interner Fehler…",
// or for a batch line "termwerk-cli: Zeile N: interner Fehler…". Echoed input
// may contain those words anywhere else.
bool ReportsInternalError(std::string_view err)
{
    constexpr std::string_view prefix = "termwerk-cli: ";
    constexpr std::string_view internal = "interner Fehler";
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = std::min(err.find('\n', start), err.size());
        std::string_view line = err.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(prefix))
            continue;
        line.remove_prefix(prefix.size());
        if (line.starts_with("Zeile ")) {
            std::size_t i = 6;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9')
                ++i;
            if (i == 6 || line.substr(i, 2) != ": ")
                continue;
            line.remove_prefix(i + 2);
        }
        if (line.starts_with(internal))
            return true;
    }
    return false;
}

constexpr std::size_t kMaxArgs = 16;

std::vector<std::string> Split(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The fuzzer must neither read nor write files: --pla and the options that
// write a file may only name standard input and output.
bool TouchesFiles(const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        for (const std::string option : {"--pla", "--write-pla", "--verilog", "--vhdl", "--circuitikz"}) {
            if (arg == option && (i + 1 >= args.size() || args[i + 1] != "-"))
                return true;
            if (arg.starts_with(option + "=") && arg != option + "=-")
                return true;
        }
    }
    return false;
}

const std::string* ValueOf(const std::vector<std::string>& args, const std::string& option)
{
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option)
            return &args[i + 1];
    return nullptr;
}

bool Has(const std::vector<std::string>& args, const std::string& option)
{
    return std::ranges::any_of(args,
                               [&](const std::string& arg) { return arg == option || arg.starts_with(option + "="); });
}

}  // namespace

void CheckOptionsInput(std::string_view data)
{
    const std::size_t split = data.find(std::string_view("\0\0", 2));
    const std::string_view argText = data.substr(0, split);
    const std::string stdinText(split == std::string_view::npos ? std::string_view() : data.substr(split + 2));
    std::vector<std::string> args = Split(argText);
    if (args.size() > kMaxArgs || TouchesFiles(args))
        return;

    std::istringstream in(stdinText);
    std::ostringstream out, err;
    const int status = cli::RunCli(args, in, out, err);
    const std::string o = out.str(), e = err.str();

    Require(status == cli::kCliOk || status == 1 || status == cli::kCliBadInput,
            "exit status " + std::to_string(status));
    Require(OneLineEach(e), "stderr holds a control byte or an unfinished line");
    // Echoed input may say anything; an internal error is a line of its own.
    Require(!ReportsInternalError(e), "internal error: " + e);
    if (status == cli::kCliBadInput && !Has(args, "--batch")) {
        Require(o.empty(), "stdout written on bad input");
        Require(std::ranges::count(e, '\n') == 1, "not exactly one error line: " + e);
    }

    // Every expression printed for a function given as a column equals it.
    const std::string* column = ValueOf(args, "--column");
    const bool help = std::ranges::any_of(args, [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
    if (status != cli::kCliOk || column == nullptr || help || Has(args, "--pla") || Has(args, "--batch") ||
        Has(args, "--check") || Has(args, "--dc") || Has(args, "--write-pla"))
        return;
    const auto f = exact::FunctionFromColumn(*column);
    Require(f.has_value(), "accepted column that the library rejects: " + *column);
    std::istringstream lines(o);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Q = "))
            continue;
        const auto parsed = exact::ParseExpression(line, f->n);
        Require(std::holds_alternative<exact::ParsedExpression>(parsed), "printed expression does not parse: " + line);
        Require(EqualsFunction(std::get<exact::ParsedExpression>(parsed).value, *f),
                "printed expression differs: " + line);
    }
}

}  // namespace termwerk::fuzz
