#pragma once
// The page "Mehrere Ausgänge" without Qt: a truth table with several output
// columns as a value, its examples, the table to and from a PLA file, and
// what the page shows of a shared minimum ("Bündelminimierung"): which terms
// several outputs use, the colour each term keeps on every output's map, the
// lines of the term list and each output's expression, and the circuit's
// size with each output minimised alone beside the shared one.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exact/function.hpp"
#include "exact/multi_output.hpp"
#include "pla/pla.hpp"

namespace termwerk::pages {

// The page's table holds up to this many output columns; a file with more
// is refused there (termwerk-cli --gemeinsam takes up to 64).
inline constexpr int kMultiMaxOutputs = 16;

struct MultiTable {
    std::vector<std::string> input_names;       // one per input, 1 .. 8
    std::vector<std::string> output_names;      // one per output, 1 .. kMultiMaxOutputs
    std::vector<exact::TruthFunction> outputs;  // each with n = Inputs()

    int Inputs() const { return static_cast<int>(input_names.size()); }
    int Outputs() const { return static_cast<int>(outputs.size()); }
    bool operator==(const MultiTable&) const = default;
};

// All rows 0, the default names (A, B, ..; Q1, Q2, ..).
MultiTable EmptyTable(int inputs, int outputs);
// Another size. The columns that stay keep their names, and their rows while
// the number of inputs is the same (another number gives other rows, which
// start at 0, as on the table page); new columns are 0 and get the first
// default name not in use.
MultiTable ResizedTable(const MultiTable& table, int inputs, int outputs);

// The file's outputs and names; nullopt when it has more than
// kMultiMaxOutputs outputs.
std::optional<MultiTable> TableOfPla(const pla::Pla& pla);
// The table as a file: the lines `opened` kept (its comments) stay where
// they were; its input names too while the number of inputs is the same.
pla::Pla PlaOfTable(const MultiTable& table, const pla::Pla& opened = {});

// The examples behind "Beispiele", in turn: the BCD seven-segment decoder,
// the full adder and a 2-bit comparator, read from the files in examples/
// (built into the program, so those files stay the one copy).
struct MultiExample {
    std::string file;  // "bcd-7-segment.pla"
    MultiTable table;
};
const std::vector<MultiExample>& MultiExamples();

// A shared minimum with the sizes to compare it with; `stopped` when the
// caller's stop flag ended it (then nothing of it is to be shown).
struct MultiRun {
    exact::MultiOutputResult result;
    exact::CircuitSize alone;     // each output minimised alone, nothing shared
    exact::CircuitSize together;  // the shared cover
    bool stopped = false;
};
// The work behind "Minimieren", for a thread of its own.
MultiRun RunMultiOutput(const MultiTable& table, exact::Form form, const std::atomic<bool>* stop = nullptr);

// A term of the shared cover as the page lists it.
struct TermRow {
    exact::Cube cube;
    std::uint64_t outputs = 0;  // bit k: output k uses it
    bool shared = false;        // more than one output uses it: a "gemeinsamer Term"
    int colour = 0;             // the same on every map: shared terms first, 0, 1, ..
    std::string line;           // "gemeinsamer Term (A*B): a, b, d"
};

// One line of the totals: a measure, alone, together.
struct TotalsRow {
    std::string measure;  // "Terme", "Literale", "Gattereingänge"
    int alone = 0;
    int together = 0;
};

struct MultiView {
    std::string heading;                         // "Gemeinsame disjunktive Minimalform (9 Terme, …)"
    std::vector<TermRow> terms;                  // in the result's order
    std::vector<std::string> expressions;        // per output: "a = …"
    std::vector<std::vector<int>> output_terms;  // per output: indices into terms
    std::vector<TotalsRow> totals;
};
MultiView ViewOf(const MultiTable& table, const MultiRun& run);

namespace detail {

struct ExampleText {
    const char* file;
    const char* text;
};
// Generated at build time from examples/*.pla (multi_examples.cpp.in).
const std::vector<ExampleText>& ExampleTexts();

}  // namespace detail

}  // namespace termwerk::pages
