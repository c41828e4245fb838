// The screen of the group codes (--group): the title, the sequence, NRZI and MFM for
// comparison, then GCR, RLL(2,7) and RLL(1,7), each drawn from its channel bits over the data
// cells its code words stand for, the padding that completes the last word dotted past the
// sequence.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "draw/layout.h"
#include "texts/texts.h"
#include "views/stats.h"

// A group code's band: its record and its row; the rest taken from the record, for the views
// that still read them here.
struct GroupBand {
    const Code *code;         // the record
    const char *name;         // the label on the screen and in --print ("GCR", ...)
    short (*encode)(short n); // the record's fill as the program starts: the store from
                              // secv's n bits; how many channel bits (the screen calls
                              // code->fill, which a convention may have changed)
    std::span<short> store;   // the channel bits, 0 or 1
    short data, channel;      // its words are whole units of data bits to channel bits
    short row;                // 4 to 6 from the top of the screen
    Text paragraph;           // what --explain says of the code
};

extern const GroupBand group_bands[3];

// The data bits that a code's count channel bits stand for: the sequence and its padding.
short data_cells(const GroupBand &g, short count);

// The group screen of the n bits in secv, on the graphics screen just opened, its extents in
// maxx and maxy and its viewport the whole screen; it fills the stores it draws from. The data
// cells are laid out over the longest padded data of the three codes, 600 / cells pixels wide
// each, truncated, the SECV. band showing the padding's 0 bits past the sequence.
// Its code bands are drawn whole whatever shown asks for: it is never stepped through.
void draw_group_screen(short n, short shown = 0);
// Where everything stands on it: its cells span the longest padded data of the three codes.
Layout group_layout(short n);

// Its bands as text, its stores filled: SECV., NRZI and MFM as --print writes them, then each
// group code's channel bits, its padding's included.
std::string group_codes_text(short n);
// The rows of its --stats table for the n bits in secv: NRZI and MFM as on the eight codes'
// screen, and each group code's changes at the middle of its channel 1s, in data cells over
// its padded data (costs_of each code of group_screen_codes()).
std::vector<Costs> group_costs(short n);

// The codes it draws, from the top down: the sequence's record, NRZI, MFM, GCR, RLL27, RLL17.
std::vector<const Code *> group_screen_codes();
