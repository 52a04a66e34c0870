/*
 * Turns the argument list into a GivenOptions map under the control of the caller's table.
 * ReadOptions looks for the help option first, then walks the arguments from left to right,
 * resolves each one through Find and stores it through Add, which refuses repeats. The first error
 * ends the walk with BadInput. Values stay raw text: their ranges, and which options may be
 * combined, are for the code that queries the map to check.
 */
#include "options.hpp"

#include <algorithm>
#include <optional>

#include "message.hpp"

namespace termwerk::cli::detail {

void GivenOptions::Add(std::string_view name, std::string value)
{
    if (Has(name)) {
        throw BadInput(Message("Die Option ", name, " ist mehrfach angegeben; jede Option darf nur einmal vorkommen."));
    }
    values_.emplace(std::string(name), std::move(value));
}

namespace {

const OptionSpec* Find(std::span<const OptionSpec> table, std::string_view name)
{
    const auto it = std::ranges::find_if(table, [name](const OptionSpec& option) {
        // Without the emptiness test an empty argument "" would match the first option that has no
        // short name.
        return option.name == name || (!option.shortName.empty() && option.shortName == name);
    });
    return it == table.end() ? nullptr : &*it;
}

bool AsksForHelp(const std::vector<std::string>& args, std::span<const OptionSpec> table, std::string_view helpName)
{
    const OptionSpec* help = Find(table, helpName);
    // Compares whole arguments before any are parsed, so in "--vars --help" the second still asks
    // for help although it stands where a value belongs.
    return help != nullptr && std::ranges::any_of(args, [help](const std::string& arg) {
               return arg == help->name || (!help->shortName.empty() && arg == help->shortName);
           });
}

}  // namespace

GivenOptions ReadOptions(const std::vector<std::string>& args, std::span<const OptionSpec> table,
                         std::string_view helpName)
{
    GivenOptions given;
    if (AsksForHelp(args, table, helpName)) {
        given.help = true;
        return given;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string> inlineValue;
        // The first '=' splits, so "--pla=a=b" gives the name "--pla" and the value "a=b". Short
        // names are not split: "-h=x" is looked up whole.
        if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = std::string(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const OptionSpec* option = Find(table, name);
        if (option == nullptr) {
            throw BadInput(Message("Unbekannte Option ", text::Quoted(args[i]), " (Hilfe: termwerk-cli --help)."));
        }
        if (!option->takesValue) {
            if (inlineValue) {
                throw BadInput(Message("Die Option ", option->name, " nimmt keinen Wert."));
            }
            // Stored under the table's long name, so a short and a long spelling count as the same
            // option for the repeat check and for Has.
            given.Add(option->name, "");
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                throw BadInput(Message("Zur Option ", option->name, " fehlt der Wert."));
            }
            // Takes the next argument as it stands, even one that begins with "--", and moves i
            // past it so that it is not read as an option. "--name=" does not get here: its value
            // is present, but empty.
            inlineValue = args[++i];
        }
        given.Add(option->name, std::move(*inlineValue));
    }
    return given;
}

}  // namespace termwerk::cli::detail
