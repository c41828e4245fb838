// The stroked font's glyphs as constant tables. tools/jhf2cpp defines them at build time from
// the Hershey .jhf data; only font.cpp reads them.
#pragma once

namespace pc::font_data {

// Coordinates are font units: x to the right, y downward; capitals span -12 to +9.
struct Glyph {
    signed char left, right; // bearings: the glyph advances by right - left
    unsigned short offset;   // index in coords of the glyph's first x
    unsigned short count;    // points, each an (x, y) pair in coords, pen lifts included
};

// A point whose x is pen_up lifts the pen: the next point starts a new stroke. Its y is 0.
inline constexpr signed char pen_up = -128;

// glyphs[i] is the character first_char + i; glyph_count is 95 (up to '~') or 96 (up to 127).
inline constexpr int first_char = 32;
extern const Glyph glyphs[];
extern const int glyph_count;
extern const signed char coords[];

} // namespace pc::font_data
