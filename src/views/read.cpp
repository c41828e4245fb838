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
#include "views/read_draw.h"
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
    // A screen with no code to read (--codes=TB) keeps a code chosen, with no changes.
    state.written.assign(codes.empty() ? 1 : 0, {});
    state.dropped.assign(std::max<size_t>(codes.size(), 1), {});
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
std::string figures_line(const std::vector<const Code *> &codes,
                         const std::vector<const Reading *> &rs) {
    std::string line;
    for (size_t k = 0; k < codes.size(); k++)
        line += std::string(k ? "  " : "") + codes[k]->name + " " + worst_margin(*rs[k]) + "/" +
                std::to_string(rs[k]->errors);
    return line;
}

bool same(const Change &a, const Change &b) {
    return a.t == b.t && a.s == b.s && a.at == b.at;
}
bool same(const ReadSettings &a, const ReadSettings &b) {
    return a.pw50 == b.pw50 && a.sigma == b.sigma && a.seed == b.seed && a.ac == b.ac;
}

// A code's last reading and the bits and settings it was read with: a redraw after a key that
// left them and the code's changes as they were (the choice moved, another code's change
// dropped or moved) draws it again rather than reading the band anew.
struct KeptReading {
    std::vector<short> bits;
    ReadSettings settings;
    Reading reading;

    const Reading &of(const Code &code, const std::vector<short> &now, const ReadSettings &asked,
                      const std::vector<Change> &written) {
        const std::vector<Change> &had = reading.written;
        if (now == bits && same(asked, settings) && written.size() == had.size() &&
            std::equal(written.begin(), written.end(), had.begin(),
                       [](const Change &a, const Change &b) { return same(a, b); }) &&
            !reading.samples.empty())
            return reading;
        bits = now;
        settings = asked;
        reading = read_back(code, now, written, asked);
        return reading;
    }
};

class Read : public View {
  public:
    Read(short &n, const BandScreen &screen, const Run &run)
        : n(n), screen(screen), run(run), codes(read_codes(screen)), kept(codes.size()),
          merit(merit_table(codes)) {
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
    std::vector<KeptReading> kept; // one a code
    std::string merit;             // the codes' figures of merit, for the files' caption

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
    draw_footer_note(padding_note(n));
    const Band &s = sequence_band();
    draw_band_at(label(s), secv, n, ReadLayout::sequence_top, ReadLayout::sequence_bottom,
                 at.cells.bits_end(), 1, 0, 0);
    std::vector<short> bits = bits_now(n);
    ReadSettings settings{state.pw50, state.noise, noise_seed(run), run.read.ac};
    std::vector<const Reading *> rs;
    for (size_t k = 0; k < codes.size(); k++) {
        const Reading &r = kept[k].of(*codes[k], bits, settings, state.written[k]);
        rs.push_back(&r);
        const bool chosen = marked && short(k) == state.code && !r.written.empty();
        draw_code_band(*codes[k], n, at, short(k));
        draw_reading(r, state.dropped[k], chosen ? &r.written[size_t(state.change)] : nullptr, n,
                     at, short(k));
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
    caption.set("merit", merit);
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
