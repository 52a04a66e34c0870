#include "circuit/layout.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace termwerk::circuit {

namespace detail {

// Grid measures, in units.
constexpr int kLabelRow = 0;
constexpr int kLineTop = 1;      // where an input's line starts
constexpr int kInverterTop = 2;  // the band of NOT gates
constexpr int kInverterPin = 3;
constexpr int kInverterSize = 2;
constexpr int kColumnTop = 6;  // the first row of both columns
constexpr int kGateWidth = 4;
constexpr int kPinStep = 2;  // rows between two pins of a gate
constexpr int kGap = 1;      // rows between two slots of a column

// A wire from a to b, the lower coordinates first.
Wire Between(Point a, Point b, const Signal& net)
{
    if (b < a)
        std::swap(a, b);
    return {a, b, net};
}

bool IsConstant(const Signal& s) { return s.kind == Signal::Kind::Zero || s.kind == Signal::Kind::One; }

// Whether p lies on w, ends included.
bool OnWire(const Wire& w, Point p) { return p.x >= w.from.x && p.x <= w.to.x && p.y >= w.from.y && p.y <= w.to.y; }

// Where a net branches: a point where three or more pieces of its wire
// meet, a piece passing through counting twice.
std::vector<Point> Dots(const std::vector<Wire>& wires)
{
    std::map<Signal, std::vector<const Wire*>> by_net;
    for (const Wire& w : wires)
        by_net[w.net].push_back(&w);
    std::set<Point> dots;
    for (const auto& [net, pieces] : by_net)
        for (const Wire* piece : pieces)
            for (const Point end : {piece->from, piece->to}) {
                int degree = 0;
                for (const Wire* other : pieces)
                    if (other->from == end || other->to == end)
                        ++degree;
                    else if (OnWire(*other, end))
                        degree += 2;
                if (degree >= 3)
                    dots.insert(end);
            }
    return {dots.begin(), dots.end()};
}

class Placer {
public:
    explicit Placer(const Netlist& netlist) : netlist_(netlist) {}

    Layout Place()
    {
        PlaceLines();
        PlaceColumnOne();
        PlaceColumnTwo();
        RouteChannel();
        DrawLines();
        layout_.dots = Dots(layout_.wires);
        for (const Wire& w : layout_.wires) {
            layout_.width = std::max(layout_.width, w.to.x + 1);
            layout_.height = std::max(layout_.height, w.to.y + 2);
        }
        return std::move(layout_);
    }

private:
    struct Sink {
        Point at;  // where the wire from the track ends
    };
    struct ChannelNet {
        Signal net;
        Point source;  // where the wire towards the track starts
        std::vector<Sink> sinks;
    };

    // The input lines: each variable's plain line, and its complement's
    // where some literal needs it.
    void PlaceLines()
    {
        const int n = netlist_.Inputs();
        std::vector<int> inverter(static_cast<std::size_t>(n), -1);
        std::vector<bool> negated(static_cast<std::size_t>(n), false);
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            const Gate& gate = netlist_.gates[g];
            if (gate.stage == Stage::Inverter)
                inverter[static_cast<std::size_t>(gate.inputs.front().index)] = static_cast<int>(g);
            for (const Signal& s : gate.inputs)
                if (s.kind == Signal::Kind::NegatedInput)
                    negated[static_cast<std::size_t>(s.index)] = true;
        }
        for (const CircuitOutput& output : netlist_.outputs)
            if (output.source.kind == Signal::Kind::NegatedInput)
                negated[static_cast<std::size_t>(output.source.index)] = true;

        int x = 1;
        for (int k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(k);
            const Signal plain{Signal::Kind::Input, k};
            AddLine(plain, x, kLineTop);
            layout_.labels.push_back({Label::Kind::Input, netlist_.input_names[at], {x, kLabelRow}});
            const int complement_x = x + kInverterSize + 2;
            if (inverter[at] >= 0) {
                const Signal out{Signal::Kind::Gate, inverter[at]};
                GateBox box{inverter[at],
                            netlist_.gates[static_cast<std::size_t>(inverter[at])].kind,
                            x + 1,
                            kInverterTop,
                            kInverterSize,
                            kInverterSize,
                            {{x + 1, kInverterPin}},
                            {x + 1 + kInverterSize, kInverterPin}};
                Tap(plain, kInverterPin, box.pins.front());
                layout_.wires.push_back(Between(box.out, {complement_x, kInverterPin}, out));
                layout_.boxes.push_back(std::move(box));
                AddLine(out, complement_x, kInverterPin);
                x = complement_x + 2;
            } else if (negated[at]) {
                const Signal complement{Signal::Kind::NegatedInput, k};
                AddLine(complement, complement_x, kLineTop);
                layout_.labels.push_back(
                    {Label::Kind::NegatedInput, netlist_.input_names[at], {complement_x, kLabelRow}});
                x = complement_x + 2;
            } else {
                x += 2;
            }
        }
        column_one_x_ = x + 1;
    }

    void AddLine(const Signal& net, int x, int top) { lines_[net] = {x, top, top + 1}; }

    // A horizontal wire from the net's line at row y to `end`.
    void Tap(const Signal& net, int y, Point end)
    {
        Line& line = lines_.at(net);
        line.bottom = std::max(line.bottom, y);
        layout_.wires.push_back(Between({line.x, y}, end, net));
    }

