// The stroked font: Hershey Roman simplex, built into the program, and the layout of a text
// as pixel segments. The screen and the SVG writer both draw text from these segments.
#pragma once
#include <vector>

#include "picture/raster.h" // Segment

namespace pc {

// Width of the text in font units, the sum of the glyphs' advances.
int text_width(const char *text);

// Appends to out the strokes of text at size `size` (drawn at size/10 of a font unit per
// pixel), placed on the point (x, y): hjust 0 left, 1 centre, 2 right of x; vjust 0 with the
// capitals' foot on y, 1 with the capitals centred on y, 2 with their top on y.
// End points are whole pixels, rounded to the nearest.
void text_segments(const char *text, int x, int y, int size, int hjust, int vjust,
                   std::vector<Segment> &out);

// A stroke of a text with its ends where the font puts them, unrounded, in pixels: the value
// v lies on the pixel that text_segments rounds it to, floor(v + 0.5).
struct Stroke {
    double x1, y1, x2, y2;
};

// The same strokes as text_segments, unrounded: for drawing the text at another scale.
void text_strokes(const char *text, int x, int y, int size, int hjust, int vjust,
                  std::vector<Stroke> &out);

} // namespace pc
