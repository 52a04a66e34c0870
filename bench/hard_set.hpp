#pragma once
// The hard set of the exact minimiser as data: bench/data/hard_set.txt, one
// function a line, "<group> <DNF|KNF> <column>" (the column as '0', '1',
// '-' top to bottom). Written by hard_set_gen, read by bench_exact and by the
// exact minimiser's tests.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exact/function.hpp"

struct HardCase {
    std::string group;  // e.g. "dense-0.8-free10", "sym-0,3,4,5", "hunt"
    termwerk::exact::Form form = termwerk::exact::Form::Dnf;
    termwerk::exact::TruthFunction f;
    std::string column;
};

inline std::vector<HardCase> ReadHardSet(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<HardCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        HardCase c;
        std::string form;
        fields >> c.group >> form >> c.column;
        const auto f = termwerk::exact::FunctionFromColumn(c.column);
        if (!f || (form != "DNF" && form != "KNF"))
            throw std::runtime_error("bad line in " + path + ": " + line);
        c.form = form == "DNF" ? termwerk::exact::Form::Dnf : termwerk::exact::Form::Knf;
        c.f = *f;
        cases.push_back(std::move(c));
    }
    return cases;
}
