// The read screen's blocks: where a code's band, its read signal and its bits read back stand,
// and each drawn from the code's reading.
#pragma once
#include <algorithm>
#include <span>

#include "codes/code.h"
#include "codes/read.h"
#include "draw/layout.h"
#include "flow/program.h"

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
    static short rounded(double v) {
        const double half = v < 0 ? -0.5 : 0.5; // v - 0.5 is v + -0.5, to the last bit
        return static_cast<short>(v + half);
    }
};

// The code's band as its screen draws it, in block k, the stores filled from secv.
void draw_code_band(const Code &code, short n, const ReadLayout &at, short k);

// Code k's read signal, its windows as ticks on its baseline, its peaks marked (those that
// strayed, and each written change no peak stands for, in light red), the changes its faults
// dropped as light red crosses on the baseline, the change chosen (none for a null) in yellow,
// and under it the n bits read back, each wrong one framed in light red.
void draw_reading(const Reading &r, std::span<const Change> dropped, const Change *chosen, short n,
                  const ReadLayout &at, short k);
