/*
 * Reads PLA text line by line and yields either a Pla or the first fault with its line number.
 * ReadPla splits the text and hands the lines to Reader::Line, which sorts them into kept lines,
 * directives and products; Finish then turns the collected rows into one truth function per
 * output. Directives that shape the table must come before the products, since the first product
 * creates the row sets. Faults are thrown without a line number and ReadPla adds it, so the
 * helpers need not know where they are in the text.
 */
#include "pla/pla_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "text/counted.hpp"
#include "text/quoted.hpp"

namespace termwerk::pla {

namespace {

// How much of a word from the file a message echoes.
constexpr std::size_t kWordShown = 40;

// Thrown inside the reader only; ReadPla turns it into a PlaError.
struct Fault {
    std::string message;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// The views point into `text` and copy nothing, so they last only as long as the text given to
// ReadPla. Runs of blanks give no empty words.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Reads the one number a directive takes and holds it to low .. high, both included. ".o 4x" is
// refused as no number, because from_chars stops at the x; ".o 300" is refused by the range, which
// ends at 256.
int Number(std::string_view keyword, const std::vector<std::string_view>& args, int low, int high)
{
    if (args.size() != 1)
        throw Fault{"Nach " + std::string(keyword) + " muss genau eine Zahl stehen."};
    int value = 0;
    const std::string_view text = args[0];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = end == text.data() + text.size();
    // A number too large for an int is still a number, only out of range.
    const bool tooLarge = ec == std::errc::result_out_of_range && whole;
    if (!tooLarge && (ec != std::errc() || !whole))
        throw Fault{"Nach " + std::string(keyword) + " muss eine Zahl stehen, nicht " + text::Quoted(text, kWordShown) +
                    "."};
    // from_chars leaves `value` untouched on overflow, so `tooLarge` is tested on its own and the
    // message quotes the word instead of a 0.
    if (tooLarge || value < low || value > high)
        throw Fault{"Die Zahl nach " + std::string(keyword) + " muss zwischen " + std::to_string(low) + " und " +
                    std::to_string(high) + " liegen, nicht " +
                    (tooLarge ? text::Quoted(text, kWordShown) : std::to_string(value)) + "."};
    return value;
}

// `count` is empty until .i or .o has been read, so .ilb must follow .i and .ob must follow .o.
// The names hold no blanks, as the arguments were split at them.
std::vector<std::string> Names(std::string_view keyword, const std::vector<std::string_view>& args,
                               std::optional<int> count, const char* countName)
{
    if (!count)
        throw Fault{"Vor " + std::string(keyword) + " muss " + countName + " stehen."};
    if (static_cast<int>(args.size()) != *count)
        throw Fault{std::string(keyword) + " nennt " + std::to_string(args.size()) + " Namen, " + countName +
                    " verlangt " + std::to_string(*count) + "."};
    std::vector<std::string> names;
    for (const std::string_view name : args) {
        if (!text::IsPrintableUtf8(name))
            throw Fault{"Der Name " + text::Quoted(name, kWordShown) +
                        " enthält ein Zeichen, das kein Name enthalten darf."};
        names.emplace_back(name);
    }
    return names;
}

// Writes a row as input values in the order of a product line: the first input is the highest bit.
// Row 5 with four inputs gives "0101".
std::string Assignment(int row, int n)
{
    std::string bits;
    for (int k = 0; k < n; ++k)
        bits += (row >> (n - 1 - k)) & 1 ? '1' : '0';
    return bits;
}

// Espresso's older digits: '2' for '-' in both parts, '4' for '1' and '3'
// for '0' in the output part (its reader takes '3' wherever it takes '0').
char EspressoDigit(char c, bool inputPart)
{
    if (c == '2')
        return '-';
    if (!inputPart && c == '4')
        return '1';
    if (!inputPart && c == '3')
        return '0';
    return c;
}

// The first byte no text file holds (a control character other than
// the blanks and line ends), or npos.
std::size_t BinaryByte(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because the bytes of UTF-8 letters are 0x80 or more and would be negative, and
        // so below 0x20, where char is signed.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && !IsBlank(text[i]) && text[i] != '\n') || c == 0x7F)
            return i;
    }
    return std::string_view::npos;
}

// Collects what the lines say. Line is called for each line in turn, then Finish once, as it moves
// the kept lines out. `started_` divides the reading into two phases: before it the directives may
// set sizes, names and type, after it those are fixed and products fill the row sets.
class Reader {
public:
    // One line without its end; returns false at .e / .end.
    bool Line(std::string_view line)
    {
        // `text` stays as written apart from trailing CRs and is what Keep stores; `line` loses
        // its comment and outer blanks and is what gets parsed.
        std::string_view text = line;
        while (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        while (!line.empty() && IsBlank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        if (line.empty()) {
            // A comment line anywhere, a blank one where the writer keeps
            // the head's layout: before the products.
            const bool comment = text.find('#') != std::string_view::npos;
            if (comment || !started_)
                Keep(text);
            return true;
        }
        if (line.front() == '.')
            return Keyword(line, text);
        Product(line);
        return true;
    }

    // Fills in default names and works out the 1-rows and free rows of each output from what the
    // products named. A text without .i or .o fails here if no earlier line has already tripped
    // over it.
    Pla Finish()
    {
        if (!inputs_)
            throw Fault{"Die Angabe .i (Anzahl der Eingänge) fehlt."};
        if (!outputs_)
            throw Fault{"Die Angabe .o (Anzahl der Ausgänge) fehlt."};
        // Does nothing after a product line. Without one it makes the empty row sets, which the
        // loop below indexes.
        Start();
        Pla pla;
        pla.inputs = *inputs_;
        pla.input_names = inputNames_ ? *inputNames_ : DefaultInputNames(*inputs_);
        pla.output_names = outputNames_ ? *outputNames_ : DefaultOutputNames(*outputs_);
        pla.type = type_;
        // In the order the writer puts them back, so that a file read, written
        // and read again has an equal layout.
        std::stable_sort(kept_.begin(), kept_.end(),
                         [](const PlaKeptLine& a, const PlaKeptLine& b) { return a.after < b.after; });
        pla.layout.kept = std::move(kept_);
        const exact::RowSet all = exact::RowSet::All(*inputs_);
        for (int k = 0; k < *outputs_; ++k) {
            const exact::RowSet& on = on_[static_cast<std::size_t>(k)];
            const exact::RowSet& off = off_[static_cast<std::size_t>(k)];
            const exact::RowSet& dc = dc_[static_cast<std::size_t>(k)];
            exact::TruthFunction f;
            f.n = *inputs_;
            // A '-' beats '1' and '0' by set difference, whatever the order of the products. In
            // fdr with two inputs, on = {1, 2}, off = {3} and dc = {2, 3} give ones = {1}. Off
            // without dc is empty, so free = {0, 2, 3}: row 0 because nothing names it, rows 2 and
            // 3 because of the '-'.
            switch (type_) {
            case PlaType::F: f.ones = on; break;
            case PlaType::Fd:
                f.ones = on - dc;
                f.free = dc;
                break;
            case PlaType::Fr:
                f.ones = on;
                f.free = all - on - off;
                break;
            case PlaType::Fdr:
                f.ones = on - dc;
                f.free = all - f.ones - (off - dc);
                break;
            }
            pla.outputs.push_back(f);
        }
        return pla;
    }

private:
    // Files the line under the last directive noted in anchor_, or under the products once they
    // have begun.
    void Keep(std::string_view text) { kept_.push_back({started_ ? PlaAnchor::Products : anchor_, std::string(text)}); }

    // Handles one directive: `line` is the trimmed form to parse, `text` the form to keep. False
    // means .e or .end and stops ReadPla. Line has seen a leading dot, so there is at least one
    // word to take as the keyword.
    bool Keyword(std::string_view line, std::string_view text)
    {
        std::vector<std::string_view> args = Words(line);
        const std::string_view keyword = args.front();
        args.erase(args.begin());
        auto beforeProducts = [&] {
            if (started_)
                throw Fault{"Die Angabe " + std::string(keyword) + " muss vor den Produktzeilen stehen."};
        };
        auto once = [&](bool seen) {
            if (seen)
                throw Fault{"Die Angabe " + std::string(keyword) + " steht doppelt."};
        };
        if (keyword == ".i") {
            beforeProducts();
            once(inputs_.has_value());
            // Product relies on this range: its cube masks are eight bits wide, with one bit per
            // input.
            inputs_ = Number(keyword, args, 1, exact::kExactMaxVariables);
            anchor_ = PlaAnchor::I;
        } else if (keyword == ".o") {
            beforeProducts();
            once(outputs_.has_value());
            outputs_ = Number(keyword, args, 1, kPlaMaxOutputs);
            anchor_ = PlaAnchor::O;
        } else if (keyword == ".ilb") {
            beforeProducts();
            once(inputNames_.has_value());
            inputNames_ = Names(keyword, args, inputs_, ".i");
            anchor_ = PlaAnchor::Ilb;
        } else if (keyword == ".ob") {
            beforeProducts();
            once(outputNames_.has_value());
            outputNames_ = Names(keyword, args, outputs_, ".o");
            anchor_ = PlaAnchor::Ob;
        } else if (keyword == ".type") {
            // Product decides by the type whether to record a '0' or a '-', so a type given later
            // could not bring back what earlier lines had skipped.
            beforeProducts();
            once(typeSeen_);
            typeSeen_ = true;
            const std::string_view name = args.size() == 1 ? args[0] : std::string_view();
            if (name == "f")
                type_ = PlaType::F;
            else if (name == "fd")
                type_ = PlaType::Fd;
            else if (name == "fr")
                type_ = PlaType::Fr;
            else if (name == "fdr")
                type_ = PlaType::Fdr;
            else
                throw Fault{"Nach .type muss f, fd, fr oder fdr stehen."};
            anchor_ = PlaAnchor::Type;
        } else if (keyword == ".p") {
            // Checked as a number and then dropped; it is not compared with the count of products.
            // It may also stand among or after them, and then leaves the anchor alone.
            Number(keyword, args, 0, 1 << 30);
            if (!started_)
                anchor_ = PlaAnchor::P;
        } else if (keyword == ".e" || keyword == ".end") {
            return false;
        } else if (keyword == ".mv" || keyword == ".kiss" || keyword == ".phase" || keyword == ".pair" ||
                   keyword == ".label" || keyword == ".symbolic" || keyword == ".symbolic-output") {
            throw Fault{"Die Angabe " + std::string(keyword) + " wird nicht unterstützt."};
        } else {
            // Espresso passes a directive it does not know on; so does the
            // writer, from here.
            Keep(text);
        }
        return true;
    }

    // Called for each product line and by Finish. Only the first call sizes the sets; a later one
    // must not wipe the rows collected. The callers make sure that .o is known.
    void Start()
    {
        if (started_)
            return;
        started_ = true;
        const auto outputs = static_cast<std::size_t>(*outputs_);
        on_.assign(outputs, exact::RowSet());
        off_.assign(outputs, exact::RowSet());
        dc_.assign(outputs, exact::RowSet());
    }

    // Takes n input characters and then one per output, and adds the product's rows to the sets of
    // the outputs. With three inputs and one output, "1-0 1" sets the bits worth 4 and 1 in `care`
    // and the one worth 4 in `value`, so rows 4 and 6 join the on-set.
    void Product(std::string_view line)
    {
        if (!inputs_)
            throw Fault{"Vor der ersten Produktzeile fehlt die Angabe .i (Anzahl der Eingänge)."};
        if (!outputs_)
            throw Fault{"Vor der ersten Produktzeile fehlt die Angabe .o (Anzahl der Ausgänge)."};
        Start();
        const int n = *inputs_;
        const int width = n + *outputs_;
        exact::Cube cube;
        std::string outputPart;
        int column = 0;
        for (char c : line) {
            if (IsBlank(c) || c == '|')
                continue;
            c = EspressoDigit(c, column < n);
            if (column < n) {
                const auto bit = static_cast<std::uint8_t>(1U << (n - 1 - column));
                if (c == '1' || c == '0') {
                    cube.care |= bit;
                    if (c == '1')
                        cube.value |= bit;
                } else if (c != '-') {
                    throw Fault{"Das Zeichen " + text::Quoted(std::string_view(&c, 1)) + " an Stelle " +
                                std::to_string(column + 1) + " ist kein Eingangswert (0, 1 oder -)."};
                }
            } else if (column < width) {
                if (c != '0' && c != '1' && c != '-' && c != '~')
                    throw Fault{"Das Zeichen " + text::Quoted(std::string_view(&c, 1)) + " an Stelle " +
                                std::to_string(column + 1) + " ist kein Ausgangswert (0, 1, - oder ~)."};
                outputPart += c;
            }
            // Counts on past `width` without looking at the surplus characters, so that the
            // message below can give the line's real length.
            ++column;
        }
        if (column != width)
            throw Fault{"Die Produktzeile hat " + std::to_string(column) + " Zeichen, erwartet sind " +
                        std::to_string(width) + " (" + text::Counted(n, "Eingang", "Eingänge") + " und " +
                        text::Counted(*outputs_, "Ausgang", "Ausgänge") + ")."};

        const exact::RowSet rows = cube.Rows(n);
        const bool readsOff = type_ == PlaType::Fr || type_ == PlaType::Fdr;
        const bool readsFree = type_ == PlaType::Fd || type_ == PlaType::Fdr;
        for (std::size_t k = 0; k < outputPart.size(); ++k) {
            const char c = outputPart[k];
            if (c == '1') {
                // Checked before the rows are added, so on_ and off_ stay disjoint and the clash
                // is reported at the line that causes it. Under f and fd nothing enters off_, so
                // the check finds nothing there.
                Conflict(rows & off_[k], k, "1", "0");
                on_[k] |= rows;
            } else if (c == '0' && readsOff) {
                Conflict(rows & on_[k], k, "0", "1");
                off_[k] |= rows;
            } else if (c == '-' && readsFree) {
                // No check against on_ or off_, since Finish lets the '-' win.
                dc_[k] |= rows;
            }
        }
    }

    // Throws when `both` holds a row, and names the lowest one by its input values. `here` is the
    // value in this line, `before` the one from an earlier line; a line cannot clash with itself,
    // as it has one character per output.
    void Conflict(const exact::RowSet& both, std::size_t output, const char* here, const char* before) const
    {
        if (both.None())
            return;
        const std::string name = outputNames_ ? (*outputNames_)[output] : DefaultOutputNames(*outputs_)[output];
        throw Fault{"Ausgang " + name + ": die Belegung " + Assignment(both.Next(), *inputs_) + " ist hier " + here +
                    ", weiter oben aber " + before + "."};
    }

    // Empty until the directive has been read, which is how a repeated or missing one is noticed.
    std::optional<int> inputs_;
    std::optional<int> outputs_;
    PlaAnchor anchor_ = PlaAnchor::Start;  // the last directive the writer writes again
    std::vector<PlaKeptLine> kept_;
    std::optional<std::vector<std::string>> inputNames_;
    std::optional<std::vector<std::string>> outputNames_;
    PlaType type_ = PlaType::Fd;
    // Needed because type_ has a default and cannot tell whether .type was read.
    bool typeSeen_ = false;
    bool started_ = false;
    // One set per output, sized by Start. on_ and off_ share no row; dc_ may overlap both until
    // Finish sorts it out.
    std::vector<exact::RowSet> on_, off_, dc_;
};

}  // namespace

std::variant<Pla, PlaError> ReadPla(std::string_view text)
{
    Reader reader;
    int lineNumber = 0;
    try {
        // Skips a UTF-8 byte order mark, which would otherwise be read as part of the first line.
        std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string_view line =
                text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            ++lineNumber;
            if (line.size() > kPlaMaxLineLength)
                throw Fault{"Die Zeile ist länger als " + std::to_string(kPlaMaxLineLength) + " Zeichen."};
            // Tested line by line, so a fault higher up is reported first and text after .e does
            // not count towards the limit.
            if (start + line.size() > kPlaMaxSize)
                throw Fault{"Die Datei ist länger als " + std::to_string(kPlaMaxSize >> 20) + " MiB (" +
                            std::to_string(kPlaMaxSize) + " Bytes)."};
            // Moved on before the line is read, so that at .e `start` already points at the tail.
            start = end == std::string_view::npos ? text.size() : end + 1;
            if (!reader.Line(line))
                break;
        }
        Pla pla = reader.Finish();
        pla.layout.tail = std::string(text.substr(std::min(start, text.size())));
        return pla;
    } catch (const Fault& fault) {
        // In a file that holds bytes no text holds, the fault only shows
        // that it is no PLA file at all: say that instead.
        if (const std::size_t at = BinaryByte(text); at != std::string_view::npos) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(text[at]));
            const auto line =
                1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            return PlaError{line,
                            std::string("Das ist keine PLA-Textdatei: sie enthält das Steuerzeichen ") + code + "."};
        }
        return PlaError{lineNumber == 0 ? 1 : lineNumber, fault.message};
    }
}

}  // namespace termwerk::pla
