#include "picture/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pc {

void clear(Framebuffer &fb, uint8_t colour) {
    std::memset(fb.pixels, colour, sizeof fb.pixels);
}

namespace {

void plot(Framebuffer &fb, int x, int y, uint8_t colour, const Rect &clip) {
    if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
    fb.pixels[y][x] = colour;
}

// Calls put(k) for each step k0..k1 of a line that the style's pattern turns on, in order. In
// the whole periods between the ends, the pattern being known here, the moves it turns off cost
// nothing.
template <class Put> void each_dot(LineStyle style, int k0, int k1, Put put) {
    int k = k0;
    for (; k <= k1 && k % 16 != 0; ++k)
        if (dot_on(style, k)) put(k);
    for (; k + 15 <= k1; k += 16)
        for (int bit = 0; bit < 16; ++bit)
            if (dot_on(style, bit)) put(k + bit);
    for (; k <= k1; ++k)
        if (dot_on(style, k)) put(k);
}

// A horizontal line (or a single point) on row y: a thick one covers the rows above and below.
// The pattern counts from x1, wherever the clip area cuts the line.
void draw_row(Framebuffer &fb, int x1, int x2, int y, const Pen &pen, const Rect &c) {
    int from = std::max(std::min(x1, x2), c.left), to = std::min(std::max(x1, x2), c.right);
    int w = pen.thickness == 3 ? 1 : 0;
    const uint8_t colour = pen.colour;
    const int sx = x1 <= x2 ? 1 : -1; // the moves k = |x - x1| of from..to run k0..k1
    const int k0 = sx * ((sx > 0 ? from : to) - x1), k1 = sx * ((sx > 0 ? to : from) - x1);
    for (int row = std::max(y - w, c.top); row <= std::min(y + w, c.bottom); ++row) {
        uint8_t *p = fb.pixels[row];
        if (pen.style == LineStyle::Solid) {
            // A loop, which the compiler makes a call to memset: a memset written here, its
            // length known to be short, would be inlined as a string instruction, slower.
            for (int x = from; x <= to; ++x) p[x] = colour;
            continue;
        }
        each_dot(pen.style, k0, k1, [&](int k) { p[x1 + sx * k] = colour; });
    }
}

// A vertical line in column x: a thick one covers the columns on either side.
void draw_column(Framebuffer &fb, int x, int y1, int y2, const Pen &pen, const Rect &c) {
    int from = std::max(std::min(y1, y2), c.top), to = std::min(std::max(y1, y2), c.bottom);
    int w = pen.thickness == 3 ? 1 : 0;
    const uint8_t colour = pen.colour;
    const int sy = y1 <= y2 ? 1 : -1; // the moves k = |y - y1| of from..to run k0..k1
    const int k0 = sy * ((sy > 0 ? from : to) - y1), k1 = sy * ((sy > 0 ? to : from) - y1);
    for (int col = std::max(x - w, c.left); col <= std::min(x + w, c.right); ++col) {
        if (pen.style == LineStyle::Solid) {
            for (int y = from; y <= to; ++y) fb.pixels[y][col] = colour;
            continue;
        }
        each_dot(pen.style, k0, k1, [&](int k) { fb.pixels[y1 + sy * k][col] = colour; });
    }
}

// Steps from (x1, y1) to (x2, y2), both ends included, calling put(k, x, y) at step k.
template <class Put> void walk_line(int x1, int y1, int x2, int y2, Put put) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1, y = y1;
    for (int k = 0;; ++k) {
        put(k, x, y);
        if (x == x2 && y == y2) break;
        int e2 = 2 * err;
        if (e2 > -dy) err -= dy, x += sx;
        if (e2 < dx) err += dx, y += sy;
    }
}

// The screen's own edges bound every clip area.
Rect on_screen(const Rect &clip) {
    return Rect{std::max(clip.left, 0), std::max(clip.top, 0),
                std::min(clip.right, screen_width - 1), std::min(clip.bottom, screen_height - 1)};
}

} // namespace

void draw_line(Framebuffer &fb, int x1, int y1, int x2, int y2, const Pen &pen, const Rect &clip) {
    const Rect c = on_screen(clip);
    // Most of the screen is level strokes, edges and grid lines: those are clipped once and
    // filled directly, on the very pixels the stepping below would reach.
    if (y1 == y2) return draw_row(fb, x1, x2, y1, pen, c);
    if (x1 == x2) return draw_column(fb, x1, y1, y2, pen, c);
    // A thin solid line wholly inside the clip area, as the read signals' short slopes are,
    // is stepped with no test for each pixel.
    if (pen.style == LineStyle::Solid && pen.thickness != 3 && std::min(x1, x2) >= c.left &&
        std::max(x1, x2) <= c.right && std::min(y1, y2) >= c.top && std::max(y1, y2) <= c.bottom)
        return walk_line(x1, y1, x2, y2, [&](int, int x, int y) { fb.pixels[y][x] = pen.colour; });
    // A thick steep line widens sideways, a flat one up and down.
    bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    int wx = pen.thickness == 3 && steep ? 1 : 0;
    int wy = pen.thickness == 3 && !steep ? 1 : 0;
    walk_line(x1, y1, x2, y2, [&](int k, int x, int y) {
        if (!dot_on(pen.style, k)) return;
        plot(fb, x, y, pen.colour, c);
        if (wx || wy) {
            plot(fb, x - wx, y - wy, pen.colour, c);
            plot(fb, x + wx, y + wy, pen.colour, c);
        }
    });
}

void draw_strokes(Framebuffer &fb, std::span<const Segment> strokes, uint8_t colour,
                  const Rect &clip) {
    const Rect c = on_screen(clip);
    for (const Segment &s : strokes) {
        if (std::min(s.x1, s.x2) >= c.left && std::max(s.x1, s.x2) <= c.right &&
            std::min(s.y1, s.y2) >= c.top && std::max(s.y1, s.y2) <= c.bottom)
            walk_line(s.x1, s.y1, s.x2, s.y2, [&](int, int x, int y) { fb.pixels[y][x] = colour; });
        else
            walk_line(s.x1, s.y1, s.x2, s.y2,
                      [&](int, int x, int y) { plot(fb, x, y, colour, c); });
    }
}

} // namespace pc
