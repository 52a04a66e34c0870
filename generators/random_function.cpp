#include "random_function.hpp"

namespace termwerk::generators {

void ShowRandomFunction(GeneratorWindow& window, RandomSource& random)
{
    // One to six variables: a remainder modulo 7 that is not 0.
    int n = 0;
    while (n < 1) {
        n = static_cast<int>(random.Draw() % 7);
    }
    window.SelectVariableCount(n);

    const int rows = 1 << n;
    bool anyOne = false;
    for (int r = 1; r <= rows; ++r) {
        const bool one = random.Draw() % 2 == 1;
        window.SetCellText(n + 1, r, one ? "1" : "0");
        anyOne = anyOne || one;
    }
    if (!anyOne) {
        // Never the constant 0: it would leave nothing to minimise.
        const int k = static_cast<int>(random.Draw() % static_cast<unsigned>(rows));
        window.SetCellText(n + 1, k + 1, "1");
    }
    window.RepaintWindow();
    window.ClickMinimise();
}

}  // namespace termwerk::generators
