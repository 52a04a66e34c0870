#include "pla/pla_writer.hpp"

#include <map>
#include <utility>

namespace termwerk::pla {

namespace {

std::string InputPart(const exact::Cube& cube, int n)
{
    std::string part;
    for (int k = 0; k < n; ++k) {
        const int bit = 1 << (n - 1 - k);
        part += (cube.care & bit) == 0 ? '-' : (cube.value & bit) != 0 ? '1' : '0';
    }
    return part;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string line;
    for (const std::string& name : names)
        line += ' ' + name;
    return line;
}

// The kept lines anchored at `anchor`, each with its line end.
std::string KeptAt(const PlaLayout& layout, PlaAnchor anchor)
{
    std::string text;
    for (const PlaKeptLine& line : layout.kept)
        if (line.after == anchor)
            text += line.text + '\n';
    return text;
}

}  // namespace

std::string WritePla(const std::vector<std::string>& input_names, const std::vector<PlaCoverOutput>& outputs,
                     const PlaLayout& layout)
{
    const int n = static_cast<int>(input_names.size());
    const std::size_t m = outputs.size();

    // Products in the order the outputs first use them, each with the
    // outputs that use it.
    std::vector<std::pair<exact::Cube, std::string>> products;
    std::map<exact::Cube, std::size_t> index;
    exact::RowSet anyFree;
    for (std::size_t k = 0; k < m; ++k) {
        for (const exact::Cube& cube : outputs[k].cover) {
            auto [it, added] = index.try_emplace(cube, products.size());
            if (added)
                products.emplace_back(cube, std::string(m, '0'));
            products[it->second].second[k] = '1';
        }
        anyFree |= outputs[k].free;
    }
    // Free rows as single rows; '0' adds nothing under type fd.
    for (int row = anyFree.Next(); row < exact::RowSet::kRows; row = anyFree.Next(row + 1)) {
        std::string part(m, '0');
        for (std::size_t k = 0; k < m; ++k)
            if (outputs[k].free.Test(row))
                part[k] = '-';
        products.emplace_back(exact::RowCube(n, row), part);
    }

    // With no product at all, one that sets no output: a file without any
    // product line is more than some readers take.
    if (products.empty())
        products.emplace_back(exact::Cube{}, std::string(m, '0'));

    std::vector<std::string> outputNames;
    for (const PlaCoverOutput& output : outputs)
        outputNames.push_back(output.name);
    std::string text = KeptAt(layout, PlaAnchor::Start);
    text += ".i " + std::to_string(n) + "\n" + KeptAt(layout, PlaAnchor::I);
    text += ".o " + std::to_string(m) + "\n" + KeptAt(layout, PlaAnchor::O);
    text += ".ilb" + Joined(input_names) + "\n" + KeptAt(layout, PlaAnchor::Ilb);
    text += ".ob" + Joined(outputNames) + "\n" + KeptAt(layout, PlaAnchor::Ob);
    text += std::string(".type ") + (anyFree.Any() ? "fd" : "f") + "\n" + KeptAt(layout, PlaAnchor::Type);
    text += ".p " + std::to_string(products.size()) + "\n" + KeptAt(layout, PlaAnchor::P);
    for (const auto& [cube, part] : products)
        text += InputPart(cube, n) + ' ' + part + '\n';
    return text + KeptAt(layout, PlaAnchor::Products) + ".e\n" + layout.tail;
}

}  // namespace termwerk::pla
