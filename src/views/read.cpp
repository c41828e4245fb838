#include "views/read.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "codes/stores.h"
#include "console/keys.h"
#include "draw/layout.h"
#include "draw/marks.h"
#include "flow/bands.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "texts/texts.h"
#include "views/group.h"
#include "views/read_text.h"

namespace {

constexpr double pw50_least = 0.2, pw50_most = 3.0, pw50_step = 0.1;
constexpr double noises[] = {0, 0.05, 0.1, 0.2}; // N steps through them
constexpr double move_step = 0.05;               // < and > move a change so far, in cells

// The seed the noise is drawn from: the run's, or 0 where the clock draws the bits.
long noise_seed(const Run &run) {
    return run.seed < 0 ? 0 : run.seed;
}

std::string fixed(double value, int decimals) {
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", decimals, value);
    return s;
}

// Where a code's band, its read signal and its bits read back stand, one block a code under
// the sequence's band; x from the screen's cells.
struct ReadLayout {
    static constexpr short sequence_top = Layout::keys_y + 12;
    static constexpr short sequence_bottom = sequence_top + 22;
    static constexpr short first_block = sequence_bottom + 8;

    // The blocks of count codes over the cells, down to the footer's lines.
    ReadLayout(const Layout &cells, short count)
        : cells(cells), block_height(static_cast<short>((footer_line_y(cells) - 12 - first_block) /
                                                        std::max<short>(count, 1))) {}
    Layout cells;
    short block_height; // a code's block

