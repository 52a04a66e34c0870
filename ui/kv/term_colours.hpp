#pragma once
// The colour of the i-th term of a cover, from the loops' one palette
// (pages/loop_colours.hpp).

#include <QColor>

namespace termwerk::ui {

QColor TermColour(int index);

}  // namespace termwerk::ui
