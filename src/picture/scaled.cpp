// The screen drawn again at a scale. The screen's pixel v covers v to v + 1; scaled, it covers
// v * scale to (v + 1) * scale, and a line through it is drawn from the first picture pixel
// of a run of its width centred there, rounded half up: the same rounding for every line, so
// that a line's width never depends on where it lies. Along its length a line reaches its end
// pixels' width past their centres, so that it meets a crossing line of its kind flush; the
// dotted style's dots are each the same length, placed where the screen's dots are.
#include "picture/scaled.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "picture/font.h"

namespace pc {

namespace {

// A rectangle of the picture: left and top included, right and bottom not.
struct Box {
    int left, top, right, bottom;
};

class Painter {
  public:
    Painter(double scale, ScaledImage &out)
        : scale_(scale), widths_(line_widths(scale)), out_(out) {}

    void draw(const Primitive &p) {
        const Rect clip = on_screen(p.clip);
        if (clip.right < clip.left || clip.bottom < clip.top) return;
        clip_ = picture_box(clip);
        if (p.kind == Primitive::Kind::Text) return draw_text(p);
        if (p.kind != Primitive::Kind::Line) return;
        if (p.y1 == p.y2) return draw_level(p, clip, true);
        if (p.x1 == p.x2) return draw_level(p, clip, false);
        draw_slanted(p);
    }

  private:
    // The first pixel of a run `width` long centred on the screen's point v.
    int start(double v, int width) const {
        return static_cast<int>(std::floor((v + 0.5) * scale_ - width / 2.0 + 0.5));
    }

    static Rect on_screen(const Rect &r) {
        return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, screen_width - 1),
                    std::min(r.bottom, screen_height - 1)};
    }

    // A clip area as the pixels that thin lines on its edges reach, on the picture.
    Box picture_box(const Rect &r) const {
        const int t = widths_.thin;
        return Box{std::max(start(r.left, t), 0), std::max(start(r.top, t), 0),
                   std::min(start(r.right, t) + t, out_.width),
                   std::min(start(r.bottom, t) + t, out_.height)};
    }

    void fill(Box b, uint8_t colour) {
        b.left = std::max(b.left, clip_.left), b.right = std::min(b.right, clip_.right);
        b.top = std::max(b.top, clip_.top), b.bottom = std::min(b.bottom, clip_.bottom);
        if (b.left >= b.right) return;
        for (int y = b.top; y < b.bottom; ++y) {
            uint8_t *row = out_.pixels.data() + static_cast<size_t>(y) * out_.width;
            std::fill(row + b.left, row + b.right, colour);
        }
    }

    // A horizontal line (or a point), or a vertical one: cut to the clip area on the screen,
    // where its ends lie as the screen draws them, then drawn as boxes.
    void draw_level(const Primitive &p, const Rect &clip, bool horizontal) {
        const int from = horizontal ? p.x1 : p.y1, to = horizontal ? p.x2 : p.y2;
        const int across = horizontal ? p.y1 : p.x1;
        const int low = std::max(std::min(from, to), horizontal ? clip.left : clip.top);
        const int high = std::min(std::max(from, to), horizontal ? clip.right : clip.bottom);
        const int side = p.thickness == 3 ? 1 : 0; // screen pixels either side of the line
        const int edge_low = horizontal ? clip.top : clip.left;
        const int edge_high = horizontal ? clip.bottom : clip.right;
        if (low > high || across + side < edge_low || across - side > edge_high) return;
        const int width = p.thickness == 3 ? widths_.thick : widths_.thin;
        const int a0 = start(across, width), a1 = a0 + width;
        auto put = [&](int b0, int b1) {
            fill(horizontal ? Box{b0, a0, b1, a1} : Box{a0, b0, a1, b1}, p.colour);
        };
        const int t = widths_.thin;
        if (p.style == LineStyle::Solid) return put(start(low, t), start(high, t) + t);
        // The dots: runs of the pattern, counted from the line's first point.
        for (int v = low; v <= high;) {
            if (!dot_on(p.style, std::abs(v - from))) {
                ++v;
                continue;
            }
            int end = v;
            while (end + 1 <= high && dot_on(p.style, std::abs(end + 1 - from))) ++end;
            const int cells = end - v + 1;
            const int length =
                cells == 2 ? widths_.dot : std::max(1, int(std::lround(cells * scale_)));
            const int b0 = start((v + end) / 2.0, length);
            put(b0, b0 + length);
            v = end + 1;
        }
    }

    // Steps from (x1, y1) to (x2, y2) on the picture, both ends included, calling
    // put(k, moves, x, y) at each step k of the moves there are.
    template <class Put> static void walk_line(int x1, int y1, int x2, int y2, Put put) {
        int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx - dy, moves = std::max(dx, dy);
        for (int k = 0, x = x1, y = y1;; ++k) {
            put(k, moves, x, y);
            if (x == x2 && y == y2) break;
            int e2 = 2 * err;
            if (e2 > -dy) err -= dy, x += sx;
            if (e2 < dx) err += dx, y += sy;
        }
    }

    // A slanted line: a brush of its width across its direction, stepped along it. A dotted
    // one shows the screen's dot nearest each step.
    void draw_slanted(const Primitive &p) {
        const bool steep = std::abs(p.y2 - p.y1) > std::abs(p.x2 - p.x1);
        const int t = widths_.thin, wide = p.thickness == 3 ? widths_.thick : t;
        const int bw = steep ? wide : t, bh = steep ? t : wide;
        const int screen_moves = std::max(std::abs(p.x2 - p.x1), std::abs(p.y2 - p.y1));
        walk_line(start(p.x1, bw), start(p.y1, bh), start(p.x2, bw), start(p.y2, bh),
                  [&](int k, int moves, int x, int y) {
                      if (!dot_on(p.style,
                                  int(std::lround(double(k) * screen_moves / std::max(moves, 1)))))
                          return;
                      fill({x, y, x + bw, y + bh}, p.colour);
                  });
    }

    // A text laid out again at this scale, from the font's own points, in thin strokes.
    void draw_text(const Primitive &p) {
        strokes_.clear();
        text_strokes(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes_);
        const int t = widths_.thin;
        for (const Stroke &s : strokes_)
            walk_line(start(s.x1, t), start(s.y1, t), start(s.x2, t), start(s.y2, t),
                      [&](int, int, int x, int y) {
                          fill({x, y, x + t, y + t}, p.colour);
                      });
    }

    double scale_;
    LineWidths widths_;
    ScaledImage &out_;
    Box clip_{};
    std::vector<Stroke> strokes_;
};

} // namespace

LineWidths line_widths(double scale) {
    const int thin = std::max(1, int(std::lround(scale)));
    return {thin, std::max(thin + 2, int(std::lround(3 * scale))),
            std::max(1, int(std::lround(2 * scale)))};
}

double scale_to_fit(int width, int height) {
    return std::min(double(width) / screen_width, double(height) / screen_height);
}

void draw_scaled(const std::vector<Primitive> &drawn, double scale, int width, int height,
                 ScaledImage &out) {
    out.width = std::max(width, 0);
    out.height = std::max(height, 0);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    Painter painter(scale, out);
    for (const Primitive &p : drawn) painter.draw(p);
}

} // namespace pc
