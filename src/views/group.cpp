#include "views/group.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "codes/group.h"
#include "codes/group_words.h"
#include "codes/merit.h"
#include "codes/stores.h"
#include "draw/channel.h"
#include "draw/graph.h"
#include "draw/layout.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "graphics/graphics.h"

namespace {

// Kept one function for the three rows, not written out in each (the page is the smaller).
[[gnu::noinline]] GroupBand group_band(const char *name, short row) {
    const Code &c = *code_named(name);
    return {&c, c.name, c.fill, c.store, c.data, c.channel, row, c.paragraph};
}

} // namespace

const GroupBand group_bands[3] = {group_band("GCR", 4), group_band("RLL27", 5),
                                  group_band("RLL17", 6)};

namespace {

// The level codes shown beside the group codes, and the rows they take there.
struct Compared {
    const Code *code;
    short row;
};
std::vector<Compared> compared() {
    return {{code_named("NRZI"), 2}, {code_named("MFM"), 3}};
}

// Each group code's channel bits for the n bits in secv, its store filled; and the most data
// cells any of them takes with its padding.
struct Encoded {
    short count[3];
    short longest;
};

Encoded encoded(short n) {
    Encoded e{{}, n};
    for (size_t k = 0; k < std::size(group_bands); k++) {
        e.count[k] = fill_store(*group_bands[k].code, n);
        e.longest = std::max(e.longest, data_cells(group_bands[k], e.count[k]));
    }
    return e;
}

// "GCR adds 2 zero bits, RLL27 1 and RLL17 1 (dotted) to end on a whole code word.": the codes
// that padded the sequence and by how many bits; empty for none.
std::string padding_said(short n, const Encoded &e) {
    std::vector<std::pair<std::string, int>> added;
    for (size_t k = 0; k < std::size(group_bands); k++)
        added.push_back({group_bands[k].name, data_cells(group_bands[k], e.count[k]) - n});
    return padding_sentence(added);
}

// "0,667": the rate to three decimals at most, with the language's decimal mark.
std::string rate_said(short data, short channel) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.3f", double(data) / channel);
    std::string rate = digits;
    rate.erase(rate.find_last_not_of('0') + 1);
    if (rate.back() == '.') rate.pop_back();
    const size_t point = rate.find('.');
    if (point != std::string::npos) rate.replace(point, 1, text(Text::group_decimal_mark));
    return rate;
}

// "GCR 4/5: rate 0.8, (d,k) = (0,2): ...": the code's words, its rate and its runs of 0s, as
// measured from its rule.
std::string rate_line(const Code &code) {
    const ZeroRuns runs = word_runs(code);
    const std::string d = std::to_string(runs.d),
                      k = runs.k == unbounded ? "inf" : std::to_string(runs.k);
    return text(Text::group_rate,
                {code.name, std::to_string(code.data) + "/" + std::to_string(code.channel),
                 rate_said(code.data, code.channel), d, k, d, k});
}

// The line of group code k's words, in the 20 pixels clear under its band; and the rows the
// grid leaves free for them, first and last.
short words_y(const Layout &at, size_t k) {
    return static_cast<short>(at.bottom(group_bands[k].row) + 10);
}
std::pair<short, short> words_gap(const Layout &at, size_t k) {
    return {static_cast<short>(words_y(at, k) - 6), static_cast<short>(words_y(at, k) + 6)};
}

// The grid's lines below the first group code's words, down to the last one's.
void grid_between_words(const Layout &at) {
    short colour = pc::getcolor();
    pc::setcolor(pc::grid_colour());
    pc::setlinestyle(1, 0, 1);
    for (size_t k = 0; k + 1 < std::size(group_bands); k++)
        for (short i = 0; i <= at.cells; i++)
            pc::line(at.cell_x(i), words_gap(at, k).second, at.cell_x(i),
                     words_gap(at, k + 1).first);
    pc::setlinestyle(0, 0, 1);
    pc::setcolor(colour);
}

