// The circuit against its function: every form, with and without negated
// inputs, evaluated on every row; the cost counted by hand on small covers;
// the gate kinds each form may use; products shared by several outputs.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "circuit/netlist.hpp"
#include "exact/expression.hpp"
#include "support/exact_builders.hpp"

using namespace termwerk::circuit;

namespace {

constexpr GateForm kForms[] = {GateForm::AndOr, GateForm::OrAnd, GateForm::NandNand, GateForm::NorNor};

std::vector<std::string> Letters(int n)
{
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k)
        names.emplace_back(1, static_cast<char>('A' + k));
    return names;
}

// The cover an expression in the report's notation writes.
std::vector<termwerk::exact::Cube> CoverOf(const std::string& text, int n, termwerk::exact::Form form)
{
    const auto reading = termwerk::exact::ReadCover(text, n, form);
    if (!reading)
        throw std::invalid_argument("bad cover in test: " + text);
    return reading->terms;
}

// The first row on which output `k` differs from f, or -1.
int FirstWrongRow(const Netlist& netlist, std::size_t k, const termwerk::exact::TruthFunction& f)
{
    for (int row = 0; row < (1 << f.n); ++row)
        if (!f.free.Test(row) && Evaluate(netlist, row)[k] != f.ones.Test(row))
            return row;
    return -1;
}

std::set<GateKind> KindsOf(const Netlist& netlist)
{
    std::set<GateKind> kinds;
    for (const Gate& gate : netlist.gates)
        kinds.insert(gate.kind);
    return kinds;
}

}  // namespace

TEST(CircuitNetlist, EveryFunctionOfUpToThreeVariablesInEveryForm)
{
    for (int n = 1; n <= 3; ++n)
        for (int bits = 0; bits < (1 << (1 << n)); ++bits) {
            termwerk::exact::TruthFunction f;
            f.n = n;
            for (int row = 0; row < (1 << n); ++row)
                if ((bits >> row) & 1)
                    f.ones.Set(row);
            for (const GateForm form : kForms)
                for (const bool negated : {false, true}) {
                    const Netlist netlist = MinimumNetlist(Letters(n), {{"Q", f}}, {form, negated});
                    EXPECT_EQ(FirstWrongRow(netlist, 0, f), -1)
                        << termwerk::exact::ColumnText(f) << " " << FormName(form) << " negated " << negated;
                }
        }
}

TEST(CircuitNetlist, SeededFunctionsWithFreeRowsAndSeveralOutputs)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const int n = 4 + static_cast<int>(seed % 5);
        std::vector<NamedFunction> functions;
        for (int k = 0; k < 3; ++k)
            functions.push_back(
                {"Q" + std::to_string(k), termwerk::RandomFunction(n, seed * 10 + static_cast<std::uint32_t>(k), 0.2)});
        for (const GateForm form : kForms) {
            const Netlist netlist = MinimumNetlist(Letters(n), functions, {form, seed % 2 == 0});
            for (std::size_t k = 0; k < functions.size(); ++k)
                EXPECT_EQ(FirstWrongRow(netlist, k, functions[k].f), -1)
                    << "seed " << seed << " output " << k << " " << FormName(form);
        }
    }
}

// Only the gates the form names: NAND-NAND only NAND, NOR-NOR only NOR (the
// inverters included), AND-OR and OR-AND their two kinds and NOT.
TEST(CircuitNetlist, EachFormUsesOnlyItsGates)
{
    const struct {
        GateForm form;
        std::set<GateKind> allowed;
    } rows[] = {
        {GateForm::AndOr, {GateKind::And, GateKind::Or, GateKind::Not}},
        {GateForm::OrAnd, {GateKind::Or, GateKind::And, GateKind::Not}},
        {GateForm::NandNand, {GateKind::Nand}},
        {GateForm::NorNor, {GateKind::Nor}},
    };
    for (const auto& row : rows)
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const termwerk::exact::TruthFunction f = termwerk::RandomFunction(4, seed);
            for (const GateKind kind : KindsOf(MinimumNetlist(Letters(4), {{"Q", f}}, {row.form, false})))
                EXPECT_TRUE(row.allowed.count(kind)) << FormName(row.form) << " seed " << seed;
        }
}

