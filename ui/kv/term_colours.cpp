#include "term_colours.hpp"

#include <array>
#include <cmath>

QColor TermColour(int index)
{
    // Dark enough for a thin outline on white, distinct for common colour
    // blindness in the first few.
    static const std::array<QRgb, 10> kFirst = {0x1f6fb4, 0xe6730b, 0x2a9d2a, 0xd62728, 0x8c5cc4,
                                                0x8c564b, 0xd9479e, 0x7f7f00, 0x0f9fb0, 0x505050};
    if (index >= 0 && index < static_cast<int>(kFirst.size()))
        return QColor::fromRgb(kFirst[index]);
    const double hue = std::fmod(index * 0.6180339887, 1.0);
    return QColor::fromHsvF(static_cast<float>(hue), 0.85f, index % 2 ? 0.62f : 0.78f);
}