    short block() const { return block_height; }
    // The height of a band, and of an isolated pulse's peak: the signal's two sides and the
    // band take three fifths of the block, the bits read back and the gap the rest.
    short band_height() const { return static_cast<short>(block() / 5); }
    short band_top(short k) const { return static_cast<short>(first_block + k * block()); }
    short band_bottom(short k) const { return static_cast<short>(band_top(k) + band_height()); }
    short baseline(short k) const { return static_cast<short>(band_bottom(k) + 4 + band_height()); }
    short bits_y(short k) const { return static_cast<short>(baseline(k) + band_height() + 7); }
    // The x of time t, in bit cells from the sequence's start.
    short x(double t) const { return rounded(Layout::cells_left + t * cells.cell_width()); }
    // The y of the signal's value v on code k's baseline: an isolated pulse a band high.
    short y(short k, double v) const { return rounded(baseline(k) - v * band_height()); }
    // The nearest whole pixel, halves away from 0 (as lround, without its call: a redraw takes
    // thousands).
    static short rounded(double v) { return static_cast<short>(v < 0 ? v - 0.5 : v + 0.5); }
};

// What the keys changed of the run's reading: PW50, the noise, the code and the change chosen,
// and each code's changes as they are written now (some dropped or moved).
struct ReadState {
    double pw50 = 0.5, noise = 0;
    short code = 0, change = 0;
    std::vector<std::vector<Change>> written;
    std::vector<std::vector<Change>> dropped; // the changes each code's faults took out
};

std::vector<short> bits_now(short n) {
    return std::vector<short>(secv, secv + n);
}

// Each code's changes, the run's dropped change taken out.
void write_changes(ReadState &state, const std::vector<const Code *> &codes, short n, int drop) {
    std::vector<short> bits = bits_now(n);
    state.written.clear();
    state.dropped.assign(codes.size(), {});
    for (size_t k = 0; k < codes.size(); k++) {
        std::vector<Change> all = changes_of(*codes[k], bits);
        state.written.push_back(dropped(all, drop));
        if (drop >= 1 && size_t(drop) <= all.size()) state.dropped[k].push_back(all[drop - 1]);
    }
    state.change = 0;
}

// The noise after sigma as N steps: the next of noises, or none after the last.
double next_noise(double sigma) {
    for (double s : noises)
        if (s > sigma + 1e-9) return s;
    return 0;
}

// The code's band as its screen draws it, in its block, the stores filled from secv.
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
// sample to its highest where they are apart, so that a narrow peak keeps its top. The x and y
// are at.x and at.y's, their factors taken out of the loop.
void draw_signal(const Reading &r, const ReadLayout &at, short k) {
    const double left = Layout::cells_left, width = at.cells.cell_width();
    const double base = at.baseline(k), height = at.band_height();
    short from_x = -1, from_y = 0, low = 0, high = 0;
    for (size_t i = 0; i < r.samples.size(); i++) {
        double t = -1 + 0.01 * double(i);
        if (t < 0 || t > r.length) continue;
        short x = ReadLayout::rounded(left + t * width);
        short y = ReadLayout::rounded(base - r.samples[i] * height);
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

// Code k's read signal, its windows as ticks on its baseline, its peaks marked (those that
// strayed, and each written change no peak stands for, in light red), the change chosen in
// yellow where marked, and under it the bits read back, each wrong one framed in light red.
void draw_reading(const Reading &r, const ReadState &state, short n, const ReadLayout &at, short k,
                  bool marked) {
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
    for (const Change &gone : state.dropped[size_t(k)]) cross(at, k, gone.at, 0);
    if (marked && k == state.code && !r.written.empty()) {
        pc::setcolor(mark_colour);
        const Change &chosen = r.written[size_t(state.change)];
        tick(at, k, chosen.t, static_cast<short>(4 * half));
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

// The smallest margin of a reading's changes that have a peak; none for a reading without.
std::string worst_margin(const Reading &r) {
    bool any = false;
    double worst = 0;
    for (const Paired &p : r.pairs)
        if (p.peak >= 0) {
            worst = any ? std::min(worst, p.margin) : p.margin;
            any = true;
        }
    return any ? fixed(worst, 2) : "-";
}

// The footer's two lines: PW50, the noise and the filter's time constant where there is one,
// then each code's worst margin and errors.
std::string settings_line(const ReadState &state, double ac) {
    std::string filter = ac > 0 ? text(Text::read_footer_ac, {fixed(ac, 1)}) : "";
    return text(Text::read_footer, {fixed(state.pw50, 2), fixed(state.noise, 2), filter});
}
std::string figures_line(const std::vector<const Code *> &codes, const std::vector<Reading> &rs) {
    std::string line;
    for (size_t k = 0; k < codes.size(); k++)
        line += std::string(k ? "  " : "") + codes[k]->name + " " + worst_margin(rs[k]) + "/" +
                std::to_string(rs[k].errors);
    return line;
}

class Read : public View {
  public:
    Read(short &n, const BandScreen &screen, const Run &run)
        : n(n), screen(screen), run(run), codes(read_codes(screen)) {
        state.pw50 = run.read.pw50;
        state.noise = run.read.noise;
        write_changes(state, codes, n, run.read.drop);
    }
    void draw() override { redraw(true); }
    Outcome take(const pc::Key &key) override;
    // The screen it ends on, drawn again without the keys and the marks of the choice.
    void finish() { redraw(false); }

  private:
    short &n;
    const BandScreen &screen;
    const Run &run;
    std::vector<const Code *> codes;
    ReadState state;

    void redraw(bool marked);
    Outcome move_change(double by);
};

// The chosen change moved by so far, kept in time order: it passes the changes it overtakes,
// and the choice follows it.
Outcome Read::move_change(double by) {
    std::vector<Change> &w = state.written[size_t(state.code)];
    if (w.empty()) return unchanged;
    size_t i = size_t(state.change);
    w[i].t += by;
    for (; i > 0 && w[i - 1].t > w[i].t; i--) std::swap(w[i - 1], w[i]);
    for (; i + 1 < w.size() && w[i + 1].t < w[i].t; i++) std::swap(w[i + 1], w[i]);
    state.change = static_cast<short>(i);
    return changed;
}

Outcome Read::take(const pc::Key &key) {
    using K = pc::Key::Kind;
    std::vector<Change> &w = state.written[size_t(state.code)];
    switch (key.kind) {
    case K::InputEnd:
        return ended;
    case K::Up:
        if (state.code == 0) return unchanged;
        state.code--;
        state.change = 0;
        return changed;
    case K::Down:
        if (state.code + 1 >= short(codes.size())) return unchanged;
        state.code++;
        state.change = 0;
        return changed;
    case K::Left:
        if (state.change == 0) return unchanged;
        state.change--;
        return changed;
    case K::Right:
        if (state.change + 1 >= short(w.size())) return unchanged;
        state.change++;
        return changed;
    case K::Delete:
        if (w.empty()) return unchanged;
        state.dropped[size_t(state.code)].push_back(w[size_t(state.change)]);
        w.erase(w.begin() + state.change);
        if (state.change > 0 && state.change >= short(w.size())) state.change--;
        return changed;
    case K::Char:
        break;
    default:
        return unchanged;
    }
    switch (key.c) {
    case pc::key_escape:
    case '\r':
    case '\n':
    case 'q':
    case 'Q':
        return ended;
    case '+':
        if (state.pw50 + pw50_step > pw50_most + 1e-9) return unchanged;
        state.pw50 = std::round((state.pw50 + pw50_step) * 10) / 10;
        return changed;
    case '-':
        if (state.pw50 - pw50_step < pw50_least - 1e-9) return unchanged;
        state.pw50 = std::round((state.pw50 - pw50_step) * 10) / 10;
        return changed;
    case 'n':
    case 'N':
        state.noise = next_noise(state.noise);
        return changed;
    case 'r':
    case 'R':
        secventa_oarecare(n);
        write_changes(state, codes, n, 0);
        return changed;
    case '<':
        return move_change(-move_step);
    case '>':
        return move_change(move_step);
    default:
        return unchanged;
    }
}

void Read::redraw(bool marked) {
    std::fill(secv + n, std::end(secv), 0);
    clear_code_stores();
    pc::cleardevice();
    ReadLayout at{screen.layout(n), short(codes.size())};
    pc::setviewport(0, 0, at.cells.maxx, at.cells.maxy, 1);
    draw_title();
    draw_footer_note();
    const Band &s = sequence_band();
    draw_band_at(label(s), secv, n, ReadLayout::sequence_top, ReadLayout::sequence_bottom,
                 at.cells.bits_end(), 1, 0, 0);
    std::vector<short> bits = bits_now(n);
    ReadSettings settings{state.pw50, state.noise, noise_seed(run), run.read.ac};
    std::vector<Reading> rs;
    for (size_t k = 0; k < codes.size(); k++) {
        rs.push_back(read_back(*codes[k], bits, state.written[k], settings));
        draw_code_band(*codes[k], n, at, short(k));
        draw_reading(rs.back(), state, n, at, short(k), marked);
        if (marked && short(k) == state.code)
            underline_label(at.band_top(short(k)), at.band_bottom(short(k)));
    }
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    pc::outtextxy(at.cells.centre_x(), static_cast<short>(footer_line_y(at.cells) - 14),
                  settings_line(state, run.read.ac).c_str());
    pc::outtextxy(at.cells.centre_x(), footer_line_y(at.cells), figures_line(codes, rs).c_str());
    if (marked)
        pc::outtextxy(at.cells.centre_x(), Layout::keys_y, text(Text::read_help),
                      text(Text::read_help_narrow));
    pc::Caption caption = caption_of(screen, n);
    caption.set("view", "read");
    caption.set("merit", merit_table(codes));
    pc::keep_screen(caption, !marked);
    pc::show_screen();
}

} // namespace

std::vector<const Code *> read_codes(const BandScreen &screen) {
    std::vector<const Code *> list;
    for (const Code *c : screen.codes())
        if (readable(*c)) list.push_back(c);
    return list;
}

std::vector<Reading> readings_asked(short n, const BandScreen &screen, const Run &run) {
    std::vector<short> bits = bits_now(n);
    ReadSettings settings{run.read.pw50, run.read.noise, noise_seed(run), run.read.ac};
    std::vector<Reading> rs;
    for (const Code *c : read_codes(screen))
        rs.push_back(read_back(*c, bits, dropped(changes_of(*c, bits), run.read.drop), settings));
    return rs;
}

std::string reading_text(short n, const BandScreen &screen, const Run &run) {
    std::vector<const Code *> codes = read_codes(screen);
    std::vector<Reading> rs = readings_asked(n, screen, run);
    ReadSettings settings{run.read.pw50, run.read.noise, noise_seed(run), run.read.ac};
    return peaks_text(codes, rs) + reading_table(codes, rs, settings);
}

std::string merit_text(const BandScreen &screen) {
    return merit_table(read_codes(screen));
}

void read_view(short &n, const BandScreen &screen, const Run &run) {
    Read view(n, screen, run);
    run_view(view);
    view.finish();
}
