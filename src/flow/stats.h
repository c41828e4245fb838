// What each code costs and gains for the sequence shown (--stats): how many changes or impulses
// it draws, how close and how far apart they come, the longest stretch without one, and its mean.
#pragma once
#include <string>

#include "console/keys.h"
#include <vector>

#include "flow/bands.h"

// One code's row of the table: its label, where its changes or impulses stand, in data-bit
// cells from the band's start, how many data cells the band spans, and its mean: high as +1
// and low as -1 over the band, or its symbols' sum over their count.
struct Costs {
    const char *label;
    std::vector<double> at;
    short cells;
    double mean;
};

// The row of a band of the eight codes' table for the n bits in secv, its store filled.
Costs band_costs(const Band &b, short n);

// The table of the eight codes' screen, or the group codes' (group), for the n bits in secv,
// its stores filled: a header naming the
// columns in the program's language, then a line a code in the bands' order on the screen, its
// label first; columns apart by blanks, numbers with a decimal point. Each line ends in a
// newline.
std::string stats_text(short n, bool group = false);

// The table on the graphics screen in place of the bands, until the next key, which it takes
// and returns (the end of input too); the screen is then as it was before, shown again by the
// next wait for a key. n bits in secv, their stores filled.
pc::Key stats_on_screen(short n, bool group = false);
