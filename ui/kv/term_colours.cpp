/*
 * Turns a term's palette entry into a QColor; the palette gives its first colours as RGB and the
 * others as HSV.
 */
#include "term_colours.hpp"

#include "pages/loop_colours.hpp"

namespace termwerk::ui {

QColor TermColour(int index)
{
    if (pages::IsFirstLoopColour(index)) {
        const pages::LoopRgb c = pages::LoopColourRgb(index);
        return QColor(c.red, c.green, c.blue);
    }
    const pages::LoopHsv c = pages::LoopColourHsv(index);
    return QColor::fromHsvF(static_cast<float>(c.hue), static_cast<float>(c.saturation), static_cast<float>(c.value));
}

}  // namespace termwerk::ui
