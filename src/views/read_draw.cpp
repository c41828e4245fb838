#include "views/read_draw.h"

#include <vector>

#include "codes/stores.h"
#include "draw/marks.h"
#include "flow/bands.h"
#include "graphics/graphics.h"
#include "views/group.h"

void draw_code_band(const Code &code, short n, const ReadLayout &at, short k) {
    short top = at.band_top(k), bottom = at.band_bottom(k);
    if (code.kind == Kind::channel) {
        draw_channel_band(code, fill_store(code, n), at.cells, top, bottom);
        return;
    }
    const Band &b = band_for(code);
    fill_store(code, static_cast<short>(2 * n));
    // On the group screen the padding follows the bits: the level codes end where they do.
    short end = at.cells.padding() > 0 ? at.cells.bits_end() : at.cells.cells_right();
    pc::setviewport(0, 0, end, at.cells.maxy, 1);
    draw_band_at(label(b), b.store.data(), static_cast<short>(2 * n), top, bottom, end, 0, 0, 0);
    pc::setviewport(0, 0, at.cells.maxx, at.cells.maxy, 1);
}

namespace {

// A short upright mark at time t on code k's baseline, half its height above and below.
void tick(const ReadLayout &at, short k, double t, short half) {
    short x = at.x(t), y = at.baseline(k);
    pc::line(x, static_cast<short>(y - half), x, static_cast<short>(y + half));
}

// A cross at time t, signal value v, on code k's signal.
void cross(const ReadLayout &at, short k, double t, double v) {
    short x = at.x(t), y = at.y(k, v);
    pc::line(static_cast<short>(x - 3), static_cast<short>(y - 3), static_cast<short>(x + 3),
             static_cast<short>(y + 3));
    pc::line(static_cast<short>(x - 3), static_cast<short>(y + 3), static_cast<short>(x + 3),
             static_cast<short>(y - 3));
}

// Whether a peak strays: paired with a change whose window it left, or with none.
bool strays(const Reading &r, size_t p) {
    if (r.extra[p]) return true;
    for (const Paired &pair : r.pairs)
        if (pair.peak == int(p)) return pair.margin <= 0;
    return false;
}

// The signal from the samples inside the band, a pixel column at a time: a line from where the
// column before left off to the last sample of this one, and the column's span from its lowest
// sample to its highest where they are apart, so that a narrow peak keeps its top. The points
// are at.x and at.y's, worked out first in a loop of their own, with no call in it.
void draw_signal(const Reading &r, const ReadLayout &at, short k) {
    const double left = Layout::cells_left, width = at.cells.cell_width();
    const double base = at.baseline(k), height = at.band_height();
    // The samples inside the band, first to end: their times only grow.
    const auto time = [](size_t i) { return -1 + 0.01 * double(i); };
    size_t first = 0, end = r.samples.size();
    while (first < end && time(first) < 0) first++;
    while (end > first && time(end - 1) > r.length) end--;
    thread_local std::vector<short> xs, ys; // kept, so that a redraw allocates nothing
    xs.resize(end - first);
    ys.resize(end - first);
    for (size_t i = first; i < end; i++) { // no branch: the compiler's vector code
        xs[i - first] = ReadLayout::rounded(left + time(i) * width);
        ys[i - first] = ReadLayout::rounded(base - r.samples[i] * height);
    }
    short from_x = -1, from_y = 0, low = 0, high = 0;
    for (size_t i = 0; i < xs.size(); i++) {
        const short x = xs[i], y = ys[i];
        if (x != from_x) {
            if (from_x >= 0 && high > low) pc::line(from_x, low, from_x, high);
            if (from_x >= 0) pc::line(from_x, from_y, x, y);
            low = high = y;
        }
        low = std::min(low, y);
        high = std::max(high, y);
        from_x = x;
        from_y = y;
    }
    if (from_x >= 0 && high > low) pc::line(from_x, low, from_x, high);
}

} // namespace

void draw_reading(const Reading &r, std::span<const Change> dropped, const Change *chosen, short n,
                  const ReadLayout &at, short k) {
    short half = static_cast<short>(at.band_height() / 4);
    pc::setcolor(pc::grid_colour());
    pc::line(at.x(0), at.baseline(k), at.x(r.length), at.baseline(k));
    for (double c : r.centres) tick(at, k, c, half);
    pc::setcolor(15);
    draw_signal(r, at, k);
    for (size_t p = 0; p < r.peaks.size(); p++) {
        pc::setcolor(strays(r, p) ? wrong_colour : 15);
        cross(at, k, r.peaks[p].t, r.peaks[p].v);
    }
    pc::setcolor(wrong_colour);
    for (size_t c = 0; c < r.written.size(); c++)
        if (r.pairs[c].peak < 0) tick(at, k, r.written[c].at, static_cast<short>(3 * half));
    for (const Change &gone : dropped) cross(at, k, gone.at, 0);
    if (chosen) {
        pc::setcolor(mark_colour);
        tick(at, k, chosen->t, static_cast<short>(4 * half));
    }
    pc::setcolor(15);
    pc::settextjustify(1, 1);
    for (short i = 0; i < n && size_t(i) < r.bits.size(); i++) {
        char bit[2] = {r.bits[size_t(i)], 0};
        short x = static_cast<short>((at.x(i) + at.x(i + 1)) / 2), y = at.bits_y(k);
        pc::outtextxy(x, y, bit);
        if (r.bits[size_t(i)] == (secv[i] ? '1' : '0')) continue;
        rectangle(wrong_colour, static_cast<short>(x - 6), static_cast<short>(y - 7),
                  static_cast<short>(x + 6), static_cast<short>(y + 7));
    }
    pc::settextjustify(0, 1);
}