// The bottom third: the padding's sentence, then a line a group code.
void draw_bottom_lines(short n, const Encoded &e, const Layout &at) {
    const std::string padding = padding_said(n, e);
    pc::settextjustify(1, 1);
    if (!padding.empty()) pc::outtextxy(at.centre_x(), at.middle(7), padding.c_str());
    pc::settextjustify(0, 1);
    for (size_t k = 0; k < std::size(group_bands); k++)
        pc::outtextxy(Layout::cells_left, static_cast<short>(at.top(8) + 9 + 18 * k),
                      rate_line(*group_bands[k].code).c_str());
}

} // namespace

short data_cells(const GroupBand &g, short count) {
    return static_cast<short>(count * g.data / g.channel);
}

Layout group_layout(short n) {
    return layout_of(n, encoded(n).longest);
}

void draw_group_screen(short n, short) {
    Encoded e = encoded(n);
    Layout at = layout_of(n, e.longest);
    short w = at.cell_width();
    // The sequence's last grid line: past it lies the padding.
    short end = at.bits_end();

    draw_title(Text::group_title);
    draw_footer_note();

    // The bits and the level codes end on that line, clear of the half cell graph draws after
    // the last bit. The grid stops short of each group code's words, the last one's too.
    const Band &s = sequence_band();
    pc::setviewport(0, 0, end, words_gap(at, 0).first, 1);
    draw_band(label(s), secv, n, s.row, end, s.dot, s.tip, s.dfz);
    pc::setviewport(0, 0, maxx, words_gap(at, 0).first, 1);
    padding_cells(secv + n, at.padding(), end, w, at.top(s.row), at.bottom(s.row));
    pc::setviewport(0, 0, maxx, maxy, 1);
    grid_between_words(at);
    pc::setviewport(0, 0, end, maxy, 1);
    for (const Compared &c : compared()) {
        const Band &b = band_for(*c.code);
        fill_store(*b.code, static_cast<short>(2 * n));
        draw_band(label(b), b.store.data(), static_cast<short>(2 * n), c.row, end, 0, 0, 0);
    }
    pc::setviewport(0, 0, maxx, maxy, 1);

    for (size_t k = 0; k < std::size(group_bands); k++) {
        const GroupBand &g = group_bands[k];
        const Code &c = *g.code;
        const short top = at.top(g.row), bottom = at.bottom(g.row);
        draw_channel_band(c, e.count[k], at, top, bottom);
        channel_grid(e.count[k], c.data, c.channel, Layout::cells_left, w, top, bottom);
        channel_words(c.store.data(), word_lengths(c.name, c.store.first(e.count[k])), c.data,
                      c.channel, Layout::cells_left, w, words_y(at, k));
    }

    draw_bottom_lines(n, e, at);
}

std::string group_codes_text(short n) {
    std::string out = band_text(sequence_band(), n);
    for (const Compared &c : compared()) out += band_text(band_for(*c.code), n);
    Encoded e = encoded(n);
    for (size_t k = 0; k < std::size(group_bands); k++) {
        std::string line = padded(group_bands[k].name);
        for (short v : group_bands[k].store.first(static_cast<size_t>(e.count[k])))
            line += v == 1 ? '1' : '0';
        out += line + "\n";
    }
    return out;
}

std::vector<Costs> group_costs(short n) {
    std::vector<short> bits(secv, secv + n);
    std::vector<Costs> rows;
    for (const Code *c : group_screen_codes())
        if (c->kind != Kind::bits) rows.push_back(costs_of(*c, bits));
    return rows;
}

std::vector<const Code *> group_screen_codes() {
    std::vector<const Code *> list{&sequence_code()};
    for (const Compared &c : compared()) list.push_back(c.code);
    for (const GroupBand &g : group_bands) list.push_back(g.code);
    return list;
}
