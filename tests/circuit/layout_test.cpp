// The drawing's geometry for every function of one to three variables and
// for seeded ones up to eight with several outputs, in every form: no two
// boxes overlap, no wire passes through a box or meets another net's wire
// end on, and the wires join exactly what the netlist joins.

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/layout.hpp"
#include "circuit/netlist.hpp"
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

std::string Text(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
std::string Text(const Wire& w) { return Text(w.from) + "-" + Text(w.to); }

bool On(const Wire& w, Point p) { return p.x >= w.from.x && p.x <= w.to.x && p.y >= w.from.y && p.y <= w.to.y; }

// Each fault of the drawing in words; empty when it is sound.
std::vector<std::string> Faults(const Netlist& netlist, const Layout& layout)
{
    std::vector<std::string> faults;
    const auto& boxes = layout.boxes;
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const GateBox &p = boxes[a], &q = boxes[b];
            if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height)
                faults.push_back("boxes of gates " + std::to_string(p.gate) + " and " + std::to_string(q.gate) +
                                 " overlap");
        }

    for (const Wire& w : layout.wires) {
        if ((w.from.x != w.to.x && w.from.y != w.to.y) || w.from == w.to || w.to < w.from)
            faults.push_back("wire " + Text(w) + " is not a straight piece");
        // The wire may touch a box only with one of its ends, on an edge.
        for (const GateBox& box : boxes) {
            const int left = std::max(w.from.x, box.x), right = std::min(w.to.x, box.x + box.width);
            const int up = std::max(w.from.y, box.y), down = std::min(w.to.y, box.y + box.height);
            if (left > right || up > down)
                continue;
            const Point touch{left, up};
            const bool end_on_edge = left == right && up == down && (touch == w.from || touch == w.to);
            if (!end_on_edge)
                faults.push_back("wire " + Text(w) + " passes through the box of gate " + std::to_string(box.gate));
        }
        // An end on another net's wire would read as a joint.
        for (const Wire& other : layout.wires)
            if (!(other.net == w.net))
                for (const Point end : {w.from, w.to})
                    if (On(other, end))
                        faults.push_back("wire " + Text(w) + " ends on wire " + Text(other) + " of another net");
    }

    // Joined as the netlist says: each pin and each output on its net's
    // wire, and each net's wire one piece.
    const auto ends_on = [&](Point p, const Signal& net) {
        for (const Wire& w : layout.wires)
            if (w.net == net && (w.from == p || w.to == p))
                return true;
        return false;
    };
    std::vector<int> drawn(netlist.gates.size(), 0);
    for (const GateBox& box : boxes) {
        ++drawn[static_cast<std::size_t>(box.gate)];
        const Gate& gate = netlist.gates[static_cast<std::size_t>(box.gate)];
        if (box.pins.size() != gate.inputs.size())
            faults.push_back("gate " + std::to_string(box.gate) + " has the wrong number of pins");
        for (std::size_t i = 0; i < box.pins.size() && i < gate.inputs.size(); ++i)
            if (!ends_on(box.pins[i], gate.inputs[i]))
                faults.push_back("pin " + std::to_string(i) + " of gate " + std::to_string(box.gate) +
                                 " is not joined");
        if (!ends_on(box.out, {Signal::Kind::Gate, box.gate}))
            faults.push_back("the output of gate " + std::to_string(box.gate) + " is not joined");
    }
    for (std::size_t g = 0; g < drawn.size(); ++g)
        if (drawn[g] != 1)
            faults.push_back("gate " + std::to_string(g) + " drawn " + std::to_string(drawn[g]) + " times");
    for (const CircuitOutput& output : netlist.outputs) {
        bool found = false;
        for (const Label& label : layout.labels)
            if (label.kind == Label::Kind::Output && label.text == output.name)
                found = found || ends_on(label.at, output.source);
        if (!found)
            faults.push_back("output " + output.name + " is not joined to its source");
    }
    std::map<Signal, std::vector<std::size_t>> by_net;
    for (std::size_t i = 0; i < layout.wires.size(); ++i)
        by_net[layout.wires[i].net].push_back(i);
    for (const auto& [net, pieces] : by_net) {
        std::vector<std::size_t> group(pieces.size());
        std::iota(group.begin(), group.end(), 0);
        const auto root = [&](std::size_t i) {
            while (group[i] != i)
                i = group[i];
            return i;
        };
        for (std::size_t a = 0; a < pieces.size(); ++a)
            for (std::size_t b = 0; b < pieces.size(); ++b) {
                const Wire &p = layout.wires[pieces[a]], &q = layout.wires[pieces[b]];
                if (On(p, q.from) || On(p, q.to))
                    group[root(a)] = root(b);
            }
        for (std::size_t a = 1; a < pieces.size(); ++a)
            if (root(a) != root(0)) {
                faults.push_back("the wire of a net falls apart at " + Text(layout.wires[pieces[a]]));
                break;
            }
    }
    for (const Wire& w : layout.wires)
        if (w.to.x > layout.width || w.to.y > layout.height || w.from.x < 0 || w.from.y < 0)
            faults.push_back("wire " + Text(w) + " lies outside the drawing");
    return faults;
}

