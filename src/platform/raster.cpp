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

} // namespace

void draw_line(Framebuffer &fb, int x1, int y1, int x2, int y2, const Pen &pen, const Rect &clip) {
    // The screen's own edges bound every clip area.
    Rect c{std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, screen_width - 1),
           std::min(clip.bottom, screen_height - 1)};
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    bool steep = dy > dx; // a thick steep line widens sideways, a flat one up and down
    int wx = pen.thickness == 3 && steep ? 1 : 0;
    int wy = pen.thickness == 3 && !steep ? 1 : 0;
    int err = dx - dy;
    int x = x1, y = y1;
    for (int k = 0;; ++k) {
        bool on = pen.style == LineStyle::Solid || (dotted_pattern >> (15 - k % 16)) & 1;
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
