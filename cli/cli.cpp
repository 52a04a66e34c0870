/*
 * Turns the arguments into one run of the tool and its exit status. RunCli reads the options,
 * deals with help, version, worksheet and batch requests on the spot and hands the rest to Run,
 * which gathers the functions in a FunctionSet, prints them and then writes the PLA and circuit
 * files. Run prints into a buffer that RunCli copies to the real stream only when no error stopped
 * the run. Mistakes in the input travel up as BadInput and failed files as WriteFailed, and RunCli
 * turns both into a line on err and a status.
 */
#include "cli.hpp"

#include "circuit_command.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "engine/term.hpp"
#include "exact/checker.hpp"
#include "exact/function.hpp"
#include "exact_output.hpp"
#include "file_commands.hpp"
#include "message.hpp"
#include "minimise/table_report.hpp"
#include "options.hpp"
#include "pla/pla.hpp"
#include "shared_output.hpp"
#include "worksheet_command.hpp"

namespace termwerk::cli {

using detail::BadInput;
using detail::CheckSharedRequest;
using detail::CircuitRequest;
using detail::FileRequest;
using detail::FunctionSet;
using detail::GivenOptions;
using detail::kCircuitUsage;
using detail::kExactUsage;
using detail::kSharedUsage;
using detail::kWorksheetUsage;
using detail::LoadPla;
using detail::Message;
using detail::NamedFunction;
using detail::OptionSpec;
using detail::PlaOfMinimised;
using detail::ReadCircuitRequest;
using detail::ReadFileRequest;
using detail::ReadOptions;
using detail::ReadWorksheetRequest;
using detail::RunBatchCommand;
using detail::WriteCheck;
using detail::WriteCircuit;
using detail::WriteExact;
using detail::WriteFailed;
using detail::WriteShared;
using detail::WriteSharedCircuit;
using detail::WriteText;
using detail::WriteWorksheet;

namespace {

// Help is printed in blocks. This one stops inside the option list without a blank line, so that
// the blocks RunCli appends continue the list until kUsageFiles closes it with the exit statuses.
// The limit of 8 variables is plain text here and does not follow engine::kMaxVariables.
const char* const kUsage =
    "Aufruf: termwerk-cli --vars N --ones LISTE [--knf]\n"
    "        termwerk-cli --column BITS [--knf]\n"
    "        termwerk-cli ... [--dc LISTE] --exact [--all | --hasardfrei] | --check AUSDRUCK\n"
    "        termwerk-cli --pla DATEI [--knf] [--write-pla DATEI]\n"
    "        termwerk-cli ... --exact [--verilog DATEI] [--vhdl DATEI]\n"
    "                     [--circuitikz DATEI]\n"
    "                     [--gatter und-oder|oder-und|nand|nor]\n"
    "        termwerk-cli --pla DATEI --exact --gemeinsam [--knf] [--write-pla DATEI]\n"
    "        termwerk-cli --batch [--exact] [--jobs N] < SPALTEN\n"
    "        termwerk-cli --arbeitsblatt DATEI [--seed N] [--anzahl N] [--vars N]\n"
    "                     [--frei] [--knf]\n"
    "        termwerk-cli --help | --version\n"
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
    "  --knf          auch die konjunktive Normalform (+ KNF)\n";

// The options of the files and of many functions, after those of the exact
// minimum (kExactUsage).
const char* const kUsageFiles =
    "  --pla DATEI    die Funktionen einer PLA-Datei (- für die Standardeingabe),\n"
    "                 jede unter der Zeile \"Ausgang NAME:\"\n"
    "                 Beispiel: termwerk-cli --pla examples/volladdierer.pla\n"
    "  --write-pla DATEI  die minimierte DNF jedes Ausgangs als PLA-Datei\n"
    "                 (.type f, mit freien Zeilen fd); mit - allein auf die\n"
    "                 Standardausgabe. Beispiel: --column 0110 --write-pla -\n"
    "  --batch        eine Funktion je Zeile der Standardeingabe (wie --column);\n"
    "                 je Zeile eine Ausgabe: Zeilennummer, Terme, Literale und\n"
    "                 der minimierte Ausdruck, durch Tabulatoren getrennt.\n"
    "                 Fehlerhafte Zeilen meldet stderr, Exit-Status dann 2.\n"
    "                 Beispiel: printf '0110\\n0001\\n' | termwerk-cli --batch\n"
    "                 oder: termwerk-cli --batch --exact < examples/batch.txt\n"
    "  --jobs N       Threads für --batch (Vorgabe: alle Kerne); die Ausgabe\n"
    "                 ist dieselbe wie mit --jobs 1\n"
    "  --help         diese Hilfe\n"
    "  --version      die Versionsnummer\n"
    "\n"
    "Jede Option darf nur einmal vorkommen.\n"
    "\n"
    "Exit-Status: 0 bei Erfolg, 1 bei einem internen Fehler, 2 bei ungültiger\n"
    "Eingabe, 3 wenn die Ausgabe nicht geschrieben werden konnte, 4 wenn mit\n"
    "--batch --exact ein Minimum nicht bewiesen wurde.\n";

// ReadOptions is given this table alone, so a new option needs a row here as well as its help
// lines. The second field is true for an option that carries a value and false for a mere flag;
// the third, where present, is a short spelling.
const OptionSpec kOptions[] = {
    {"--vars", true},       {"--ones", true},   {"--column", true},       {"--knf", false},
    {"--exact", false},     {"--all", false},   {"--hasardfrei", false},  {"--dc", true},
    {"--check", true},      {"--pla", true},    {"--write-pla", true},    {"--gemeinsam", false},
    {"--batch", false},     {"--jobs", true},   {"--arbeitsblatt", true}, {"--seed", true},
    {"--anzahl", true},     {"--frei", false},  {"--verilog", true},      {"--vhdl", true},
    {"--circuitikz", true}, {"--gatter", true}, {"--help", false, "-h"},  {"--version", false},
};

// What one call asks for. The flags hold for every function of the run, while the function member
// is filled only from the command line: for a PLA file it stays as constructed, and the functions
// live in the FunctionSet instead.
struct Request {
    exact::TruthFunction function;  // from --column or --vars with --ones, and --dc
    bool knf = false;
    bool help = false;
    bool exact = false;
    bool all = false;
    bool hazard_free = false;
    std::optional<std::string> check;  // the expression to check
};

// Accepts a text only if the whole of it is one int. from_chars takes a leading minus but no plus
// sign or blank, and stops at the first foreign character, so "8x" yields 8 with an end short of
// the text and is refused. A number too large for an int comes back as an error code and gives
// nullopt too.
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
    // Signs pass ParseNumber, so "-3" is caught by the lower bound. The bound also keeps the later
    // shift 1 << n, which gives the number of rows, small and defined.
    if (!n || *n < 1 || *n > engine::kMaxVariables) {
        throw BadInput(
            Message("Die Anzahl der Variablen muss zwischen 1 und 8 liegen, nicht ", text::Quoted(text), "."));
    }
    return *n;
}

bool AllDigits(std::string_view text)
{
    // all_of is true for an empty range, so emptiness needs its own test. ParseOnes relies on it:
    // a lone "-" must not pass for a negative number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads one row number below rows, which is 2^n: with three variables 7 is accepted and 8 refused.
// The digits test comes first, so that what ParseNumber still refuses can only be too large, and
// no check for negative values is needed further down.
int ParseRowValue(std::string_view text, int rows)
{
    const std::string range = Message(" liegt nicht zwischen 0 und ", std::to_string(rows - 1), ".");
    if (!AllDigits(text)) {
        throw BadInput(Message(text::Quoted(text), " ist keine Zahl; Zeilenwerte sind ganze Zahlen von 0 bis ",
                               std::to_string(rows - 1), "."));
    }
    const auto v = ParseNumber(text);
    if (!v) {  // digits, but more than an int holds
        throw BadInput(Message("Der Zeilenwert ", text::Quoted(text), range));
    }
    if (*v >= rows) {
        throw BadInput(Message("Der Zeilenwert ", std::to_string(*v), range));
    }
    return *v;
}

// "0,1,8-11" -> row values; every value and range end must lie in 0 .. rows-1.
std::vector<int> ParseOnes(const std::string& list, int rows, std::string_view listName = "der Einsen")
{
    // Values keep the order of the list and may repeat, as in "1,0-2", which gives 1, 0, 1, 2. The
    // callers enter them as rows of a set, where order does not matter.
    std::vector<int> values;
    std::string_view rest = list;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a comma left, find returns npos and substr takes the whole remainder as the last
        // item.
        const std::string_view item = rest.substr(0, comma);
        // Catches an empty list, "1,,2" and a trailing comma alike: after "1," the remainder is
        // empty and the loop comes round once more. A function without any 1 therefore cannot be
        // written with --ones.
        if (item.empty()) {
            throw BadInput(Message("Leerer Eintrag in der Liste ", listName, ": ", text::Quoted(list), "."));
        }
        const std::size_t dash = item.find('-');
        // A dash in front followed by digits, as in "-5", is reported as a negative value rather
        // than as a range without a start. This test must stay ahead of the next one, which would
        // also match it.
        if (dash == 0 && AllDigits(item.substr(1))) {
            throw BadInput(Message("Der Zeilenwert ", text::Quoted(item), " ist negativ; erlaubt sind 0 bis ",
                                   std::to_string(rows - 1), "."));
        }
        // For an item without a dash, npos + 1 wraps round to 0, which never equals the size of an
        // item that is not empty. Plain numbers therefore pass on to the branch below.
        if (dash == 0 || dash + 1 == item.size()) {
            throw BadInput(
                Message("Dem Bereich ", text::Quoted(item), " fehlt ", dash == 0 ? "der Anfang." : "das Ende."));
        }
        if (dash == std::string_view::npos) {
            values.push_back(ParseRowValue(item, rows));
        } else {
            // The item is split at its first dash, so "1-2-3" gives 1 and "2-3", and the second
            // part is refused because it is not all digits. Equal ends such as "4-4" are a range
            // of one row.
            const int from = ParseRowValue(item.substr(0, dash), rows);
            const int to = ParseRowValue(item.substr(dash + 1), rows);
            if (from > to) {
                throw BadInput(Message("Der Bereich ", text::Quoted(item), " ist absteigend."));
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

// The variant from ReadColumn holds either the function or a fault. The fault becomes a BadInput
// here, so whoever calls this gets a complete function with n already set from the length of the
// column.
exact::TruthFunction ParseColumn(const std::string& bits)
{
    auto read = exact::ReadColumn(bits);
    if (const auto* fault = std::get_if<exact::ColumnFault>(&read)) {
        if (fault->bad_length) {
            throw BadInput(Message("Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht ",
                                   std::to_string(bits.size()), "."));
        }
        throw BadInput(
            Message("Die Spalte darf nur 0 und 1 (und - für freie Zeilen) enthalten: ", text::Quoted(bits), "."));
    }
    return std::get<exact::TruthFunction>(read);
}

// The flags that choose what is printed for a function: the list and report,
// the proved minimum or the check of an expression.
void ParseOutputFlags(const GivenOptions& given, Request& request)
{
    // Only the flags are touched, never the function, so that Run can use the same rules for a PLA
    // file, where no function stands on the command line.
    request.knf = given.Has("--knf");
    request.exact = given.Has("--exact");
    request.all = given.Has("--all");
    request.hazard_free = given.Has("--hasardfrei");
    if (const std::string* check = given.Value("--check")) {
        request.check = *check;
    }
    if (request.exact && request.check) {
        throw BadInput("Bitte entweder --exact oder --check angeben, nicht beide.");
    }
    // With the test above, this also rules out --all beside --check: --all needs --exact, and
    // --exact excludes --check.
    if (request.all && !request.exact) {
        throw BadInput("Die Option --all gibt es nur zusammen mit --exact.");
    }
    if (request.hazard_free && !request.exact) {
        throw BadInput("Die Option --hasardfrei gibt es nur zusammen mit --exact.");
    }
    if (request.hazard_free && request.all) {
        throw BadInput("Bitte entweder --all oder --hasardfrei angeben, nicht beide.");
    }
    // --write-pla writes the plain minimum: refused rather than written
    // without the consensus terms the printed form has.
    if (request.hazard_free && given.Has("--write-pla")) {
        throw BadInput("Die Option --hasardfrei geht nicht zusammen mit --write-pla.");
    }
}

// Declared ahead so that Parse can stand first: it calls this for the function itself and adds the
// flags and the free rows.
Request ParseFunction(const GivenOptions& given);

// The options of the exact minimum on top of the table's: free rows only
// where a free row means something.
Request Parse(const GivenOptions& given)
{
    // The function has to come first, since the rows that --dc may name depend on its number of
    // variables.
    Request request = ParseFunction(given);
    ParseOutputFlags(given, request);
    if (const std::string* dc = given.Value("--dc")) {
        exact::TruthFunction& f = request.function;
        // With three variables the limit is 1 << 3 = 8, so free rows run from 0 to 7. A row that
        // is already 1 is refused because the two statements contradict each other; a row named
        // free twice, or also by a - in the column, does no harm.
        for (const int v : ParseOnes(*dc, 1 << f.n, "der freien Zeilen")) {
            if (f.ones.Test(v)) {
                throw BadInput(
                    Message("Die Zeile ", std::to_string(v), " hat den Ausgang 1 und ist zugleich frei (--dc)."));
            }
            f.free.Set(v);
        }
    }
    // Tested after --dc has been added, so that it covers free rows from either source.
    // PrintReport depends on this refusal.
    if (request.function.free.Any() && !request.exact && !request.check) {
        throw BadInput("Freie Zeilen (--dc oder - in --column) gibt es nur mit --exact oder --check.");
    }
    return request;
}

Request ParseFunction(const GivenOptions& given)
{
    Request request;
    const std::string* vars = given.Value("--vars");
    const std::string* ones = given.Value("--ones");
    const std::string* column = given.Value("--column");

    // Settled before anything is parsed, so the conflict is reported even when one of the two
    // values is faulty as well.
    if (column && ones) {
        throw BadInput("Bitte entweder --ones oder --column angeben, nicht beide.");
    }
    if (column) {
        request.function = ParseColumn(*column);
        if (vars) {
            // A column fixes the number of variables by its length, so --vars is merely compared
            // with it: eight characters mean n = 3, and --vars 4 beside them is an error, not an
            // extension of the table.
            if (const int n = ParseVars(*vars); n != request.function.n) {
                throw BadInput(Message("Die Spalte hat ", std::to_string(column->size()),
                                       " Zeilen, passt also nicht zu --vars ", std::to_string(n), "."));
            }
        }
        return request;
    }
    if (!vars) {
        throw BadInput("Es fehlt die Funktion: --vars N mit --ones LISTE, oder --column BITS.");
    }
    // n must be set before the list is read, because it gives ParseOnes its row limit.
    request.function.n = ParseVars(*vars);
    if (!ones) {
        throw BadInput("Zu --vars fehlt --ones LISTE (die Zeilen mit Ausgang 1).");
    }
    for (const int v : ParseOnes(*ones, 1 << request.function.n)) {
        request.function.ones.Set(v);
    }
    return request;
}

// The final flush decides: a full disk or a closed stdout only shows there.
int Finish(std::ostream& out, std::ostream& err)
{
    // A stream keeps its failed state, so the one test after the flush also catches writes that
    // went wrong earlier.
    out.flush();
    if (!out) {
        err << "termwerk-cli: Die Ausgabe konnte nicht geschrieben werden.\n";
        return kCliWriteFailed;
    }
    return kCliOk;
}

// The list and the report, as the window shows them. The function has no
// free rows here: they are refused without --exact and --check.
void PrintReport(const exact::TruthFunction& f, bool knf, std::ostream& out, std::ostream& err)
{
    const minimise::TableReport result = minimise::MinimiseTable(f, knf);

    // A function without 1-rows is no error: the notice goes to err, out gets nothing, and
    // PrintFunction still reports success.
    if (result.list.empty()) {
        err << "termwerk-cli: Keine Zeile hat den Ausgang 1, es gibt nichts zu minimieren.\n";
        return;
    }
    for (const std::string& line : result.list) {
        out << line << '\n';
    }
    out << '\n';
    for (const std::string& line : result.report) {
        out << line << '\n';
    }
}

// What the output flags print for one function; returns the exit status.
int PrintFunction(const exact::TruthFunction& f, const Request& flags, std::ostream& out, std::ostream& err)
{
    // ParseOutputFlags has refused --check beside --exact, so the order of these branches decides
    // nothing. The check is the one branch that can return something other than kCliOk.
    if (flags.check) {
        return WriteCheck(f, *flags.check, flags.knf, out, err);
    }
    if (flags.exact) {
        WriteExact(f, flags.knf, flags.all, flags.hazard_free, out);
        return kCliOk;
    }
    PrintReport(f, flags.knf, out, err);
    return kCliOk;
}

// Reads the functions (from the command line or a PLA file), prints what the
// options ask for into `out` and writes the PLA file of --write-pla. Returns
// the exit status.
int Run(const GivenOptions& given, const FileRequest& files, const CircuitRequest& circuit, std::istream& in,
        std::ostream& out, std::ostream& err)
{
    FunctionSet set;
    Request flags;
    if (files.pla) {
        // The flags are checked before the file is opened, so a bad combination of options is
        // reported without reading the input.
        ParseOutputFlags(given, flags);
        set = LoadPla(*files.pla, in);
        for (const NamedFunction& named : set.functions) {
            // Parse makes this test for the command line only. Here it runs over the outputs
            // before the first is printed and can name the one at fault.
            if (named.f.free.Any() && !flags.exact && !flags.check) {
                throw BadInput(Message("Ausgang ", named.name,
                                       " hat freie Zeilen (-); die gibt es nur mit --exact oder --check."));
            }
        }
    } else {
        flags = Parse(given);
        // Gives the single function the shape of a PLA file with one output called Q, so that the
        // steps below need not know where it came from.
        set.inputNames = pla::DefaultInputNames(flags.function.n);
        set.functions.push_back({"Q", flags.function});
    }
    if (given.Has("--gemeinsam")) {
        // If a PLA or circuit file takes stdout, WriteShared gets no stream and prints no text,
        // but it still returns the PLA text for the file.
        const bool quiet = files.writePla == "-" || circuit.ToStdout();
        const std::string pla = WriteShared(set, flags.knf, quiet ? nullptr : &out);
        if (files.writePla)
            WriteText(*files.writePla, pla, out);
        WriteSharedCircuit(circuit, set, out);
        return kCliOk;
    }
    const std::string pla = files.writePla ? PlaOfMinimised(set, files.exact) : "";
    // With --write-pla - stdout carries the PLA file alone, so that it can be
    // piped into another tool.
    int status = kCliOk;
    // When a file takes stdout the functions are not printed at all, and the status stays kCliOk.
    if (files.writePla != "-" && !circuit.ToStdout()) {
        for (const NamedFunction& named : set.functions) {
            if (files.pla) {
                out << "Ausgang " << named.name << ":\n";
            }
            // Keeps the worst status over the functions: if --check finds the outputs equal,
            // unequal and equal, the status goes 0, 1, 1, so a later match cannot hide a mismatch.
            status = std::max(status, PrintFunction(named.f, flags, out, err));
            // The expression could not be read, and WriteCheck has already said so on err.
            // Stopping here keeps the message from being repeated for the next output and leaves
            // the files below unwritten.
            if (status == kCliBadInput) {
                return status;
            }
        }
    }
    if (files.writePla) {
        WriteText(*files.writePla, pla, out);
    }
    WriteCircuit(circuit, set, flags.hazard_free, out);
    return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // An empty stream stands in for standard input, so --pla - or --batch meets the end of input
    // at once instead of waiting.
    std::istringstream noInput;
    return RunCli(args, noInput, out, err);
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Nothing reaches out before the whole input has been read and found good.
    std::ostringstream buffer;
    int status = kCliOk;
    try {
        const GivenOptions given = ReadOptions(args, kOptions);
        // Help and version come before the checks of how options combine, so they answer even
        // beside options that would be refused together.
        if (given.help) {
            out << kUsage << kExactUsage << kCircuitUsage << kWorksheetUsage << kSharedUsage << kUsageFiles
                << "\nAusdrücke für --check:\n";
            for (const char* line : exact::kNotationLines)
                out << "  " << line << '\n';
            return Finish(out, err);
        }
        if (given.Has("--version")) {
            out << "termwerk-cli " << TERMWERK_VERSION << '\n';
            return Finish(out, err);
        }
        CheckSharedRequest(given);
        if (const auto worksheet = ReadWorksheetRequest(given)) {
            // Goes through the buffer too: if the worksheet fails with an exception, out has
            // received nothing.
            WriteWorksheet(*worksheet, buffer);
            out << buffer.str();
            return Finish(out, err);
        }
        // Both requests are read in full before a function is loaded, so that a mistake in the
        // options ends the call before a file is written.
        const FileRequest files = ReadFileRequest(given);
        const CircuitRequest circuit = ReadCircuitRequest(given);
        if (files.batch) {
            // Batch output goes to out itself and not to the buffer. Its status counts only if the
            // final flush succeeds: a batch that would end with 4 ends with 3 if out has failed.
            const int batchStatus = RunBatchCommand(files, in, out, err);
            const int written = Finish(out, err);
            return written == kCliOk ? batchStatus : written;
        }
        status = Run(given, files, circuit, in, buffer, err);
        // A bad --check expression comes back as a status, not as an exception. Returning here
        // drops the buffer, as the handlers below do.
        if (status == kCliBadInput) {
            return status;
        }
    } catch (const BadInput& e) {
        err << "termwerk-cli: " << e.what() << '\n';
        return kCliBadInput;
    } catch (const WriteFailed& e) {
        err << "termwerk-cli: " << e.message << '\n';
        return kCliWriteFailed;
    }
    out << buffer.str();
    const int written = Finish(out, err);
    // A failed write outranks the result, since a caller cannot rely on output that did not
    // arrive; otherwise the 1 of an unequal --check passes through.
    return written == kCliOk ? status : written;
}

}  // namespace termwerk::cli
