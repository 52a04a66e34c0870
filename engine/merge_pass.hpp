#pragma once
#include <memory>

#include "term.hpp"

namespace termwerk::engine {

// The key-indexed tables a pass works in (about 330 KB). A run owns one and
// hands it to every pass it makes, so passes neither share state between
// runs nor pay for a fresh table each time. Every pass leaves them as it
// found them, also when it throws.
class MergeTables {
public:
    MergeTables();
    ~MergeTables();
    MergeTables(MergeTables&&) noexcept;
    MergeTables& operator=(MergeTables&&) noexcept;

    class Pass;
    Pass& Get() { return *pass_; }

private:
    std::unique_ptr<Pass> pass_;
};

struct MergeResult {
    int count = 0;         // terms left in the table after de-duplication
    bool changed = false;  // at least one pair merged
};

// One combining pass over table[0 .. count-1], in place.
//
// Every pair i < j that differs in the case of exactly one letter yields
// table[i] with that letter blanked. The table becomes: the terms that took
// part in no pair, in input order, then the merged terms in pair order (by i,
// then by j), with later duplicates dropped.
//
// The obvious way compares all pairs: O(count^2 * n). Here each term's partners
// are found by lookup instead -- flipping the case of one of its at most n
// letters names the only possible partners -- and sorted by index, which
// visits exactly the pairs the all-pairs loop finds in exactly its order. Cost
// O(count * n log n) with a packed 16-bit key per term and a key-indexed
// table, so no hashing.
//
// Requires the terms the system makes: all of one length n (1 .. 8), with the
// letter 'A'+k or 'a'+k or a blank at position k. Throws std::invalid_argument
// otherwise. The table is resized to the returned count. A pass that throws
// (std::bad_alloc included) leaves the table as it was and `tables` ready for
// the next pass.
MergeResult MergePass(TermTable& table, int count, MergeTables& tables);

// Repeats MergePass until a pass reports no change; returns the final count.
// What remains are the prime terms of the function the table started with.
int MergeUntilStable(TermTable& table, int count, MergeTables& tables);

}  // namespace termwerk::engine
