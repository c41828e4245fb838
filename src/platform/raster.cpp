#include "platform/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pc {

const uint8_t palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

void clear(Framebuffer &fb, uint8_t colour) {
    std::memset(fb.pixels, colour, sizeof fb.pixels);
}

namespace {

void plot(Framebuffer &fb, int x, int y, uint8_t colour, const Rect &clip) {
    if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
    fb.pixels[y][x] = colour;
}

bool dot_on(int k) {
    return (dotted_pattern >> (15 - k % 16)) & 1;
}

// A horizontal line (or a single point) on row y: a thick one covers the rows above and below.
// The pattern counts from x1, wherever the clip area cuts the line.
void draw_row(Framebuffer &fb, int x1, int x2, int y, const Pen &pen, const Rect &c) {
    int from = std::max(std::min(x1, x2), c.left), to = std::min(std::max(x1, x2), c.right);
    int w = pen.thickness == 3 ? 1 : 0;
    const uint8_t colour = pen.colour;
    for (int row = std::max(y - w, c.top); row <= std::min(y + w, c.bottom); ++row) {
        uint8_t *p = fb.pixels[row];
        if (pen.style == LineStyle::Solid) {
            if (from <= to) std::memset(p + from, colour, to - from + 1);
            continue;
        }
        for (int x = from; x <= to; ++x)
            if (dot_on(std::abs(x - x1))) p[x] = colour;
    }
}

// A vertical line in column x: a thick one covers the columns on either side.
void draw_column(Framebuffer &fb, int x, int y1, int y2, const Pen &pen, const Rect &c) {
    int from = std::max(std::min(y1, y2), c.top), to = std::min(std::max(y1, y2), c.bottom);
    int w = pen.thickness == 3 ? 1 : 0;
    const uint8_t colour = pen.colour;
    const bool solid = pen.style == LineStyle::Solid;
    for (int col = std::max(x - w, c.left); col <= std::min(x + w, c.right); ++col)
        for (int y = from; y <= to; ++y)
            if (solid || dot_on(std::abs(y - y1))) fb.pixels[y][col] = colour;
}

} // namespace

void draw_line(Framebuffer &fb, int x1, int y1, int x2, int y2, const Pen &pen, const Rect &clip) {
    // The screen's own edges bound every clip area.
    Rect c{std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, screen_width - 1),
           std::min(clip.bottom, screen_height - 1)};
    // Most of the screen is level strokes, edges and grid lines: those are clipped once and
    // filled directly, on the very pixels the stepping below would reach.
    if (y1 == y2) return draw_row(fb, x1, x2, y1, pen, c);
    if (x1 == x2) return draw_column(fb, x1, y1, y2, pen, c);
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    bool steep = dy > dx; // a thick steep line widens sideways, a flat one up and down
    int wx = pen.thickness == 3 && steep ? 1 : 0;
    int wy = pen.thickness == 3 && !steep ? 1 : 0;
    int err = dx - dy;
    int x = x1, y = y1;
    for (int k = 0;; ++k) {
        bool on = pen.style == LineStyle::Solid || dot_on(k);
        if (on) {
            plot(fb, x, y, pen.colour, c);
            if (wx || wy) {
                plot(fb, x - wx, y - wy, pen.colour, c);
                plot(fb, x + wx, y + wy, pen.colour, c);
            }
        }
        if (x == x2 && y == y2) break;
        int e2 = 2 * err;
        if (e2 > -dy) err -= dy, x += sx;
        if (e2 < dx) err += dx, y += sy;
    }
}

} // namespace pc