    // Column 1 in the order the outputs first need its parts.
    void PlaceColumnOne()
    {
        int top = kColumnTop;
        std::set<Signal> placed;
        for (const CircuitOutput& output : netlist_.outputs) {
            std::vector<Signal> needed = {output.source};
            if (IsOutputGate(output.source))
                needed = netlist_.gates[static_cast<std::size_t>(output.source.index)].inputs;
            for (const Signal& s : needed) {
                if (IsConstant(s) || !placed.insert(s).second)
                    continue;
                if (s.kind == Signal::Kind::Gate &&
                    netlist_.gates[static_cast<std::size_t>(s.index)].stage == Stage::Term) {
                    const Gate& gate = netlist_.gates[static_cast<std::size_t>(s.index)];
                    const int k = static_cast<int>(gate.inputs.size());
                    GateBox box{s.index, gate.kind, column_one_x_, top, kGateWidth, kPinStep * k, {}, {}};
                    for (int i = 0; i < k; ++i) {
                        const Point pin{column_one_x_, top + 1 + kPinStep * i};
                        box.pins.push_back(pin);
                        Tap(gate.inputs[static_cast<std::size_t>(i)], pin.y, pin);
                    }
                    box.out = {column_one_x_ + kGateWidth, top + k};
                    channel_.push_back({s, box.out, {}});
                    layout_.boxes.push_back(std::move(box));
                    top += kPinStep * k + kGap;
                } else {
                    // A line's signal passing through: its wire starts on
                    // the line itself.
                    const int y = top + 1;
                    lines_.at(s).bottom = std::max(lines_.at(s).bottom, y);
                    channel_.push_back({s, {lines_.at(s).x, y}, {}});
                    top += kPinStep + kGap;
                }
            }
        }
        const int tracks = static_cast<int>(channel_.size());
        first_track_x_ = column_one_x_ + kGateWidth + 2;
        column_two_x_ = first_track_x_ + tracks + 2;
        output_x_ = column_two_x_ + kGateWidth + 2;
    }

    bool IsOutputGate(const Signal& s) const
    {
        return s.kind == Signal::Kind::Gate && netlist_.gates[static_cast<std::size_t>(s.index)].stage == Stage::Output;
    }

    ChannelNet& ChannelOf(const Signal& s)
    {
        return *std::find_if(channel_.begin(), channel_.end(), [&](const ChannelNet& c) { return c.net == s; });
    }

    // The first row from `from` on whose rows top + 1, top + 3, .. (count
    // of them) no channel net starts in.
    int FreeTop(int from, int count) const
    {
        std::set<int> taken;
        for (const ChannelNet& c : channel_)
            taken.insert(c.source.y);
        for (int top = from;; ++top) {
            bool free = true;
            for (int i = 0; i < count && free; ++i)
                free = taken.count(top + 1 + kPinStep * i) == 0;
            if (free)
                return top;
        }
    }

    void PlaceColumnTwo()
    {
        int top = kColumnTop;
        for (const CircuitOutput& output : netlist_.outputs) {
            const Signal& source = output.source;
            int y = 0;
            if (IsOutputGate(source)) {
                const Gate& gate = netlist_.gates[static_cast<std::size_t>(source.index)];
                const int k = static_cast<int>(gate.inputs.size());
                top = FreeTop(top, k);
                GateBox box{source.index, gate.kind, column_two_x_, top, kGateWidth, kPinStep * k, {}, {}};
                for (int i = 0; i < k; ++i) {
                    const Point pin{column_two_x_, top + 1 + kPinStep * i};
                    box.pins.push_back(pin);
                    ChannelOf(gate.inputs[static_cast<std::size_t>(i)]).sinks.push_back({pin});
                }
                y = top + k;
                box.out = {column_two_x_ + kGateWidth, y};
                layout_.wires.push_back(Between(box.out, {output_x_, y}, source));
                layout_.boxes.push_back(std::move(box));
                top += kPinStep * k + kGap;
            } else if (IsConstant(source)) {
                y = top + 1;
                layout_.labels.push_back(
                    {Label::Kind::Constant, source.kind == Signal::Kind::One ? "1" : "0", {column_two_x_, y}});
                layout_.wires.push_back(Between({column_two_x_, y}, {output_x_, y}, source));
                top += kPinStep + kGap;
            } else {
                top = FreeTop(top, 1);
                y = top + 1;
                ChannelOf(source).sinks.push_back({{output_x_, y}});
                top += kPinStep + kGap;
            }
            layout_.labels.push_back({Label::Kind::Output, output.name, {output_x_, y}});
        }
    }

    // Each channel net on its own track: from its source to the track, along
    // the track, and from the track to each sink.
    void RouteChannel()
    {
        for (std::size_t i = 0; i < channel_.size(); ++i) {
            const ChannelNet& c = channel_[i];
            const int track = first_track_x_ + static_cast<int>(i);
            int low = c.source.y, high = c.source.y;
            layout_.wires.push_back(Between(c.source, {track, c.source.y}, c.net));
            for (const Sink& sink : c.sinks) {
                low = std::min(low, sink.at.y);
                high = std::max(high, sink.at.y);
                layout_.wires.push_back(Between({track, sink.at.y}, sink.at, c.net));
            }
            if (low < high)
                layout_.wires.push_back(Between({track, low}, {track, high}, c.net));
        }
    }

    void DrawLines()
    {
        for (const auto& [net, line] : lines_)
            layout_.wires.push_back(Between({line.x, line.top}, {line.x, line.bottom}, net));
    }

    struct Line {
        int x = 0;
        int top = 0;
        int bottom = 0;
    };

    const Netlist& netlist_;
    Layout layout_;
    std::map<Signal, Line> lines_;
    std::vector<ChannelNet> channel_;
    int column_one_x_ = 0;
    int first_track_x_ = 0;
    int column_two_x_ = 0;
    int output_x_ = 0;
};

}  // namespace detail

Layout LayoutOf(const Netlist& netlist) { return detail::Placer(netlist).Place(); }

}  // namespace termwerk::circuit
