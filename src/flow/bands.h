// The nine bands of the screen, in the order they are drawn: what every view of the codes walks
// (the drawing, --print, --explain, clearing the stores, exploring the bits, the page).
#pragma once
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "draw/layout.h"
#include "texts/texts.h"

// A band: its code's record and its row; the rest taken from the record, for the views that
// still read them here.
struct Band {
    const Code *code;         // the record
    const char *name;         // the code's name ("NRZI", ...), "SECV." for the sequence itself
    short (*encode)(short n); // the record's fill as the program starts: the store from secv,
                              // given the store's count; none for secv (the screen calls
                              // code->fill, which a convention may have changed)
    std::span<short> store;   // what the band draws
    short per_bit;            // entries per bit: 2 for a level code, 1 for bits and impulses
    short row;                // 1 to 9 from the top of the screen
    short dot, tip, dfz;      // how graph draws it: digits and grid, impulses, impulses mid-cell
    Text paragraph;           // what --explain says of the code; Text::count for the sequence
};

// The sequence first, TB last although its band lies between PE and DUO.
extern const Band bands[9];
// The first of them, the bits themselves.
const Band &sequence_band();
// The first screen shows the codes named (--codes, each a record's name), in their order
// under the sequence, its bands spread over the screen; no names give back its nine bands.
void choose_codes(std::span<const std::string> names);
// Whether the first screen shows codes chosen.
bool codes_chosen();
// Its bands in the order they are drawn: the nine's, TB last, or those chosen, from the top.
std::vector<const Band *> bands_drawn();
// All of them from the top of the screen down: SECV., NRZI, ... PE, TB, DUO, BIP, or the
// sequence and the codes chosen.
std::vector<const Band *> bands_from_top();
// Their codes so, the sequence's first: the list of the first screen.
std::vector<const Code *> first_screen_codes();
// The first screen's band of a code (of the nine, else of those chosen); the sequence's for a
// code it does not draw.
const Band &band_for(const Code &code);

// The band's label on the screen and in --print: the code's name, or the sequence's in the
// program's language.
const char *label(const Band &b);
// A label padded to the six columns that --print and the lessons give it before a band's text.
std::string padded(const char *label);
// The first n bits of secv as 0 and 1.
std::string sequence_bits(short n);
// Whether it draws impulses (+, - and 0) rather than two levels.
inline bool impulses(const Band &b) {
    return b.tip == 1;
}
inline bool impulses(const Code &c) {
    return c.kind == Kind::impulse;
}

// Where a band lies on the screen whose largest y is maxy: its top and bottom line, and the
// left end of its cells, which run to the screen's right edge.
constexpr short cells_left = Layout::cells_left;
short band_top(const Band &b);
short band_bottom(const Band &b);
