#include "support/line_widths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The picture seen along a line: `along` runs with the line, `across` across it.
struct View {
    const pc::ScaledImage &picture;
    bool horizontal;
    bool lit(int along, int across) const {
        int x = horizontal ? along : across, y = horizontal ? across : along;
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return false;
        return picture.at(x, y) != 0;
    }
    // The lit run across the line through its middle pixel; 0 when that is dark.
    int width_at(int along, int middle) const {
        if (!lit(along, middle)) return 0;
        int low = middle, high = middle;
        while (lit(along, low - 1)) --low;
        while (lit(along, high + 1)) ++high;
        return high - low + 1;
    }
};

// The picture pixel on which the middle of the screen's pixel v falls.
int middle_of(int v, double scale) {
    return static_cast<int>(std::floor((v + 0.5) * scale));
}

void look_at(const View &view, const pc::Primitive &p, double scale, SeenWidths &seen) {
    // The part of it that shows: inside its clip area and the screen.
    const pc::Rect c{std::max(p.clip.left, 0), std::max(p.clip.top, 0),
                     std::min(p.clip.right, pc::screen_width - 1),
                     std::min(p.clip.bottom, pc::screen_height - 1)};
    const int across = view.horizontal ? p.y1 : p.x1;
    if (across < (view.horizontal ? c.top : c.left) ||
        across > (view.horizontal ? c.bottom : c.right))
        return;
    const int from = std::max(view.horizontal ? std::min(p.x1, p.x2) : std::min(p.y1, p.y2),
                              view.horizontal ? c.left : c.top);
    const int to = std::min(view.horizontal ? std::max(p.x1, p.x2) : std::max(p.y1, p.y2),
                            view.horizontal ? c.right : c.bottom);
    const int middle = middle_of(across, scale);
    // Clear of the ends, where a line meets the ones it joins.
    const int margin = static_cast<int>(std::ceil(2 * scale)) + 1;
    const int first = static_cast<int>(from * scale) + margin;
    const int last = static_cast<int>((to + 1) * scale) - 1 - margin;
    if (first > last) return;
    // Where lines cross it the run across is wider: the narrowest is the line's own.
    int narrowest = -1;
    for (int a = first; a <= last; ++a) {
        int w = view.width_at(a, middle);
        if (w > 0 || p.style == pc::LineStyle::Solid)
            narrowest = narrowest < 0 ? w : std::min(narrowest, w);
    }
    if (narrowest < 0) narrowest = 0; // not one dot
    if (p.thickness == 3)
        seen.thick.insert(narrowest);
    else
        (view.horizontal ? seen.thin_horizontal : seen.thin_vertical).insert(narrowest);
    if (p.style != pc::LineStyle::Dotted) return;
    // The dots wholly inside, each no wider across than the line: none crosses it there.
    std::vector<int> dots;
    for (int a = first; a <= last;) {
        if (!view.lit(a, middle)) {
            ++a;
            continue;
        }
        int end = a;
        bool clean = view.width_at(a, middle) == narrowest;
        while (view.lit(end + 1, middle)) {
            ++end;
            clean = clean && view.width_at(end, middle) == narrowest;
        }
        if (clean && a > first && end < last) dots.push_back(end - a + 1);
        a = end + 1;
    }
    seen.dots.insert(dots.begin(), dots.end());
}

} // namespace

SeenWidths seen_widths(const pc::ScaledImage &picture, const std::vector<pc::Primitive> &drawn,
                       double scale) {
    SeenWidths seen;
    for (const pc::Primitive &p : drawn) {
        if (p.kind != pc::Primitive::Kind::Line) continue;
        bool horizontal = p.y1 == p.y2, vertical = p.x1 == p.x2;
        if (horizontal == vertical) continue; // slanted, or a point
        int length = horizontal ? std::abs(p.x2 - p.x1) : std::abs(p.y2 - p.y1);
        if (length < 4) continue;
        look_at(View{picture, horizontal}, p, scale, seen);
    }
    return seen;
}
