// What each code costs and gains for the sequence shown (--stats): how many changes or impulses
// it draws, how close and how far apart they come, the longest stretch without one, and its mean.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "picture/primitive.h"

// One code's row of the table: its label, where its changes or impulses stand, in data-bit
// cells from the band's start, how many data cells the band spans, and its mean: high as +1
// and low as -1 over the band, or its symbols' sum over their count; and the least and the
// most of its running digital sum, taken after each half cell, symbol or channel bit (the
// starting 0 not counted).
struct Costs {
    const char *label;
    std::vector<double> at;
    short cells;
    double mean;
    int rds_min = 0, rds_max = 0;
};

// The row of a code for the bits, from its entries (its encode): a level code's changes
// between neighbouring half cells, on the half-cell boundary; an impulse at its cell's start,
// or in its middle for a mid-cell code (BIP); a channel code's changes at the middle of its
// channel 1s, in data cells over its padded data, its mean over the channel cells' halves, the
// level starting low. The running sum adds a level code's half cells as -1 and +1, an impulse
// code's symbols, and a channel code's level after each channel bit's change (where it has
// one) as -1 and +1. The sequence's own record has no row: cells 0.
Costs costs_of(const Code &code, std::span<const short> bits);

// The table of a list of codes for the bits: a header naming the columns in the program's
// language, then a line a code of the list in its order (the sequence's own record skipped),
// its label first; columns apart by blanks, numbers with a decimal point. Each line ends in a
// newline.
std::string stats_text(std::span<const Code *const> codes, std::span<const short> bits);

// A table as text: its rows of cells, each cell but the last padded to its column's widest
// and one blank after it; each line ends in a newline.
std::string table_text(const std::vector<std::vector<std::string>> &rows);

// The table of --stats on the graphics screen in place of the bands (T shows it until the next
// key), and the screen as it was before when it goes.
class StatsOnScreen {
  public:
    // Draws the table of the codes for the bits, keeping what was drawn before.
    void show(std::span<const Code *const> codes, std::span<const short> bits);
    // Draws again what was drawn before the table.
    void hide();
    bool shown() const { return on; }

  private:
    std::vector<pc::Primitive> before;
    bool on = false;
};
