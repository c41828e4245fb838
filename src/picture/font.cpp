// Text layout in the stroked font: widths in font units and the strokes as pixel segments.
#include "picture/font.h"

#include "picture/font_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pc {

namespace {

// A character the font lacks (a control code, a byte past its last glyph) takes the room of a
// space and draws nothing, so that a text keeps its length and a stray byte shows as a gap.
const font_data::Glyph &glyph_of(char c) {
    int index = static_cast<unsigned char>(c) - font_data::first_char;
    if (index < 0 || index >= font_data::glyph_count) index = 0;
    return font_data::glyphs[index];
}

// Positions are worked out exactly in twentieths of a pixel (a font unit is size/10 pixel and
// centring halves it again), then rounded to the nearest pixel, halves upward: the same as
// floor(v + 0.5) on the real value, without floating-point noise.
short to_pixel(std::int64_t twentieths) {
    // Any point so far out lies off every screen; clamped to the twentieths that round to the
    // ends of short, it stays defined and fits an int.
    constexpr std::int64_t lowest = 20 * std::int64_t{std::numeric_limits<short>::min()};
    constexpr std::int64_t highest = 20 * std::int64_t{std::numeric_limits<short>::max()} + 19;
    const int shifted = static_cast<int>(std::clamp(twentieths + 10, lowest, highest));
    return static_cast<short>((shifted >= 0 ? shifted : shifted - 19) / 20); // floor division
}

} // namespace

int text_width(const char *text) {
    int width = 0;
    for (const char *c = text; *c; ++c) width += glyph_of(*c).right - glyph_of(*c).left;
    return width;
}

namespace {

// Calls put(x1, y1, x2, y2) for each stroke of the text, its ends in twentieths of a pixel.
template <class Put>
void each_stroke(const char *text, int x, int y, int size, int hjust, int vjust, Put put) {
    const std::int64_t s = std::max(size, 1);
    // Left end of the text, in twentieths of a pixel: the width (units * s/10) moves it back
    // by a half for centring, the whole for right justification.
    const int shift = hjust == 1 ? 1 : hjust == 2 ? 2 : 0;
    const std::int64_t left = 20 * std::int64_t{x} - shift * s * text_width(text);
    // Twice the font y that lands on y: the capitals' top (-12), middle (-1.5) or foot (+9).
    const int anchor2 = vjust == 2 ? -24 : vjust == 1 ? -3 : 18;
    const std::int64_t top = 20 * std::int64_t{y};

    std::int64_t pen = 0; // font units advanced so far
    for (const char *c = text; *c; ++c) {
        const font_data::Glyph &g = glyph_of(*c);
        const signed char *p = font_data::coords + g.offset;
        bool stroke_open = false;
        std::int64_t last_x = 0, last_y = 0;
        for (int i = 0; i < g.count; ++i, p += 2) {
            if (p[0] == font_data::pen_up) {
                stroke_open = false;
                continue;
            }
            const std::int64_t px = left + 2 * s * (pen + p[0] - g.left);
            const std::int64_t py = top + s * (2 * p[1] - anchor2);
            if (stroke_open) put(last_x, last_y, px, py);
            last_x = px;
            last_y = py;
            stroke_open = true;
        }
        pen += g.right - g.left;
    }
}

} // namespace

void text_segments(const char *text, int x, int y, int size, int hjust, int vjust,
                   std::vector<Segment> &out) {
    each_stroke(text, x, y, size, hjust, vjust,
                [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
                    out.push_back({to_pixel(x1), to_pixel(y1), to_pixel(x2), to_pixel(y2)});
                });
}

void text_strokes(const char *text, int x, int y, int size, int hjust, int vjust,
                  std::vector<Stroke> &out) {
    each_stroke(text, x, y, size, hjust, vjust,
                [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
                    out.push_back({x1 / 20.0, y1 / 20.0, x2 / 20.0, y2 / 20.0});
                });
}

} // namespace pc
