// The screen drawn again from what was drawn on it, at any scale, sharp: for a picture shown
// bigger than the screen by a fraction, where a copy of its pixels would make one-pixel lines 1
// and 2 pixels wide by turns.
#pragma once
#include <cstdint>
#include <vector>

#include "picture/primitive.h"

namespace pc {

// A picture of any size as colour indices 0 to 15, row by row.
struct ScaledImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// How wide each kind of line is drawn at a scale, in pixels of the scaled picture: whole
// numbers, the same wherever the line lies.
struct LineWidths {
    int thin;  // a line of thickness 1, and the strokes of texts
    int thick; // a line of thickness 3
    int dot;   // a dot of the dotted style, two pixels of the screen
};
LineWidths line_widths(double scale);

// The scale at which the screen fits a picture of width x height.
double scale_to_fit(int width, int height);

// Draws `drawn` at `scale` on a picture of width x height, the screen's top left corner on the
// picture's, on black (colour 0). Positions are scaled and rounded, then each line is drawn
// at its kind's width from there; at a whole scale lines come out as the screen's pixels
// copied, each one a square of scale x scale.
void draw_scaled(const std::vector<Primitive> &drawn, double scale, int width, int height,
                 ScaledImage &out);

} // namespace pc