std::string Listed(const std::vector<std::string>& faults)
{
    std::string text;
    for (std::size_t i = 0; i < faults.size() && i < 5; ++i)
        text += "\n  " + faults[i];
    return text;
}

}  // namespace

TEST(CircuitLayout, EveryFunctionOfUpToThreeVariablesInEveryForm)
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
                    const auto faults = Faults(netlist, LayoutOf(netlist));
                    EXPECT_TRUE(faults.empty()) << termwerk::exact::ColumnText(f) << " " << FormName(form)
                                                << " negated " << negated << Listed(faults);
                }
        }
}

TEST(CircuitLayout, SeededFunctionsUpToEightVariablesWithSeveralOutputs)
{
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const int n = 4 + static_cast<int>(seed % 5);
        const int outputs = 1 + static_cast<int>(seed % 4);
        std::vector<NamedFunction> functions;
        for (int k = 0; k < outputs; ++k)
            functions.push_back(
                {"Q" + std::to_string(k), termwerk::RandomFunction(n, seed * 7 + static_cast<std::uint32_t>(k), 0.15)});
        // Equal outputs and a constant one share or skip every gate.
        if (seed % 3 == 0)
            functions.push_back(functions.front());
        if (seed % 5 == 0)
            functions.push_back({"Z", termwerk::Fn(std::string(static_cast<std::size_t>(1) << n, '0'))});
        for (const GateForm form : kForms) {
            const Netlist netlist = MinimumNetlist(Letters(n), functions, {form, seed % 2 == 0});
            const auto faults = Faults(netlist, LayoutOf(netlist));
            EXPECT_TRUE(faults.empty()) << "seed " << seed << " " << FormName(form) << Listed(faults);
        }
    }
}

// A net branches where three pieces of it meet: the rail of A feeds two
// term gates, so it carries a dot where the upper one leaves it.
TEST(CircuitLayout, DotsWhereANetBranches)
{
    const Netlist netlist = MinimumNetlist(Letters(2), {{"Q", termwerk::Fn("0111")}}, {GateForm::AndOr, false});
    // A + B: two literals straight into the OR gate, no branch anywhere.
    EXPECT_TRUE(LayoutOf(netlist).dots.empty());
    const Netlist shared = MinimumNetlist(Letters(3), {{"Q", termwerk::Fn("00010111")}}, {GateForm::AndOr, false});
    // AB + AC + BC: every input line feeds two gates.
    const Layout layout = LayoutOf(shared);
    EXPECT_EQ(layout.dots.size(), 3u);
    for (const Point dot : layout.dots) {
        int meeting = 0;
        for (const Wire& w : layout.wires)
            meeting += (w.from == dot || w.to == dot) ? 1 : On(w, dot) ? 2 : 0;
        EXPECT_GE(meeting, 3) << Text(dot);
    }
}
