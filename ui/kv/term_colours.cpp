#include "term_colours.hpp"

#include "pages/loop_colours.hpp"

QColor TermColour(int index)
{
    if (IsFirstLoopColour(index)) {
        const LoopRgb c = LoopColourRgb(index);
        return QColor(c.red, c.green, c.blue);
    }
    const LoopHsv c = LoopColourHsv(index);
    return QColor::fromHsvF(static_cast<float>(c.hue), static_cast<float>(c.saturation), static_cast<float>(c.value));
}
