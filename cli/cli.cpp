#include "cli.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "engine/term.hpp"
#include "exact_output.hpp"
#include "minimise/memory_window.hpp"
#include "minimise/minimise_run.hpp"

namespace {

const char* const kUsage =
    "Aufruf: termwerk-cli --vars N --ones LISTE [--knf]\n"
    "        termwerk-cli --column BITS [--knf]\n"
    "        termwerk-cli ... [--dc LISTE] --exact [--all] | --check AUSDRUCK\n"
    "\n"
    "Minimiert eine logische Funktion von 1 bis 8 Variablen und gibt die\n"
    "ausgewählten Therme und die disjunktive (mit --knf auch die konjunktive)\n"
    "Normalform aus, kanonisch und minimiert.\n"
    "\n"
    "  --vars N       Anzahl der Variablen, 1 bis 8\n"
    "  --ones LISTE   Zeilenwerte mit Ausgang 1, durch Komma getrennt;\n"
    "                 Bereiche wie 8-11 sind erlaubt\n"
    "  --column BITS  die Ausgangsspalte Q von oben nach unten aus 0 und 1;\n"
    "                 ihre Länge 2^N bestimmt die Anzahl der Variablen\n"
    "  --knf          auch die konjunktive Normalform (+ KNF)\n"
    "  --help         diese Hilfe\n";

// Thrown for bad input; the message is the German line shown to the user.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins the pieces of a message.
template <typename... Parts>
std::string Message(const Parts&... parts)
{
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

struct Request {
    int n = 0;
    bool knf = false;
    std::vector<std::string> column;  // output cell per row value ("-" for a free row)
    bool help = false;
    bool exact = false;
    bool all = false;
    std::optional<std::string> check;  // the expression to check
};

std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int ParseVars(const std::string& text)
{
    const auto n = ParseNumber(text);
    if (!n || *n < 1 || *n > kMaxVariables) {
        throw BadInput(Message("Die Anzahl der Variablen muss zwischen 1 und 8 liegen, nicht \"", text, "\"."));
    }
    return *n;
}

int ParseRowValue(std::string_view text, int rows)
{
    const auto v = ParseNumber(text);
    if (!v) {
        throw BadInput(Message("\"", text, "\" ist kein Zeilenwert."));
    }
    if (*v < 0 || *v >= rows) {
        throw BadInput(
            Message("Der Zeilenwert ", text, " liegt nicht zwischen 0 und ", std::to_string(rows - 1), "."));
    }
    return *v;
}

// "0,1,8-11" -> row values; every value and range end must lie in 0 .. rows-1.
std::vector<int> ParseOnes(const std::string& list, int rows, std::string_view listName = "der Einsen")
{
    std::vector<int> values;
    std::string_view rest = list;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        if (item.empty()) {
            throw BadInput(Message("Leerer Eintrag in der Liste ", listName, ": \"", list, "\"."));
        }
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            values.push_back(ParseRowValue(item, rows));
        } else {
            const int from = ParseRowValue(item.substr(0, dash), rows);
            const int to = ParseRowValue(item.substr(dash + 1), rows);
            if (from > to) {
                throw BadInput(Message("Der Bereich ", item, " ist absteigend."));
            }
            for (int v = from; v <= to; ++v) {
                values.push_back(v);
            }
        }
        if (comma == std::string_view::npos) {
            return values;
        }
        rest = rest.substr(comma + 1);
    }
}

std::vector<std::string> ParseColumn(const std::string& bits, int& n)
{
    int length = 2;
    n = 1;
    while (length < static_cast<int>(bits.size()) && n < kMaxVariables) {
        length *= 2;
        ++n;
    }
    if (static_cast<int>(bits.size()) != length) {
        throw BadInput(Message("Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht ",
                               std::to_string(bits.size()), "."));
    }
    std::vector<std::string> column;
    for (const char c : bits) {
        if (c != '0' && c != '1' && c != '-') {
            throw BadInput(Message("Die Spalte darf nur 0 und 1 (und - für freie Zeilen) enthalten: \"", bits, "\"."));
        }
        column.emplace_back(1, c);
    }
    return column;
}

Request ParseArgs(const std::vector<std::string>& args, std::optional<std::string>& dc);

