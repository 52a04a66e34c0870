/*
 * Turns the worksheet options into a WorksheetRequest and writes the LaTeX text for it.
 * ReadWorksheetRequest first settles which options may stand together and then reads the numbers
 * through ReadNumber, so a request it returns holds a non-empty path and numbers that are in range
 * or defaults. WriteWorksheet relies on that and checks nothing again: it builds the series and
 * passes the finished text to WriteText.
 */
#include "cli/worksheet_command.hpp"

#include <charconv>
#include <string_view>

#include "cli/file_commands.hpp"
#include "cli/message.hpp"
#include "exercise/worksheet_latex.hpp"

namespace termwerk::cli::detail {

const char* const kWorksheetUsage =
    "  --arbeitsblatt DATEI  ein Arbeitsblatt mit KV-Aufgaben und Lösungen als\n"
    "                 LaTeX (TikZ; pdflatex macht daraus ein A4-PDF), - für die\n"
    "                 Standardausgabe; dieselben Aufgaben wie im Fenster auf der\n"
    "                 Seite \"Übung\" bei gleichen Angaben. Dazu:\n"
    "  --seed N       die Nummer der Serie, 0 bis 999999 (Vorgabe 1)\n"
    "  --anzahl N     die Zahl der Aufgaben, 1 bis 100 (Vorgabe 10)\n"
    "  --vars N       mit --arbeitsblatt: Variablen je Aufgabe, 2 bis 6 (Vorgabe 4)\n"
    "  --frei         Funktionen mit freien Zeilen (-)\n"
    "  --knf          mit --arbeitsblatt: die konjunktive statt der disjunktiven\n"
    "                 Minimalform; Beispiel:\n"
    "                 termwerk-cli --arbeitsblatt blatt.tex --seed 4711 --frei\n";

namespace {

// A whole number in low .. high, or BadInput naming the option and range.
long long ReadNumber(const GivenOptions& given, std::string_view name, long long low, long long high,
                     long long fallback)
{
    const std::string* text = given.Value(name);
    // The fallback is returned without a range check, so callers must pass one that lies within
    // low .. high.
    if (!text)
        return fallback;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character that does not fit, so "12x" yields 12 and is refused
    // only because end is not the end of the text. On overflow it leaves value at 0, which --seed
    // would accept, so ec has to be tested too.
    if (text->empty() || ec != std::errc() || end != text->data() + text->size() || value < low || value > high)
        throw BadInput(Message(name, " braucht eine ganze Zahl von ", std::to_string(low), " bis ",
                               std::to_string(high), ", nicht ", text::Quoted(*text), "."));
    return value;
}

}  // namespace

std::optional<WorksheetRequest> ReadWorksheetRequest(const GivenOptions& given)
{
    const std::string* path = given.Value("--arbeitsblatt");
    if (!path) {
        // These would have no effect without a worksheet, so they are refused instead of being
        // silently ignored. --vars and --knf are not in the list and pass here.
        for (const char* option : {"--seed", "--anzahl", "--frei"})
            if (given.Has(option))
                throw BadInput(Message("Die Option ", option, " gibt es nur zusammen mit --arbeitsblatt."));
        return std::nullopt;
    }
    // Checked before the path and the numbers, so a conflicting option is reported ahead of a bad
    // value.
    for (const char* option : {"--ones", "--column", "--dc", "--exact", "--all", "--check", "--pla", "--write-pla",
                               "--batch", "--jobs", "--verilog", "--vhdl", "--circuitikz", "--gatter"})
        if (given.Has(option))
            throw BadInput(Message("Die Option ", option, " verträgt sich nicht mit --arbeitsblatt."));
    // "--arbeitsblatt=" is present with an empty value, which the null test above lets through.
    if (path->empty())
        throw BadInput("Zu --arbeitsblatt fehlt der Dateiname (- für die Standardausgabe).");
    WorksheetRequest request;
    request.path = *path;
    // The lower bound 0 keeps the cast to an unsigned type from changing the value; "-1" has
    // already thrown.
    request.params.seed =
        static_cast<std::uint64_t>(ReadNumber(given, "--seed", 0, static_cast<long long>(exercise::kSeriesMaxSeed), 1));
    request.params.count = static_cast<int>(ReadNumber(given, "--anzahl", 1, exercise::kSeriesMaxCount, 10));
    request.params.variables =
        static_cast<int>(ReadNumber(given, "--vars", exercise::kSeriesMinVariables, exercise::kSeriesMaxVariables, 4));
    request.params.freeRows = given.Has("--frei");
    // The worksheet has one form for all its exercises; --knf replaces the disjunctive one and
    // does not add a second.
    request.params.form = given.Has("--knf") ? exact::Form::Knf : exact::Form::Dnf;
    return request;
}

void WriteWorksheet(const WorksheetRequest& request, std::ostream& out)
{
    // The document is complete in memory before WriteText is called, so an exception while
    // building it leaves an existing file untouched.
    WriteText(request.path, exercise::WorksheetLatex(exercise::MakeWorksheet(request.params)), out);
}

}  // namespace termwerk::cli::detail
