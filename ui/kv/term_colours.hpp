#pragma once
// The colour of the i-th term of a cover: ten clearly different hues first,
// then hues stepped by the golden angle so that neighbours in the list never
// look alike.

#include <QColor>

QColor TermColour(int index);
