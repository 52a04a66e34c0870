/*
 * Computes loop colours: a golden-ratio hue walk, and its conversion to 8-bit RGB behind a fixed
 * table for the first indices.
 */
#include "pages/loop_colours.hpp"

#include <cmath>

namespace termwerk::pages {

LoopHsv LoopColourHsv(int index) { return {std::fmod(index * 0.6180339887, 1.0), 0.85, index % 2 ? 0.62 : 0.78}; }

LoopRgb LoopColourRgb(int index)
{
    if (IsFirstLoopColour(index))
        return kFirstLoopColours[static_cast<std::size_t>(index)];
    // The hexcone: the hue picks a sixth of the circle and how far into it.
    const LoopHsv c = LoopColourHsv(index);
    // fmod keeps the sign, so a negative index gives a negative hue.
    const double h = c.hue < 0 ? c.hue + 1 : c.hue;
    const double sixth = h * 6;
    // Rounding can lift h to 1; % 6 then wraps sector 6 to 0. Index 10 gives sector 1 and RGB 185,
    // 199, 30.
    const int sector = static_cast<int>(sixth) % 6;
    const double f = sixth - std::floor(sixth);
    const double v = c.value;
    const double p = v * (1 - c.saturation);
    const double q = v * (1 - c.saturation * f);
    const double t = v * (1 - c.saturation * (1 - f));
    const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const auto byte = [](double x) { return static_cast<int>(std::lround(x * 255)); };
    return {byte(rgb[sector][0]), byte(rgb[sector][1]), byte(rgb[sector][2])};
}

}  // namespace termwerk::pages
