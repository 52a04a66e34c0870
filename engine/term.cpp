/*
 * Works on terms one character at a time: flipping case, finding the single letter in which two
 * terms differ, and turning a term into a cube.
 */
#include "term.hpp"

#include <cctype>
#include <cstdint>

namespace termwerk::engine {

namespace {

// The <cctype> functions are undefined for negative values other than EOF, which a plain char may
// hold.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

void SwapCase(Term& term)
{
    for (char& c : term) {
        c = std::isupper(Byte(c)) ? static_cast<char>(std::tolower(Byte(c))) : static_cast<char>(std::toupper(Byte(c)));
    }
}

namespace detail {

bool SameSkeleton(const Term& a, const Term& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(Byte(a[i])) != std::toupper(Byte(b[i]))) {
            return false;
        }
    }
    return true;
}

bool IsCaseTwin(char x, char y)
{
    return std::isalpha(Byte(x)) && std::isalpha(Byte(y)) && (Byte(x) - Byte(y) == 32 || Byte(y) - Byte(x) == 32);
}

}  // namespace detail

int SingleDifference(const Term& a, const Term& b)
{
    if (!detail::SameSkeleton(a, b)) {
        return -1;
    }
    int position = -1;
    int twins = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (detail::IsCaseTwin(a[i], b[i])) {
            position = static_cast<int>(i);
            ++twins;
        }
    }
    // "aBc" against "abc" gives one twin and position 1; equal terms give none and "aBc" against
    // "AbC" three, so both return -1.
    return twins == 1 ? position : -1;
}

int LetterIndex(char c) { return std::toupper(static_cast<unsigned char>(c)) - 'A'; }

exact::Cube TermCube(const Term& term, int n, bool clause)
{
    exact::Cube cube;
    for (std::size_t k = 0; k < term.size(); ++k) {
        const char c = term[k];
        if (c == ' ') {
            continue;
        }
        const auto bit = static_cast<std::uint8_t>(1u << (n - 1 - static_cast<int>(k)));
        cube.care |= bit;
        // `clause` inverts the polarity: for n = 3, "aBc" has care 7 and value 2 as a product, but
        // value 5 as a clause.
        if ((std::isupper(Byte(c)) != 0) != clause) {
            cube.value |= bit;
        }
    }
    return cube;
}

}  // namespace termwerk::engine
