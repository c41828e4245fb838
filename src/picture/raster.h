// The 640x480 screen as colour indices 0 to 15, and the one drawing operation everything on it
// is made of: a clipped line with a style and a thickness.
#pragma once
#include <cstdint>
#include <span>

#include "picture/theme.h"

namespace pc {

constexpr int screen_width = 640;
constexpr int screen_height = 480;

struct Framebuffer {
    uint8_t pixels[screen_height][screen_width]; // colour index of each pixel, row by row
    Theme theme = Theme::dark;                   // the colours the indices stand for
};

// Inclusive bounds of the drawing area, in screen coordinates.
struct Rect {
    int left, top, right, bottom;
};

enum class LineStyle { Solid, Dotted, Sparse };

// The dotted style repeats these 16 pixels along a line, the highest bit first; the sparse
// one, for a grid finer than the dotted one, lights one pixel in four.
constexpr uint16_t dotted_pattern = 0xCCCC;
constexpr uint16_t sparse_pattern = 0x8888;

// Whether step k from a line's first point is lit in the style (every step of a solid line).
constexpr bool dot_on(LineStyle style, int k) {
    const uint16_t pattern = style == LineStyle::Sparse   ? sparse_pattern
                             : style == LineStyle::Dotted ? dotted_pattern
                                                          : 0xFFFF;
    return (pattern >> (15 - k % 16)) & 1;
}

struct Pen {
    LineStyle style;
    int thickness; // 1, or 3: one more pixel on each side, across the line's direction
    uint8_t colour;
};

void clear(Framebuffer &fb, uint8_t colour);

// Draws from (x1, y1) to (x2, y2), both ends included; pixels outside clip are not drawn.
void draw_line(Framebuffer &fb, int x1, int y1, int x2, int y2, const Pen &pen, const Rect &clip);

// A line between two whole pixels: the strokes of a text are kept as these.
struct Segment {
    short x1, y1, x2, y2;
};

// Draws thin solid lines in one colour and clip area, each exactly as draw_line would: the
// strokes of a text, short and nearly always wholly inside the area, where no pixel needs a
// test of its own.
void draw_strokes(Framebuffer &fb, std::span<const Segment> strokes, uint8_t colour,
                  const Rect &clip);

} // namespace pc
