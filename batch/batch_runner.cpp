#include "batch/batch_runner.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <istream>
#include <ostream>
#include <thread>
#include <vector>

#include "batch/batch_line.hpp"

namespace {

struct Slot {
    std::string line;
    bool blank = false;
    bool bad = false;
    bool unproved = false;
    std::string text;  // the answer line or the error message
};

void Solve(Slot& slot, const BatchSolver& solve)
{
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
        const auto answer = solve(std::get<TruthFunction>(parsed));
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

}  // namespace

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSolver& solve,
                      const BatchParams& params)
{
    BatchSummary summary;
    int lineNumber = 0;
    std::vector<Slot> slots;
    while (in) {
        slots.clear();
        std::string line;
        try {
            while (slots.size() < std::max<std::size_t>(params.chunk_lines, 1) && std::getline(in, line))
                slots.push_back(Slot{std::move(line), false, false, false, {}});
        } catch (const std::exception&) {
            // A file buffer throws on a read error; the stream then counts as bad.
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
    }
    summary.input_failed = in.bad();
    return summary;
}
