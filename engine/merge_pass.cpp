#include "merge_pass.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace termwerk::engine {

namespace {

// A term packed into 16 bits: bit 8 + k says position k holds a letter, bit k
// that the letter is upper case. Two terms of one length are equal exactly
// when their keys are. A term's partners differ from it in one upper-case bit
// under a letter, so they share its high byte: the lookups of one term stay
// within 256 neighbouring entries.
using Key = std::uint16_t;
constexpr std::size_t kKeySpace = 1u << 16;

Key Pack(const Term& term, std::size_t length)
{
    if (term.size() != length) {
        throw std::invalid_argument("MergePass: terms of different lengths");
    }
    unsigned key = 0;
    for (std::size_t k = 0; k < length; ++k) {
        const char c = term[k];
        if (c == ' ') {
            continue;
        }
        key |= 1u << (8 + k);
        if (c == static_cast<char>('A' + k)) {
            key |= 1u << k;
        } else if (c != static_cast<char>('a' + k)) {
            throw std::invalid_argument("MergePass: not a term of letters A..H and blanks");
        }
    }
    return static_cast<Key>(key);
}

Term Unpack(Key key, std::size_t length)
{
    Term term(length, ' ');
    for (std::size_t k = 0; k < length; ++k) {
        if (key & (1u << (8 + k))) {
            term[k] = static_cast<char>(((key & (1u << k)) ? 'A' : 'a') + k);
        }
    }
    return term;
}

std::vector<Key> PackTable(const TermTable& table, int count)
{
    if (count < 0 || static_cast<std::size_t>(count) > table.size()) {
        throw std::invalid_argument("MergePass: count outside the table");
    }
    std::vector<Key> keys;
    if (count == 0) {
        return keys;
    }
    const std::size_t length = table[0].size();
    if (length < 1 || length > static_cast<std::size_t>(kMaxVariables)) {
        throw std::invalid_argument("MergePass: term length outside 1..8");
    }
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        keys.push_back(Pack(table[static_cast<std::size_t>(i)], length));
    }
    return keys;
}

void UnpackTable(const std::vector<Key>& keys, std::size_t length, TermTable& table)
{
    table.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        table[i] = Unpack(keys[i], length);
    }
}

}  // namespace

// One pass over packed keys, in place. The key-indexed tables are left as
// they were found (all -1, all clear), so a pass costs O(count * n log n)
// and nothing per key of the key space.
class MergeTables::Pass {
public:
    Pass() { first_.fill(-1); }

    bool Run(std::vector<Key>& keys)
    {
        {
            const CleanUp cleanUp(*this, keys);
            FindPairs(keys);
            Assemble(keys);
        }
        keys.swap(output_);
        return !merged_.empty();
    }

private:
    // Puts the key-indexed tables back however the pass ends: a pass that
    // throws (an allocation failing) would otherwise leave entries that the
    // next pass takes for partners and duplicates. Every entry a pass sets
    // belongs to an input key or a merged key, so clearing those suffices.
    class CleanUp {
    public:
        CleanUp(Pass& pass, const std::vector<Key>& keys) : pass_(pass), keys_(keys) {}
        ~CleanUp()
        {
            for (const Key key : keys_) {
                pass_.first_[key] = -1;
                pass_.seen_[key] = false;
            }
            for (const Key key : pass_.merged_) {
                pass_.seen_[key] = false;
            }
        }
        CleanUp(const CleanUp&) = delete;
        CleanUp& operator=(const CleanUp&) = delete;

    private:
        Pass& pass_;
        const std::vector<Key>& keys_;
    };

    // 1. Pairs (i, j), j > i, in the order of the all-pairs loop.
    void FindPairs(const std::vector<Key>& keys)
    {
        const std::size_t n = keys.size();
        next_.assign(n, -1);
        marked_.assign(n, 0);
        merged_.clear();

        // Chains of equal keys in ascending index order; equal terms do not
        // occur in the run, but the pair order must hold for any table.
        for (std::size_t i = n; i-- > 0;) {
            next_[i] = first_[keys[i]];
            first_[keys[i]] = static_cast<int>(i);
        }

        for (std::size_t i = 0; i < n; ++i) {
            const Key key = keys[i];
            partners_.clear();
            for (unsigned letters = key >> 8; letters != 0; letters &= letters - 1) {
                const int p = std::countr_zero(letters);
                const Key twin = static_cast<Key>(key ^ (1u << p));
                for (int j = first_[twin]; j != -1; j = next_[static_cast<std::size_t>(j)]) {
                    if (static_cast<std::size_t>(j) > i) {
                        partners_.emplace_back(j, p);
                    }
                }
            }
            if (partners_.empty()) {
                continue;
            }
            std::sort(partners_.begin(), partners_.end());
            marked_[i] = 1;
            for (const auto& [j, p] : partners_) {
                marked_[static_cast<std::size_t>(j)] = 1;
                merged_.push_back(static_cast<Key>(key & ~((1u << p) | (1u << (8 + p)))));
            }
        }
    }

    // 2. Unmarked terms in input order, then the merged ones, first
    //    occurrences only, into output_.
    void Assemble(const std::vector<Key>& keys)
    {
        output_.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!marked_[i]) {
                Keep(keys[i]);
            }
        }
        for (const Key key : merged_) {
            Keep(key);
        }
    }

private:
    void Keep(Key key)
    {
        if (!seen_[key]) {
            seen_[key] = true;
            output_.push_back(key);
        }
    }

    std::array<int, kKeySpace> first_;  // key -> lowest index holding it
    std::bitset<kKeySpace> seen_;
    std::vector<int> next_;
    std::vector<unsigned char> marked_;
    std::vector<Key> merged_;
    std::vector<Key> output_;
    std::vector<std::pair<int, int>> partners_;  // (j, position)
};

MergeTables::MergeTables() : pass_(std::make_unique<Pass>()) {}
MergeTables::~MergeTables() = default;
MergeTables::MergeTables(MergeTables&&) noexcept = default;
MergeTables& MergeTables::operator=(MergeTables&&) noexcept = default;

MergeResult MergePass(TermTable& table, int count, MergeTables& tables)
{
    std::vector<Key> keys = PackTable(table, count);
    if (keys.empty()) {
        table.clear();
        return {};
    }
    const std::size_t length = table[0].size();
    const bool changed = tables.Get().Run(keys);
    UnpackTable(keys, length, table);
    return {static_cast<int>(keys.size()), changed};
}

int MergeUntilStable(TermTable& table, int count, MergeTables& tables)
{
    // The same passes as repeated MergePass calls, without turning the terms
    // back into text in between.
    std::vector<Key> keys = PackTable(table, count);
    if (keys.empty()) {
        table.clear();
        return 0;
    }
    const std::size_t length = table[0].size();
    while (tables.Get().Run(keys)) {
    }
    UnpackTable(keys, length, table);
    return static_cast<int>(keys.size());
}

}  // namespace termwerk::engine
