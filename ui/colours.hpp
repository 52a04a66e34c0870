#pragma once
// The window's own colours, named by what they mark, in one place; a cover's
// loops take theirs from TermColour (ui/kv/term_colours.hpp). White, black
// and transparent stay Qt's own names.

#include <QColor>

namespace termwerk::ui {

namespace Colour {

// The grey ground of the table page's panels, its status line and the pages.
inline const QColor kSilver{0xC0, 0xC0, 0xC0};

// A KV map, wherever it is painted: a cell whose value the form covers, the
// grid, the text, the hatch of a free cell, the value of a cell the form
// leaves out, and the row value in each cell's corner on its light ground.
inline const QColor kKvOnSetFill{0xff, 0xf4, 0xc8};
inline const QColor kKvGrid{0x70, 0x70, 0x70};
inline const QColor kKvText{0x20, 0x20, 0x20};
inline const QColor kKvFreeHatch{0xa8, 0xa8, 0xa8};
inline const QColor kKvOffText{0x80, 0x80, 0x80};
inline const QColor kKvRowValue{0x60, 0x60, 0x60};
inline const QColor kKvRowValueGround{0xff, 0xff, 0xff, 190};

// The exercise map's cells a verdict points at.
inline const QColor kExerciseMark{0xd0, 0x20, 0x20};

// The prime implicant chart: pale fills, so that the dark marks stay
// readable on each of them, and the text of a struck term.
inline const QColor kEssentialFill{0x7f, 0xcf, 0x7f};
inline const QColor kChosenFill{0xb3, 0xe0, 0xb3};
inline const QColor kSettledFill{0xe3, 0xf3, 0xe3};
inline const QColor kStruckFill{0xd0, 0xd0, 0xd0};
inline const QColor kFocusFill{0xff, 0xe6, 0x80};
inline const QColor kFocusCrossFill{0xf0, 0xb4, 0x00};
inline const QColor kStruckText{0x80, 0x80, 0x80};

// "Lösung prüfen": the character a reading stopped at, and a verdict that
// is an error.
inline const QColor kCheckErrorMark{0xc0, 0x20, 0x20};
inline const QColor kCheckErrorText{0xa0, 0x00, 0x00};

// "Mehrere Ausgänge": the ground of the input columns, which are not typed in.
inline const QColor kInputColumnGround{0xEE, 0xEE, 0xEE};

// The colour seen through: a fill laid over what is painted below.
inline QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace Colour

}  // namespace termwerk::ui
