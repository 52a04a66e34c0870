#pragma once
// The six built-in examples, in the order the examples button shows them:
// the caption, the function, and the lines its report must end each block
// with. Every test that checks the examples reads this one table.

#include <string>
#include <vector>

namespace termwerk {

struct ExampleFunction {
    const char* caption;
    int n;
    std::vector<int> ones;            // row values with output 1
    std::string dnf;                  // minimised DNF line
    std::vector<std::string> knfEnd;  // heading and minimised KNF line; empty: no KNF block
};

inline const std::vector<ExampleFunction>& Examples()
{
    static const std::vector<ExampleFunction> examples = {
        {"Beispiel: 1", 2, {0, 1}, "Q = a", {"Mnimierte kojuntive Normalform:", "Q = a"}},
        {"Beispiel:2", 2, {0, 1, 2, 3}, "Q = 1", {}},
        {"Beispiel: 3", 3, {0, 1, 2, 6}, "Q = (a*b)+(B*c)", {"Mnimierte konjutive Normalform:", "Q = (b+c)*(a+B)"}},
        {"Beispiel: 4", 4, {0, 1, 2, 3, 9, 11}, "Q = (a*b)+(b*D)", {"Mnimierte kojuntive Normalform:", "Q = (a+D)*b"}},
        {"Beispiel: 5", 3, {0, 2, 4, 6}, "Q = c", {"Mnimierte kojuntive Normalform:", "Q = c"}},
        {"Beispiel: 6",
         4,
         {0, 1, 2, 3, 7, 8, 12, 15},
         "Q = (B*C*D)+(A*c*d)+(a*b)",
         {"Mnimierte konjutive Normalform:", "Q = (A+b+D)*(b+C+d)*(a+C+d)*(a+B+c)*(a+c+D)"}},
    };
    return examples;
}

}  // namespace termwerk
