/*
 * Serves the commands that work on files or on many functions. ReadFileRequest checks the options
 * first; then either RunBatchCommand runs the whole batch, or LoadPla supplies the functions and
 * PlaOfMinimised and WriteText turn them into a file again. Bad input is thrown as BadInput and a
 * file that cannot be written as WriteFailed, while the batch reports through its status.
 */
#include "cli/file_commands.hpp"

#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "batch/batch_runner.hpp"
#include "batch/batch_solvers.hpp"
#include "cli/exit_status.hpp"
#include "cli/exact_output.hpp"
#include "cli/input_file.hpp"
#include "cli/message.hpp"
#include "exact/expression.hpp"
#include "exact/minimum.hpp"
#include "files/whole_file.hpp"
#include "minimise/table_result.hpp"
#include "pla/pla_reader.hpp"
#include "pla/pla_writer.hpp"

namespace termwerk::cli::detail {

namespace {

// The error message in ParseJobs and the limit here state the same number separately; change them
// together.
constexpr int kMaxJobs = 256;
// A file name is shown whole up to this length: cut short, it names nothing.
constexpr std::size_t kPathShown = 200;

int ParseJobs(const std::string& text)
{
    int jobs = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    // The whole text must be one number: "4x" leaves a rest and is refused, as are 0, 257 and a
    // number too large for an int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs)
        throw BadInput(Message("--jobs braucht eine Zahl von 1 bis 256, nicht ", text::Quoted(text), "."));
    return jobs;
}

// The options that give a function on the command line (free rows included):
// a PLA file or the batch input gives the functions instead.
constexpr const char* kFunctionOptions[] = {"--vars", "--ones", "--column", "--dc"};

// Names the first conflict in the order of the list. The option itself is only printed, not looked
// up, so the caller must know that it was given; that is why "--write-pla -" can be passed as a
// name.
void Exclude(const GivenOptions& given, const char* option, std::initializer_list<const char*> others)
{
    for (const char* other : others)
        if (given.Has(other))
            throw BadInput(Message("Die Option ", option, " geht nicht zusammen mit ", other, "."));
}

}  // namespace

FileRequest ReadFileRequest(const GivenOptions& given)
{
    FileRequest request;
    if (const std::string* path = given.Value("--pla"))
        request.pla = *path;
    if (const std::string* path = given.Value("--write-pla"))
        request.writePla = *path;
    // An empty name is a mistake in the call, like any other bad value.
    for (const char* option : {"--pla", "--write-pla"})
        if (const std::string* path = given.Value(option); path && path->empty())
            throw BadInput(Message("Zu ", option, " fehlt der Dateiname (- für die ",
                                   option == std::string_view("--pla") ? "Standardeingabe" : "Standardausgabe", ")."));
    request.batch = given.Has("--batch");
    request.exact = given.Has("--exact");
    if (const std::string* jobs = given.Value("--jobs"))
        request.jobs = ParseJobs(*jobs);

    if (request.batch) {
        // Exclude takes a braced list, which an array cannot become, so the shared names are
        // passed one at a time.
        for (const char* option : kFunctionOptions)
            Exclude(given, "--batch", {option});
        // --exact is absent on purpose: it selects the solver for the batch.
        Exclude(given, "--batch", {"--pla", "--write-pla", "--knf", "--all", "--check", "--hasardfrei"});
    } else if (given.Has("--jobs")) {
        throw BadInput("Die Option --jobs gilt nur mit --batch.");
    }
    if (request.pla) {
        for (const char* option : kFunctionOptions)
            Exclude(given, "--pla", {option});
    }
    // With "-" the PLA file alone goes to stdout: what these print would be lost.
    if (request.writePla == "-")
        Exclude(given, "--write-pla -", {"--check", "--all"});
    return request;
}

int RunBatchCommand(const FileRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    batch::BatchParams params;
    params.error_prefix = "termwerk-cli: ";
    // Without --jobs there is one thread for each core reported. hardware_concurrency may return 0
    // when it does not know, and the maximum turns that into 1.
    params.jobs = request.jobs > 0 ? request.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const batch::BatchSummary summary =
        batch::RunBatch(in, out, err, request.exact ? batch::ExactBatchSolver() : batch::TableBatchSolver(), params);
    // A failed write ends the run; the caller's final flush reports it.
    if (summary.output_failed)
        return kCliOk;
    if (summary.input_failed) {
        err << "termwerk-cli: " << ReadFailureMessage(summary.input_error, true, "") << '\n';
        return kCliBadInput;
    }
    // Bad lines outrank missing proofs: one bad line and three unproved ones give 2, not 4.
    if (summary.bad_lines > 0)
        return kCliBadInput;
    return summary.unproved > 0 ? kCliNotProved : kCliOk;
}

FunctionSet LoadPla(const std::string& path, std::istream& in)
{
    // One name serves the reading errors and the errors with a line number, so both describe the
    // input alike.
    const std::string shownName = path == "-" ? "Standardeingabe" : text::Quoted(path, kPathShown);
    const auto input = ReadInput(path, in, pla::kPlaMaxSize, shownName);
    if (const auto* failure = std::get_if<InputFailure>(&input))
        throw BadInput(failure->message);
    const auto read = pla::ReadPla(std::get<InputText>(input).text);
    if (const auto* error = std::get_if<pla::PlaError>(&read))
        throw BadInput(Message(shownName, ", Zeile ", std::to_string(error->line), ": ", error->message));
    // A reference into the variant above, which lives until the return; names and functions are
    // copied into the set.
    const pla::Pla& pla = std::get<pla::Pla>(read);
    FunctionSet set{pla.input_names, {}};
    // Names and functions are parallel lists with a common index. Their order in the file is kept
    // for printing and for the file written later.
    for (std::size_t k = 0; k < pla.outputs.size(); ++k)
        set.functions.push_back({pla.output_names[k], pla.outputs[k]});
    return set;
}

std::string PlaOfMinimised(const FunctionSet& set, bool exact)
{
    std::vector<pla::PlaCoverOutput> outputs;
    for (const NamedFunction& named : set.functions) {
        pla::PlaCoverOutput output{named.name, {}, named.f.free};
        // Free rows can arrive without --exact, namely with --check and --write-pla to a file.
        // Such outputs go to the exact minimiser as well, and only those without free rows are
        // minimised like the table.
        if (exact || named.f.free.Any()) {
            // Only the cover is used, so counting solutions and recording steps would be wasted
            // work.
            exact::ExactParams params;
            params.count_solutions = false;
            params.record_steps = false;
            output.cover = exact::MinimiseExact(named.f, exact::Form::Dnf, params).cover;
        } else {
            // Without a DNF in the result the cover stays empty, but the output is still added, so
            // the file keeps all names in order.
            if (const auto dnf = minimise::MinimiseLikeTable(named.f).dnf)
                output.cover = dnf->cubes;
        }
        outputs.push_back(std::move(output));
    }
    return pla::WritePla(set.inputNames, outputs);
}

void WriteText(const std::string& path, const std::string& text, std::ostream& out)
{
    // A failure on this path is not noticed here; it shows in the caller's final flush.
    if (path == "-") {
        out << text;
        return;
    }
    if (const auto problem = files::WriteWholeFile(path, text))
        throw WriteFailed{files::WriteProblemText(*problem, text::Quoted(path, kPathShown))};
}

}  // namespace termwerk::cli::detail
