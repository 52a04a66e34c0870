#include "merge_pass.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A term packed into 16 bits: bit k says position k holds a letter, bit 8 + k
// that the letter is upper case. Two terms of one length are equal exactly
// when their keys are, and the partners of a term are the keys that differ
// from its own in one upper-case bit under a letter.
using Key = std::uint16_t;
constexpr std::size_t kKeySpace = 1u << 16;

Key Pack(const Term& term, std::size_t length)
{
    if (term.size() != length) {
        throw std::invalid_argument("MergePass: terms of different lengths");
    }
    Key key = 0;
    for (std::size_t k = 0; k < length; ++k) {
        const char c = term[k];
        if (c == ' ') {
            continue;
        }
        key |= static_cast<Key>(1u << k);
        if (c == static_cast<char>('A' + k)) {
            key |= static_cast<Key>(1u << (8 + k));
        } else if (c != static_cast<char>('a' + k)) {
            throw std::invalid_argument("MergePass: not a term of letters A..H and blanks");
        }
    }
    return key;
}

Term Unpack(Key key, std::size_t length)
{
    Term term(length, ' ');
    for (std::size_t k = 0; k < length; ++k) {
        if (key & (1u << k)) {
            term[k] = static_cast<char>(((key & (1u << (8 + k))) ? 'A' : 'a') + k);
        }
    }
    return term;
}

// A key-indexed table whose entries are valid only for the current
// generation, so that clearing it costs nothing between uses.
class KeyMap {
public:
    void Clear()
    {
        if (++generation_ == 0) {
            stamp_.fill(0);
            generation_ = 1;
        }
    }
    bool Has(Key key) const { return stamp_[key] == generation_; }
    int Get(Key key) const { return Has(key) ? value_[key] : -1; }
    void Set(Key key, int value)
    {
        stamp_[key] = generation_;
        value_[key] = value;
    }

private:
    std::array<std::uint32_t, kKeySpace> stamp_{};
    std::array<int, kKeySpace> value_{};
    std::uint32_t generation_ = 0;
};

struct Scratch {
    KeyMap first;  // key -> lowest index holding it; later ones chain via next
    std::vector<Key> keys;
    std::vector<int> next;
    std::vector<unsigned char> marked;
    std::vector<Key> merged;
    std::vector<Key> output;
    std::vector<std::pair<int, int>> partners;  // (j, position)
};

Scratch& TheScratch()
{
    static Scratch scratch;
    return scratch;
}

}  // namespace

MergeResult MergePass(TermTable& table, int count)
{
    if (count < 0 || static_cast<std::size_t>(count) > table.size()) {
        throw std::invalid_argument("MergePass: count outside the table");
    }
    if (count == 0) {
        table.clear();
        return {};
    }
    const std::size_t length = table[0].size();
    if (length < 1 || length > static_cast<std::size_t>(kMaxVariables)) {
        throw std::invalid_argument("MergePass: term length outside 1..8");
    }

    Scratch& s = TheScratch();
    const auto n = static_cast<std::size_t>(count);
    s.keys.resize(n);
    s.next.assign(n, -1);
    s.marked.assign(n, 0);
    s.merged.clear();
    s.output.clear();

    // Chains of equal keys in ascending index order; equal terms do not occur
    // in the run, but the pair order must hold for any table.
    s.first.Clear();
    for (std::size_t i = n; i-- > 0;) {
        const Key key = Pack(table[i], length);
        s.keys[i] = key;
        s.next[i] = s.first.Get(key);
        s.first.Set(key, static_cast<int>(i));
    }

    // 1. Pairs (i, j), j > i, in the order of the all-pairs loop.
    for (std::size_t i = 0; i < n; ++i) {
        const Key key = s.keys[i];
        s.partners.clear();
        for (std::size_t p = 0; p < length; ++p) {
            if (!(key & (1u << p))) {
                continue;
            }
            const Key twin = static_cast<Key>(key ^ (1u << (8 + p)));
            for (int j = s.first.Get(twin); j != -1; j = s.next[static_cast<std::size_t>(j)]) {
                if (static_cast<std::size_t>(j) > i) {
                    s.partners.emplace_back(j, static_cast<int>(p));
                }
            }
        }
        std::sort(s.partners.begin(), s.partners.end());
        for (const auto& [j, p] : s.partners) {
            s.marked[i] = 1;
            s.marked[static_cast<std::size_t>(j)] = 1;
            s.merged.push_back(static_cast<Key>(key & ~((1u << p) | (1u << (8 + p)))));
        }
    }

    // 2. Unmarked terms in input order, then the merged ones, first
    //    occurrences only.
    s.first.Clear();
    auto keep = [&s](Key key) {
        if (!s.first.Has(key)) {
            s.first.Set(key, 0);
            s.output.push_back(key);
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!s.marked[i]) {
            keep(s.keys[i]);
        }
    }
    for (const Key key : s.merged) {
        keep(key);
    }

    table.resize(s.output.size());
    for (std::size_t i = 0; i < s.output.size(); ++i) {
        table[i] = Unpack(s.output[i], length);
    }
    return {static_cast<int>(s.output.size()), !s.merged.empty()};
}

int MergeUntilStable(TermTable& table, int count)
{
    for (;;) {
        const MergeResult result = MergePass(table, count);
        count = result.count;
        if (!result.changed) {
            return count;
        }
    }
}
