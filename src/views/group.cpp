#include "views/group.h"

#include <algorithm>

#include "codes/group.h"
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

// "GCR 2, RLL27 1": the codes that padded the sequence and by how many bits.
std::string padding_said(short n, const Encoded &e) {
    std::string said;
    for (size_t k = 0; k < std::size(group_bands); k++) {
        short added = static_cast<short>(data_cells(group_bands[k], e.count[k]) - n);
        if (added == 0) continue;
        if (!said.empty()) said += ", ";
        said += std::string(group_bands[k].name) + " " + std::to_string(added);
    }
    return said;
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

    draw_title();
    draw_footer_note();

    // The bits and the level codes end on that line, clear of the half cell graph draws after
    // the last bit.
    const Band &s = sequence_band();
    pc::setviewport(0, 0, end, maxy, 1);
    draw_band(label(s), secv, n, s.row, end, s.dot, s.tip, s.dfz);
    pc::setviewport(0, 0, maxx, maxy, 1);
    padding_cells(secv + n, at.padding(), end, w, at.top(s.row), at.bottom(s.row));
    pc::setviewport(0, 0, end, maxy, 1);
    for (const Compared &c : compared()) {
        const Band &b = band_for(*c.code);
        fill_store(*b.code, static_cast<short>(2 * n));
        draw_band(label(b), b.store.data(), static_cast<short>(2 * n), c.row, end, 0, 0, 0);
    }
    pc::setviewport(0, 0, maxx, maxy, 1);

    for (size_t k = 0; k < std::size(group_bands); k++) {
        const GroupBand &g = group_bands[k];
        draw_channel_band(*g.code, e.count[k], at, at.top(g.row), at.bottom(g.row));
    }

    if (e.longest > n) {
        pc::settextjustify(1, 1);
        pc::outtextxy(at.centre_x(), at.middle(7),
                      text(Text::group_padding, {padding_said(n, e)}).c_str());
        pc::settextjustify(0, 1);
    }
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
