#pragma once
// The option reader of termwerk-cli, driven by a table of the options it
// knows. A new option is one more row in the caller's table.
//
// Rules, the same for every option:
//   - "--name VALUE" and "--name=VALUE" for options that take a value;
//   - each option at most once (a repeat is bad input, not "the last wins");
//   - "--help" (or its short name) anywhere wins over everything else,
//     errors in the other arguments included.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace termwerk::cli::detail {

struct OptionSpec {
    std::string_view name;  // "--vars"
    bool takesValue = false;
    std::string_view shortName = "";  // "-h", or empty
};

class GivenOptions {
public:
    bool help = false;

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    // The option's value ("" for a flag), or nullptr when it was not given.
    const std::string* Value(std::string_view name) const
    {
        const auto it = values_.find(name);
        return it == values_.end() ? nullptr : &it->second;
    }

    // Throws BadInput when the option was given before.
    void Add(std::string_view name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// args excludes the program name; `helpName` is the table's help option.
// Throws BadInput for an unknown option, a repeat, a missing value or a value
// given to an option that takes none -- unless help was asked for.
GivenOptions ReadOptions(const std::vector<std::string>& args, std::span<const OptionSpec> table,
                         std::string_view helpName = "--help");

}  // namespace termwerk::cli::detail
