/*
 * Merges terms pair by pair until a pass finds nothing to join, then drops redundant operands from
 * a written expression by trying each removal. The merge works only on the table it is given. The
 * reduction runs through the evaluator's global ExprBuffer, which each successful drop leaves
 * shortened for the next call, so nothing else may use the evaluator in between.
 */
#include "reference.hpp"

#include <string>
#include <vector>

#include "minimise/report.hpp"
#include "reference/evaluate.hpp"

namespace termwerk {

engine::MergeResult ReferenceMergePass(engine::TermTable& table, int count)
{
    std::vector<char> marks(static_cast<std::size_t>(count), 0);
    engine::TermTable merged;
    bool changed = false;
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const int p =
                engine::SingleDifference(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(j)]);
            if (p >= 0) {
                // A marked term still takes part in later pairs; the mark only keeps it out of the
                // pass output.
                marks[static_cast<std::size_t>(i)] = 1;
                marks[static_cast<std::size_t>(j)] = 1;
                changed = true;
                engine::Term term = table[static_cast<std::size_t>(i)];
                term[static_cast<std::size_t>(p)] = ' ';
                merged.push_back(term);
            }
        }
    }
    // Unmerged terms come first in table order, then merged ones in pair order; the result depends
    // on this sequence.
    engine::TermTable passOutput;
    for (int i = 0; i < count; ++i) {
        if (!marks[static_cast<std::size_t>(i)]) {
            passOutput.push_back(table[static_cast<std::size_t>(i)]);
        }
    }
    passOutput.insert(passOutput.end(), merged.begin(), merged.end());

    // Different pairs can give the same term: a, A and b, B both merge to all blanks. The first
    // occurrence stays.
    engine::TermTable kept;
    for (const engine::Term& term : passOutput) {
        bool seen = false;
        for (const engine::Term& earlier : kept) {
            seen = seen || earlier == term;
        }
        if (!seen) {
            kept.push_back(term);
        }
    }
    table = kept;
    return {static_cast<int>(kept.size()), changed};
}

int ReferenceMergeUntilStable(engine::TermTable& table, int count, engine::MergeTables&)
{
    for (;;) {
        const engine::MergeResult result = ReferenceMergePass(table, count);
        count = result.count;
        if (!result.changed) {
            return count;
        }
    }
}

bool ReferenceDropRedundantTerm(int n, char separator, int* dropped)
{
    // Taken before the loop below overwrites ExprBuffer, which TruthVector reads.
    const std::vector<int> reference = TruthVector(n);

    std::vector<std::string> operands;
    std::string piece;
    // The appended separator closes the last operand. Splitting is sound because operands contain
    // only the other operator.
    for (const char c : ExprBuffer + separator) {
        if (c == separator) {
            if (!piece.empty()) {
                operands.push_back(piece);
            }
            piece.clear();
        } else {
            piece += c;
        }
    }

    for (std::size_t d = 0; d < operands.size(); ++d) {
        std::string candidate;
        for (std::size_t i = 0; i < operands.size(); ++i) {
            if (i == d) {
                continue;
            }
            if (!candidate.empty()) {
                candidate += separator;
            }
            candidate += operands[i];
        }
        // A sole operand leaves an empty candidate, which evaluates to 0 on every row.
        ExprBuffer = candidate;
        if (TruthVector(n) == reference) {
            if (dropped != nullptr) {
                *dropped = static_cast<int>(d);
            }
            return true;
        }
    }
    return false;
}

std::vector<bool> ReferenceReduceTerms(const engine::TermTable& terms, int count, int n, bool clause)
{
    minimise::ReportRun run;
    minimise::LoadExpression(
        run, clause ? minimise::MinimisedKnfLine(terms, count) : minimise::MinimisedDnfLine(terms, count));
    ExprBuffer = run.ExprBuffer;
    // Operand i of the line is term i.
    std::vector<int> left;
    for (int i = 0; i < count; ++i) {
        left.push_back(i);
    }
    int dropped = -1;
    while (ReferenceDropRedundantTerm(n, clause ? '*' : '+', &dropped)) {
        // Positions refer to the shortened text: after dropping 1 from 0 1 2 3, another drop at 1
        // removes term 2.
        left.erase(left.begin() + dropped);
    }
    std::vector<bool> kept(static_cast<std::size_t>(count), false);
    for (const int i : left) {
        kept[static_cast<std::size_t>(i)] = true;
    }
    return kept;
}

}  // namespace termwerk
