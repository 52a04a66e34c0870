#include "reduce.hpp"

#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "exact/row_set.hpp"
#include "term.hpp"

namespace {

// Calls f(row) for each row of s, lowest first.
template <typename F>
void ForEachRow(const RowSet& s, F f)
{
    const auto& words = s.Words();
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
            f(static_cast<int>(w * 64) + std::countr_zero(bits));
        }
    }
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Value of each operand on its own, for the forms the minimise run writes:
// the whole expression "1", or operands that are a single literal or a
// parenthesised group of literals joined by one operator. For these the
// left-to-right evaluator gives the usual Boolean value, so operand values
// can be combined by set operations. Anything else is rejected.
class OperandValues {
public:
    explicit OperandValues(int n) : n_(CheckedCount(n)), all_(RowSet::All(n_)) {}

    const RowSet& All() const { return all_; }

    RowSet TrueRows(std::string_view operand, bool onlyOperand)
    {
        if (operand == "1" && onlyOperand) {
            return all_;
        }
        if (operand.size() == 1 && IsLetter(operand[0])) {
            return Literal(operand[0]);
        }
        if (operand.size() >= 3 && operand.front() == '(' && operand.back() == ')') {
            return Group(operand.substr(1, operand.size() - 2));
        }
        throw std::invalid_argument("ReduceExpression: operand is not a literal or a group: " +
                                    std::string(operand));
    }

private:
    // Checked before anything shifts by it.
    static int CheckedCount(int n)
    {
        if (n < 1 || n > kMaxVariables) {
            throw std::invalid_argument("ReduceExpression: variable count out of range 1..8");
        }
        return n;
    }

    // The rows whose row term holds c: 'A'+k where bit n-1-k of the row value
    // is 1, 'a'+k where it is 0 (RowTerm), none for a letter past the n-th.
    const RowSet& Literal(char c)
    {
        const auto slot = static_cast<unsigned char>(c);
        if (!known_[slot]) {
            const int k = LetterIndex(c);
            const bool upper = std::isupper(slot) != 0;
            literal_[slot] = k >= 0 && k < n_ ? RowSet::WithBit(n_ - 1 - k, upper) & all_ : RowSet{};
            known_[slot] = true;
        }
        return literal_[slot];
    }

    // "a*b*C" or "A+b+c": literals at even places, one operator throughout.
    RowSet Group(std::string_view inner)
    {
        const char op = inner.size() > 1 ? inner[1] : '*';
        if (op != '*' && op != '+') {
            throw std::invalid_argument("ReduceExpression: malformed group");
        }
        RowSet value;
        for (std::size_t i = 0; i < inner.size(); i += 2) {
            if (!IsLetter(inner[i]) || (i + 1 < inner.size() && inner[i + 1] != op) ||
                i + 1 == inner.size() - 1) {
                throw std::invalid_argument("ReduceExpression: malformed group");
            }
            if (i == 0) {
                value = Literal(inner[i]);
            } else if (op == '*') {
                value &= Literal(inner[i]);
            } else {
                value |= Literal(inner[i]);
            }
        }
        return value;
    }

    int n_;
    RowSet all_;
    std::array<RowSet, 256> literal_{};
    std::array<bool, 256> known_{};
};

// Filled in place and never copied: the pieces are views into text.
struct Operands {
    Operands() = default;
    Operands(const Operands&) = delete;
    Operands& operator=(const Operands&) = delete;

    std::string text;  // the expression the pieces point into
    std::vector<std::string_view> pieces;
    // Rows on which the operand alone decides the expression: where it is
    // true under '+', where it is false under '*'.
    std::vector<RowSet> decisive;
    RowSet all;  // every row of the table
};

void Split(const std::string& expression, int n, char separator, Operands& ops)
{
    if (separator != '+' && separator != '*') {
        throw std::invalid_argument("ReduceExpression: separator must be '+' or '*'");
    }
    ops.text = expression;
    std::string_view rest = ops.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(separator);
        const std::string_view piece = rest.substr(0, end);
        if (!piece.empty()) {
            ops.pieces.push_back(piece);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    OperandValues values(n);
    ops.all = values.All();
    for (const std::string_view piece : ops.pieces) {
        RowSet rows = values.TrueRows(piece, ops.pieces.size() == 1);
        if (separator == '*') {
            rows = values.All() - rows;
        }
        ops.decisive.push_back(rows);
    }
}

// How many operands decide each row.
using RowCounts = std::array<int, kMaxRows>;

RowCounts Count(const Operands& ops)
{
    RowCounts counts{};
    for (const RowSet& rows : ops.decisive) {
        ForEachRow(rows, [&counts](int v) { ++counts[static_cast<std::size_t>(v)]; });
    }
    return counts;
}

// With other operands left, an operand may go when it alone decides no row.
// The last one leaves the empty expression, which is 0 everywhere: it may go
// only when it is 0 on every row itself. (Splitting at '*' leaves literals and
// '+'-groups, none of them 0 everywhere, so the last operand of a KNF never
// goes; that is what lets one sweep stand for the repeated calls there too.)
bool Removable(const Operands& ops, std::size_t d, const RowCounts& counts, std::size_t left,
               char separator)
{
    if (left == 1) {
        return separator == '+' ? ops.decisive[d].None() : ops.decisive[d] == ops.all;
    }
    bool alone = false;
    ForEachRow(ops.decisive[d], [&](int v) { alone = alone || counts[static_cast<std::size_t>(v)] == 1; });
    return !alone;
}

std::string Join(const Operands& ops, const std::vector<bool>& dropped, char separator)
{
    std::string result;
    for (std::size_t i = 0; i < ops.pieces.size(); ++i) {
        if (dropped[i]) {
            continue;
        }
        if (!result.empty()) {
            result += separator;
        }
        result += ops.pieces[i];
    }
    return result;
}

}  // namespace

int ReduceExpression(std::string& expression, int n, char separator)
{
    Operands ops;
    Split(expression, n, separator, ops);
    RowCounts counts = Count(ops);
    std::vector<bool> dropped(ops.pieces.size(), false);
    std::size_t left = ops.pieces.size();
    int drops = 0;
    for (std::size_t d = 0; d < ops.pieces.size(); ++d) {
        if (Removable(ops, d, counts, left, separator)) {
            ForEachRow(ops.decisive[d], [&counts](int v) { --counts[static_cast<std::size_t>(v)]; });
            dropped[d] = true;
            --left;
            ++drops;
        }
    }
    if (drops > 0) {
        expression = Join(ops, dropped, separator);
    }
    return drops;
}
