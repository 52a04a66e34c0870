/*
 * Makes the names for a PLA file that gives none: letters counted up from A for inputs, Q or Q1,
 * Q2, .. for outputs.
 */
#include "pla/pla.hpp"

namespace termwerk::pla {

std::vector<std::string> DefaultInputNames(int inputs)
{
    std::vector<std::string> names;
    for (int k = 0; k < inputs; ++k)
        names.emplace_back(1, static_cast<char>('A' + k));
    return names;
}

std::vector<std::string> DefaultOutputNames(int outputs)
{
    if (outputs == 1)
        return {"Q"};
    std::vector<std::string> names;
    for (int k = 1; k <= outputs; ++k)
        names.push_back("Q" + std::to_string(k));
    return names;
}

}  // namespace termwerk::pla
