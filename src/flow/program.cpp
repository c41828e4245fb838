/*
 * Draws the first screen from the bits in secv and gives the same content as text, captions and
 * footer notes. open_screen has to come before the drawing, because it sets maxx and maxy, from
 * which clipping and footer positions are worked out. draw_screen then settles the layout, has
 * fill_store encode secv into the code stores, and draws the bands from those stores, clipping the
 * code bands where fewer bits are to show. band_symbols reads the same stores, so for codes other
 * than group codes it reports whatever was filled last.
 */
#include "flow/program.h"

#include <algorithm>
#include <iterator>

#include "codes/conventions.h"
#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "draw/channel.h"
#include "draw/graph.h"
#include "draw/layout.h"
#include "flow/bands.h"
#include "flow/entry.h"
#include "flow/runs_note.h"

void seed_generator(long seed) {
    // A given seed keeps only its low 16 bits, so 65536 seeds the generator as 0 does; the clock's
    // value is cut to the same range.
    pc::srand(seed >= 0 ? static_cast<unsigned short>(seed) : pc::time(nullptr) & 0xFFFF);
}

// What is no number, or no input at all, is an option other than 1 and 2.
bool dialogue(short &mod, short &n) {
    pc::clrscr();
    pc::printf(text(Text::menu_heading));
    pc::printf(text(Text::menu_random));
    pc::printf(text(Text::menu_given));
    pc::printf(text(Text::menu_prompt));
    if (pc::scanf(&mod) != pc::read_number) mod = 0;
    pc::clrscr();
    // Only option 2 reads a sequence here. For the others the result is true without secventa_data
    // being called, so the caller still has to make the bits.
    return mod != 2 || secventa_data(n);
}

void draw_band(const char *label, const short *store, short count, short row, short xf, short dot,
               short tip, short dfz, short viewport_top) {
    // Only the row's top and bottom are wanted, so a layout of one bit serves for a sequence of
    // whatever length.
    Layout at = layout_of(1);
    draw_band_at(label, store, count, static_cast<short>(at.top(row) - viewport_top),
                 static_cast<short>(at.bottom(row) - viewport_top), xf, dot, tip, dfz);
}

void draw_band_at(const char *label, const short *store, short count, short top, short bottom,
                  short xf, short dot, short tip, short dfz) {
    // graph takes xf between top and bottom, unlike this function; all three are shorts, so a swap
    // would compile unnoticed.
    graph(label, store, count, Layout::cells_left, top, xf, bottom, dot, tip, dfz);
}

void draw_band(const Band &b, const short *store, short n, short row, const char *label,
               short viewport_top) {
    draw_band(label ? label : "", store, static_cast<short>(b.per_bit * n), row,
              static_cast<short>(maxx + 1), b.dot, b.tip, b.dfz, viewport_top);
}

std::string band_symbols(const Band &b, short n) {
    std::string symbols;
    // A group code's channel bits, its padding's included, as many as its encoder writes.
    const short count =
        b.code->kind == Kind::channel ? fill_store(*b.code, n) : static_cast<short>(b.per_bit * n);
    for (short sir : b.store.first(count))
        symbols += impulses(b) ? (sir > 0 ? '+' : sir < 0 ? '-' : '0') : (sir == 1 ? '1' : '0');
    return symbols;
}

std::string band_text(const Band &b, short n) {
    return padded(label(b)) + band_symbols(b, n) + "\n";
}

std::string codes_text(short n) {
    std::string text;
    for (const Band *b : bands_from_top()) text += band_text(*b, n);
    return text;
}

pc::Caption screen_caption(short n, const std::string &codes, pc::Caption::Named::Maker stats) {
    std::string bits = sequence_bits(n);
    const char *title = text(Text::screen_title);
    // The codes are text already, but the stats are made later: bits_of hands over a copy of the
    // bits, so an edit to secv in between does not reach them.
    return {title,
            std::string(title) + ": " + bits,
            {{"codes", codes}, {"stats", stats, bits_of(n)}, {"bits", bits}}};
}

short footer_note_y() {
    return static_cast<short>(maxy - 7);
}

std::string footer_note() {
    Run run;
    run.runs = runs_followed();
    std::string runs = runs_note(run), conventions = conventions_note();
    return runs + (runs.empty() || conventions.empty() ? "" : "; ") + conventions;
}

// A screen of codes chosen that pads the sequence says so on a line of the note of its own.
short footer_line_y(const Layout &at) {
    const bool noted = !footer_note().empty(), padded = at.bands > 0 && at.padding() > 0;
    // The padding's line stands 10 pixels above the note, so both together take 7 + 10 = 17
    // pixels; either one alone takes 7. The 10 has to match the offset in draw_footer_note.
    return static_cast<short>(at.footer_y() - (noted ? 7 : 0) - (padded ? (noted ? 10 : 7) : 0));
}

std::string padding_sentence(const std::vector<std::pair<std::string, int>> &added) {
    std::vector<std::string> said;
    for (const auto &[name, count] : added) {
        if (count == 0) continue;
        // Tested on what was said, not on the position in added, so that the full wording goes to
        // the first code that padded even when codes before it added 0.
        if (!said.empty())
            said.push_back(name + " " + std::to_string(count));
        else if (count == 1)
            said.push_back(text(Text::group_padding_one, {name}));
        else
            said.push_back(text(Text::group_padding_bits, {name, std::to_string(count)}));
    }
    if (said.empty()) return "";
    std::string counts = said.front();
    for (size_t k = 1; k < said.size(); k++)
        counts += (k + 1 < said.size() ? ", " : text(Text::group_padding_and)) + said[k];
    return text(Text::group_padding, {counts});
}