// Gates, gate inputs and levels counted by hand on the circuit drawn on
// paper. The single-literal rows are those where the NAND and NOR forms
// differ from a naive translation.
TEST(CircuitNetlist, CostOfSmallCovers)
{
    const struct {
        const char* cover;
        int n;
        GateForm form;
        bool negated;
        CircuitCost cost;
    } rows[] = {
        // NOT B, AND(A, b), OR(term, C)
        {"(A*b)+C", 3, GateForm::AndOr, false, {3, 5, 3}},
        {"(A*b)+C", 3, GateForm::AndOr, true, {2, 4, 2}},
        // NOT B and NOT C as one-input NANDs, NAND(A, b), NAND(term, c)
        {"(A*b)+C", 3, GateForm::NandNand, false, {4, 6, 3}},
        {"(A*b)+C", 3, GateForm::NandNand, true, {2, 4, 2}},
        // one product: NAND(A, B) inverted again by a one-input NAND
        {"A*B", 2, GateForm::NandNand, false, {2, 3, 2}},
        {"A*B", 2, GateForm::AndOr, false, {1, 2, 1}},
        // one literal: the literal itself, or its NOT gate
        {"a", 2, GateForm::AndOr, false, {1, 1, 1}},
        {"a", 2, GateForm::NandNand, true, {0, 0, 0}},
        {"A", 1, GateForm::NandNand, false, {0, 0, 0}},
        // a product of literals only: OR(A, B) without any term gate
        {"A+B", 2, GateForm::AndOr, false, {1, 2, 1}},
        // NOR-NOR of (A+B)*(b+C): NOT B, NOR(A, B), NOR(b, C), NOR of both
        {"(A+B)*(b+C)", 3, GateForm::NorNor, false, {4, 7, 3}},
        // one clause of one literal in a KNF of two: NOR(NOR(A, B), c)
        {"(A+B)*C", 3, GateForm::NorNor, true, {2, 4, 2}},
        {"(A+B)*C", 3, GateForm::OrAnd, true, {2, 4, 2}},
        // constants: no gate at all
        {"1", 2, GateForm::AndOr, false, {0, 0, 0}},
        {"0", 2, GateForm::NorNor, false, {0, 0, 0}},
    };
    for (const auto& row : rows) {
        const auto cover = CoverOf(row.cover, row.n, CoverForm(row.form));
        const Netlist netlist = BuildNetlist(Letters(row.n), {{"Q", cover}}, {row.form, row.negated});
        EXPECT_EQ(Cost(netlist), row.cost) << row.cover << " " << FormName(row.form) << " negated " << row.negated;
    }
}

TEST(CircuitNetlist, ConstantsAndLiteralsDriveTheOutputDirectly)
{
    const struct {
        const char* cover;
        GateForm form;
        Signal source;
    } rows[] = {
        {"0", GateForm::AndOr, {Signal::Kind::Zero, 0}},     {"1", GateForm::AndOr, {Signal::Kind::One, 0}},
        {"0", GateForm::OrAnd, {Signal::Kind::Zero, 0}},     {"1", GateForm::NorNor, {Signal::Kind::One, 0}},
        {"B", GateForm::NandNand, {Signal::Kind::Input, 1}}, {"b", GateForm::NorNor, {Signal::Kind::NegatedInput, 1}},
    };
    for (const auto& row : rows) {
        const auto cover = CoverOf(row.cover, 2, CoverForm(row.form));
        const Netlist netlist = BuildNetlist(Letters(2), {{"Q", cover}}, {row.form, true});
        EXPECT_EQ(netlist.outputs.at(0).source, row.source) << row.cover << " " << FormName(row.form);
    }
}

// A product two outputs use is one gate with two loads; a NOT gate is
// built once per variable.
TEST(CircuitNetlist, OutputsShareTheirCommonProducts)
{
    const std::vector<NamedCover> covers = {
        {"X", CoverOf("(A*B)+(b*C)", 3, termwerk::exact::Form::Dnf)},
        {"Y", CoverOf("(A*B)+(a*c)", 3, termwerk::exact::Form::Dnf)},
    };
    for (const GateForm form : {GateForm::AndOr, GateForm::NandNand}) {
        const Netlist netlist = BuildNetlist(Letters(3), covers, {form, false});
        int terms = 0, inverters = 0, outputs = 0;
        for (const Gate& gate : netlist.gates)
            (gate.stage == Stage::Term ? terms : gate.stage == Stage::Inverter ? inverters : outputs)++;
        EXPECT_EQ(terms, 3) << FormName(form);
        EXPECT_EQ(inverters, 3) << FormName(form);
        EXPECT_EQ(outputs, 2) << FormName(form);
        EXPECT_EQ(Cost(netlist), (CircuitCost{8, 3 + 6 + 4, 3})) << FormName(form);
    }
}
