#pragma once
// The colours of a cover's loops, the same wherever a map is drawn: the KV
// page and the exercise map (through TermColour, ui/kv/term_colours.hpp) and
// the TikZ pictures of the worksheets (exercise/kv_tikz.cpp). Ten clearly
// different hues first, dark enough for a thin outline on white and told
// apart under common colour blindness; past them, hues stepped by the golden
// angle so that neighbours in the list never look alike.

#include <array>

namespace termwerk::pages {

struct LoopRgb {
    int red = 0, green = 0, blue = 0;  // 0 .. 255
};

// Hue, saturation and value, each 0 .. 1.
struct LoopHsv {
    double hue = 0, saturation = 0, value = 0;
};

inline constexpr std::array<LoopRgb, 10> kFirstLoopColours = {{
    {0x1f, 0x6f, 0xb4},
    {0xe6, 0x73, 0x0b},
    {0x2a, 0x9d, 0x2a},
    {0xd6, 0x27, 0x28},
    {0x8c, 0x5c, 0xc4},
    {0x8c, 0x56, 0x4b},
    {0xd9, 0x47, 0x9e},
    {0x7f, 0x7f, 0x00},
    {0x0f, 0x9f, 0xb0},
    {0x50, 0x50, 0x50},
}};

// Whether the index-th loop takes one of the first ten colours.
inline bool IsFirstLoopColour(int index) { return index >= 0 && index < static_cast<int>(kFirstLoopColours.size()); }

// The colour of a loop past the first ten, as a hue on the golden-angle
// walk; every other one darker.
LoopHsv LoopColourHsv(int index);

// The index-th loop's colour in 8-bit RGB, for the pictures that name their
// colours by numbers; the window converts LoopColourHsv with Qt's own
// rounding instead.
LoopRgb LoopColourRgb(int index);

}  // namespace termwerk::pages
