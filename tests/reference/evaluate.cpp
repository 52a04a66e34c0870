#include "evaluate.hpp"

#include <cctype>
#include <stdexcept>

#include "engine/row_terms.hpp"

namespace termwerk {

std::string ExprBuffer;
int ExprPos = 0;
engine::Term Assignment;

namespace {

char At(int pos)
{
    return pos >= 0 && static_cast<std::size_t>(pos) < ExprBuffer.size() ? ExprBuffer[static_cast<std::size_t>(pos)]
                                                                         : '\0';
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// "A" is true where the row has A = 1, "a" where it has A = 0.
int LiteralTruth(char c)
{
    const int k = engine::LetterIndex(c);
    return k >= 0 && static_cast<std::size_t>(k) < Assignment.size() && Assignment[static_cast<std::size_t>(k)] == c
               ? 1
               : 0;
}

}  // namespace

int Evaluate(int acc)
{
    bool seenFirst = false;
    for (;;) {
        if (At(ExprPos) == '\0') {
            break;
        }
        if (At(ExprPos) == '(') {
            ++ExprPos;
            acc = Evaluate(0);  // returns standing on the group's ')'
        }
        const char c = At(ExprPos);
        if (IsLetter(c)) {
            // A letter right after another operand, with no operator
            // between, does not occur in written expressions; it is ignored.
            if (!seenFirst) {
                acc = LiteralTruth(c);
                seenFirst = true;
            }
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            acc = c == '1' ? 1 : 0;
        } else if (c == '*') {
            ++ExprPos;
            if (At(ExprPos) == '(') {
                ++ExprPos;
                acc = acc & Evaluate(0);
            } else if (IsLetter(At(ExprPos)) && !LiteralTruth(At(ExprPos))) {
                acc = 0;
            }
        } else if (c == '+') {
            ++ExprPos;
            if (At(ExprPos) == '(') {
                ++ExprPos;
                acc = acc | Evaluate(0);
            } else if (IsLetter(At(ExprPos)) && LiteralTruth(At(ExprPos))) {
                acc = 1;
            }
        }
        // A group ends when the character after the current one is ')'; the
        // caller steps over that ')' in its own next step.
        const int current = ExprPos;
        ++ExprPos;
        if (At(current + 1) == ')') {
            break;
        }
    }
    return acc;
}

std::vector<int> TruthVector(int n)
{
    if (n < 1 || n > engine::kMaxVariables) {
        throw std::invalid_argument("TruthVector: variable count out of range 1..8");
    }
    const int rows = 1 << n;
    std::vector<int> values(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r) {
        ExprPos = 0;
        Assignment = engine::RowTerm(n, r - 1);
        values[static_cast<std::size_t>(r) - 1] = Evaluate(0);
    }
    return values;
}

}  // namespace termwerk