std::string padding_note(short n) {
    std::vector<std::pair<std::string, int>> added;
    for (const Band *b : bands_drawn()) {
        const Code &c = *b->code;
        // Channel bits turned back into data bits, less the real ones: 10 channel bits at 4 data
        // to 5 channel hold 8 data bits, so a sequence of 6 gained 2.
        if (c.kind == Kind::channel)
            added.push_back({c.name, fill_store(c, n) * c.data / c.channel - n});
    }
    return padding_sentence(added);
}

void draw_footer_note(const std::string &extra) {
    const std::string note = footer_note();
    if (note.empty() && extra.empty()) return;
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    if (!note.empty()) pc::outtextxy(layout_of(1).centre_x(), footer_note_y(), note.c_str());
    if (!extra.empty())
        pc::outtextxy(layout_of(1).centre_x(),
                      static_cast<short>(footer_note_y() - (note.empty() ? 0 : 10)), extra.c_str());
    pc::settextjustify(0, 1);
}

void draw_title(Text title) {
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    pc::outtextxy(layout_of(1).centre_x(), Layout::title_y, text(title));
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
}

void draw_channel_band(const Code &code, short count, const Layout &at, short top, short bottom) {
    channel_band(code.name, code.store.data(), count, code.data, code.channel, Layout::cells_left,
                 at.cell_width(), top, bottom, at.bits_end());
}

// The cell count is the longest padded data among the group codes drawn, never below n: padded
// lengths of 8 and 6 for 6 bits give 8 cells. Finding the lengths encodes secv, so the group
// codes' stores are filled as a side effect.
Layout first_layout(short n) {
    short cells = n;
    for (const Band *b : bands_drawn()) {
        const Code &c = *b->code;
        if (c.kind == Kind::channel)
            cells = std::max(cells, static_cast<short>(fill_store(c, n) * c.data / c.channel));
    }
    return layout_of(n, cells);
}

void draw_screen(short n, short shown) {
    const Layout at = first_layout(n);
    // A code band cut short ends two pixels before the next bit's grid line, clear of the
    // change or the impulse (three pixels wide) that the next bit draws on it.
    short cut = static_cast<short>(at.cell_x(shown) - 2);
    // Where a group code chosen pads the sequence, the bits and the other codes end on the
    // sequence's last grid line, as on the group screen.
    const short end = at.padding() > 0 ? at.bits_end() : static_cast<short>(maxx + 1);

    draw_title();

    // Each band's encoder fills its store, then the band is drawn from it: the record's own,
    // which a convention may have made its variant's.
    for (const Band *b : bands_drawn()) {
        const bool channel = b->code->kind == Kind::channel;
        short count = static_cast<short>(channel ? n : b->per_bit * n);
        // For a group code count goes in as data bits and comes back as channel bits, padding
        // included; the drawing below needs the returned value.
        if (b->encode) count = fill_store(*b->code, count);
        // A group code's band runs on over its padding, dotted.
        const short whole = channel ? static_cast<short>(maxx + 1) : end;
        // The whole sequence is encoded whatever shown is, and the viewport hides the rest. The
        // sequence's own band has no encoder and is not cut at shown.
        const short right = b->encode && shown < n ? std::min(cut, whole) : whole;
        if (right <= maxx) pc::setviewport(0, 0, right, maxy, 1);
        if (channel)
            draw_channel_band(*b->code, count, at, at.top(b->row), at.bottom(b->row));
        else
            draw_band(label(*b), b->store.data(), count, b->row, end, b->dot, b->tip, b->dfz);
        // The padding cells start at end, where the narrowed viewport stops, so it has to be whole
        // again before they are drawn.
        if (right <= maxx) pc::setviewport(0, 0, maxx, maxy, 1);
        if (!b->encode && at.padding() > 0)
            padding_cells(secv + n, at.padding(), end, at.cell_width(), at.top(b->row),
                          at.bottom(b->row));
    }
    draw_footer_note(padding_note(n));
}

short fill_store(const Code &code, short count) {
    if (runs_followed() == Runs::rule) return code.fill(count);
    // Back from store entries to sequence bits: a count of 12 at 2 entries per bit gives n = 6.
    const short n = code.kind == Kind::channel ? count : static_cast<short>(count / code.per_bit);
    const std::vector<short> entries = code.encode(bits_of(n));
    std::copy(entries.begin(), entries.end(), code.store.begin());
    // With n = 6 the bits take entries 0 to 11, and 12 and 13 repeat the last level, so the store
    // needs room for 2n + 2. The returned count leaves these two out. An empty sequence is skipped
    // because back() needs an entry.
    if (code.kind == Kind::level && n > 0)
        std::fill(code.store.begin() + 2 * n, code.store.begin() + 2 * n + 2, entries.back());
    return static_cast<short>(entries.size());
}

std::vector<short> bits_of(short n) {
    return {secv, secv + n};
}

void clear_code_stores() {
    for (const Code *c : codes()) std::fill(c->store.begin(), c->store.end(), 0);
}

void clear_stores() {
    clear_code_stores();
    std::fill(std::begin(secv), std::end(secv), 0);
    maxx = maxy = 0;
}

void open_screen() {
    short d = 9, m = 2;
    pc::initgraph(&d, &m, "");
    // The extents can be read only once the graphics mode is open, and the viewport is set from
    // them.
    maxx = pc::getmaxx();
    maxy = pc::getmaxy();
    pc::setviewport(0, 0, maxx, maxy, 1);
}
