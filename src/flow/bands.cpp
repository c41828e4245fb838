#include "flow/bands.h"

#include <algorithm>

#include "codes/stores.h"
#include "draw/graph.h"
#include "draw/layout.h"

namespace {

// A band of a record at row: graph draws the sequence's digits and grid, a level code's levels,
// an impulse code's impulses, in the cell's middle for a mid-cell code.
// Kept one function for the nine rows, not written out in each (the page is the smaller).
[[gnu::noinline]] Band band(const Code &c, short row) {
    return {&c,
            c.name,
            c.fill,
            c.store,
            c.per_bit,
            row,
            static_cast<short>(c.kind == Kind::bits),
            static_cast<short>(c.kind == Kind::impulse),
            static_cast<short>(c.mid_cell),
            c.paragraph};
}

Band band(const char *name, short row) {
    return band(*code_named(name), row);
}

} // namespace

// The sequence first, then the codes in the order the program always drew them, TB last.
const Band bands[9] = {band(sequence_code(), 1), band("NRZI", 2), band("FM", 3),
                       band("MFM", 4),           band("M2FM", 5), band("PE", 6),
                       band("DUO", 8),           band("BIP", 9),  band("TB", 7)};

const Band &sequence_band() {
    return bands[0];
}

namespace {

// The bands of the codes chosen, the sequence's first; empty for the nine.
std::vector<Band> &chosen() {
    static std::vector<Band> list;
    return list;
}

} // namespace

void choose_codes(std::span<const std::string> names) {
    chosen().clear();
    if (!names.empty()) chosen().push_back(band(sequence_code(), 1));
    for (const std::string &name : names)
        chosen().push_back(band(*code_named(name), static_cast<short>(chosen().size() + 1)));
    spread_bands(static_cast<short>(chosen().size()));
}

bool codes_chosen() {
    return !chosen().empty();
}

std::vector<const Band *> bands_drawn() {
    std::vector<const Band *> drawn;
    if (codes_chosen())
        for (const Band &b : chosen()) drawn.push_back(&b);
    else
        for (const Band &b : bands) drawn.push_back(&b);
    return drawn;
}

std::vector<const Band *> bands_from_top() {
    if (codes_chosen()) return bands_drawn();
    std::vector<const Band *> from_top;
    for (short row = 1; row <= 9; row++)
        for (const Band &b : bands)
            if (b.row == row) from_top.push_back(&b);
    return from_top;
}

std::vector<const Code *> first_screen_codes() {
    std::vector<const Code *> list;
    for (const Band *b : bands_from_top()) list.push_back(b->code);
    return list;
}

const Band &band_for(const Code &code) {
    for (const Band &b : bands)
        if (b.code == &code) return b;
    for (const Band &b : chosen())
        if (b.code == &code) return b;
    return bands[0];
}

const char *label(const Band &b) {
    return label(*b.code);
}

std::string padded(const char *label) {
    std::string line = label;
    line.resize(6, ' ');
    return line;
}

std::string sequence_bits(short n) {
    std::string bits;
    for (short i = 0; i < n; i++) bits += secv[i] == 1 ? '1' : '0';
    return bits;
}

short band_top(const Band &b) {
    return layout_of(1).top(b.row);
}
short band_bottom(const Band &b) {
    return layout_of(1).bottom(b.row);
}
