/*
 * Orders the cubes of a cover and writes them as an expression; the writing keeps the given order,
 * so a caller who wants the fixed one sorts with CoverOrder first.
 */
#include "exact/text.hpp"

#include <algorithm>
#include <tuple>

namespace termwerk::exact {

bool CoverOrder(const Cube& a, const Cube& b)
{
    // A cube's lowest row is its value: the free bits are 0 there.
    return std::tuple(a.value, a.Literals(), -int{a.care}) < std::tuple(b.value, b.Literals(), -int{b.care});
}

std::string CoverExpression(const std::vector<Cube>& cover, int n, Form form)
{
    const bool dnf = form == Form::Dnf;
    if (cover.empty())
        return dnf ? "0" : "1";
    // One cube without literals decides the whole cover: an empty product is 1, an empty clause 0.
    if (std::any_of(cover.begin(), cover.end(), [](const Cube& c) { return c.care == 0; }))
        return dnf ? "1" : "0";
    std::string text;
    for (const Cube& cube : cover) {
        if (!text.empty())
            text += dnf ? '+' : '*';
        const std::string literals = dnf ? ProductLiterals(cube, n) : ClauseLiterals(cube, n);
        text += cube.Literals() == 1 ? literals : "(" + literals + ")";
    }
    return text;
}

}  // namespace termwerk::exact
