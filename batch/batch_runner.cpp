#include "batch/batch_runner.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "batch/batch_line.hpp"

namespace termwerk::batch {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Slot {
    std::string line;
    bool tooLong = false;  // only the first kBatchMaxLineLength bytes were kept
    bool blank = false;
    bool bad = false;
    bool unproved = false;
    std::string text;  // the answer line or the error message
};

void Solve(Slot& slot, const BatchSolver& solve)
{
    if (slot.tooLong) {
        slot.bad = true;
        slot.text =
            "Die Zeile ist länger als " + std::to_string(kBatchMaxLineLength) + " Zeichen; sie wird übersprungen.";
        return;
    }
    slot.blank = IsBlankBatchLine(slot.line);
    if (slot.blank)
        return;
    try {
        const auto parsed = ParseBatchLine(slot.line);
        if (const auto* message = std::get_if<std::string>(&parsed)) {
            slot.bad = true;
            slot.text = *message;
            return;
        }
        const auto answer = solve(std::get<exact::TruthFunction>(parsed));
        if (const auto* message = std::get_if<std::string>(&answer)) {
            slot.bad = true;
            slot.text = *message;
            return;
        }
        const BatchAnswer& a = std::get<BatchAnswer>(answer);
        slot.text = std::to_string(a.terms) + '\t' + std::to_string(a.literals) + '\t' + a.expression;
        if (!a.proved) {
            slot.unproved = true;
            slot.text += std::string("\t") + kBatchNotProved;
        }
    } catch (const std::exception& e) {
        // An exception must not leave a worker thread; the line reports it.
        slot.bad = true;
        slot.text = std::string("interner Fehler: ") + e.what();
    }
}

// Every slot solved; threads take the next unsolved slot, so a slow function
// holds up only its own thread.
void SolveAll(std::vector<Slot>& slots, const BatchSolver& solve, int jobs)
{
    const int threads = std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(slots.size(), 1)));
    if (threads == 1) {
        for (Slot& slot : slots)
            Solve(slot, solve);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < slots.size(); i = next++)
            Solve(slots[i], solve);
    };
    std::vector<std::jthread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
}

enum class LineEnd { Line, End, TooLong };

// One line without its '\n' into `line`, at most `limit` bytes of it. Reads
// the stream buffer directly: getline would keep a line of any length.
LineEnd ReadLine(std::istream& in, std::string& line, std::size_t limit)
{
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // As getline: the end after a last line without '\n' fails only the next read.
            in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return any ? LineEnd::Line : LineEnd::End;
        }
        if (c == '\n')
            return LineEnd::Line;
        if (line.size() == limit)
            return LineEnd::TooLong;
        line.push_back(static_cast<char>(c));
        any = true;
    }
}

// The rest of a line that passed the limit, read and dropped up to its
// '\n' or the end of the input; false when it goes on beyond
// kBatchMaxSkippedLength bytes.
bool SkipRest(std::istream& in)
{
    std::streambuf& buffer = *in.rdbuf();
    for (std::size_t skipped = 0; skipped < kBatchMaxSkippedLength; ++skipped) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return true;
        }
        if (c == '\n')
            return true;
    }
    return false;
}

}  // namespace

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSolver& solve,
                      const BatchParams& params)
{
    BatchSummary summary;
    int lineNumber = 0;
    std::vector<Slot> slots;
    bool endless = false;
    while (in && !endless) {
        slots.clear();
        std::string line;
        try {
            while (slots.size() < std::max<std::size_t>(params.chunk_lines, 1)) {
                const LineEnd end = ReadLine(in, line, kBatchMaxLineLength);
                if (end == LineEnd::End)
                    break;
                if (end == LineEnd::TooLong) {
                    // A line too long for a function is one bad line, as
                    // --help says; one without an end is no input at all.
                    endless = !SkipRest(in);
                    if (endless)
                        break;
                    slots.emplace_back().tooLong = true;
                    continue;
                }
                if (lineNumber == 0 && slots.empty() && line.starts_with(kByteOrderMark))
                    line.erase(0, kByteOrderMark.size());
                slots.emplace_back().line = std::move(line);
            }
        } catch (const std::ios_base::failure&) {
            // A file buffer throws on a read error; the stream then counts as bad.
            summary.input_error = errno;
            in.setstate(std::ios::badbit);
        }
        SolveAll(slots, solve, params.jobs);
        for (const Slot& slot : slots) {
            ++lineNumber;
            if (slot.blank)
                continue;
            if (slot.bad) {
                ++summary.bad_lines;
                err << params.error_prefix << "Zeile " << lineNumber << ": " << slot.text << '\n';
            } else {
                ++summary.functions;
                summary.unproved += slot.unproved ? 1 : 0;
                out << lineNumber << '\t' << slot.text << '\n';
            }
        }
        // A full disk or a closed pipe shows only when the buffer goes out.
        if (!out.flush()) {
            summary.output_failed = true;
            return summary;
        }
    }
    if (endless) {
        ++summary.bad_lines;
        err << params.error_prefix << "Zeile " << lineNumber + 1 << ": Die Zeile ist länger als " << kBatchMaxLineLength
            << " Zeichen und endet auch nach " << kBatchMaxSkippedLength << " Zeichen nicht; hier endet die Eingabe.\n";
        return summary;
    }
    summary.input_failed = in.bad();
    return summary;
}

}  // namespace termwerk::batch