// The options of the exact minimum on top of the table's: free rows only
// where a free row means something.
Request Parse(const std::vector<std::string>& args)
{
    std::optional<std::string> dc;
    Request request = ParseArgs(args, dc);
    if (request.help) {
        return request;
    }
    if (request.exact && request.check) {
        throw BadInput("Bitte entweder --exact oder --check angeben, nicht beide.");
    }
    if (request.all && !request.exact) {
        throw BadInput("Die Option --all gibt es nur zusammen mit --exact.");
    }
    if (dc) {
        for (const int v : ParseOnes(*dc, static_cast<int>(request.column.size()), "der freien Zeilen")) {
            std::string& cell = request.column[static_cast<std::size_t>(v)];
            if (cell == "1") {
                throw BadInput(Message("Die Zeile ", std::to_string(v), " hat den Ausgang 1 und ist zugleich frei (--dc)."));
            }
            cell = "-";
        }
    }
    const bool anyFree = std::find(request.column.begin(), request.column.end(), "-") != request.column.end();
    if (anyFree && !request.exact && !request.check) {
        throw BadInput("Freie Zeilen (--dc oder - in --column) gibt es nur mit --exact oder --check.");
    }
    return request;
}

Request ParseArgs(const std::vector<std::string>& args, std::optional<std::string>& dc)
{
    Request request;
    std::optional<std::string> vars;
    std::optional<std::string> ones;
    std::optional<std::string> column;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw BadInput(Message("Zur Option ", name, " fehlt der Wert."));
            }
            return args[++i];
        };
        if (name == "--help" || name == "-h") {
            request.help = true;
        } else if (name == "--knf") {
            request.knf = true;
        } else if (name == "--vars") {
            vars = value();
        } else if (name == "--ones") {
            ones = value();
        } else if (name == "--column") {
            column = value();
        } else if (name == "--exact") {
            request.exact = true;
        } else if (name == "--all") {
            request.all = true;
        } else if (name == "--dc") {
            dc = value();
        } else if (name == "--check") {
            request.check = value();
        } else {
            throw BadInput(Message("Unbekannte Option \"", args[i], "\" (Hilfe: termwerk-cli --help)."));
        }
        if (inlineValue && (name == "--help" || name == "-h" || name == "--knf" || name == "--exact" || name == "--all")) {
            throw BadInput(Message("Die Option ", name, " nimmt keinen Wert."));
        }
    }
    if (request.help) {
        return request;
    }

    if (column && ones) {
        throw BadInput("Bitte entweder --ones oder --column angeben, nicht beide.");
    }
    if (column) {
        request.column = ParseColumn(*column, request.n);
        if (vars && ParseVars(*vars) != request.n) {
            throw BadInput(Message("Die Spalte hat ", std::to_string(request.column.size()),
                                   " Zeilen, passt also nicht zu --vars ", *vars, "."));
        }
        return request;
    }
    if (!vars) {
        throw BadInput("Es fehlt die Funktion: --vars N mit --ones LISTE, oder --column BITS.");
    }
    request.n = ParseVars(*vars);
    if (!ones) {
        throw BadInput("Zu --vars fehlt --ones LISTE (die Zeilen mit Ausgang 1).");
    }
    const int rows = 1 << request.n;
    request.column.assign(static_cast<std::size_t>(rows), "");
    for (const int v : ParseOnes(*ones, rows)) {
        request.column[static_cast<std::size_t>(v)] = "1";
    }
    return request;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Request request;
    try {
        request = Parse(args);
    } catch (const BadInput& e) {
        err << "termwerk-cli: " << e.what() << '\n';
        return kCliBadInput;
    }
    if (request.help) {
        out << kUsage << kExactUsage;
        return kCliOk;
    }
    if (request.exact || request.check) {
        TruthFunction f;
        f.n = request.n;
        for (std::size_t v = 0; v < request.column.size(); ++v) {
            if (request.column[v] == "1") {
                f.ones.Set(static_cast<int>(v));
            } else if (request.column[v] == "-") {
                f.free.Set(static_cast<int>(v));
            }
        }
        if (request.check) {
            return WriteCheck(f, *request.check, request.knf, out, err);
        }
        WriteExact(f, request.knf, request.all, out);
        return kCliOk;
    }

    MemoryWindow window(request.n, request.knf);
    for (std::size_t v = 0; v < request.column.size(); ++v) {
        window.SetOutput(static_cast<int>(v), request.column[v]);
    }
    RunMinimise(window);

    if (window.listLines.empty()) {
        err << "termwerk-cli: Keine Zeile hat den Ausgang 1, es gibt nichts zu minimieren.\n";
        return kCliOk;
    }
    for (const std::string& line : window.listLines) {
        out << line << '\n';
    }
    out << '\n';
    for (const std::string& line : window.reportLines) {
        out << line << '\n';
    }
    return kCliOk;
}
