// The marks a screen of bands may carry over its drawing, each in its own colour and white
// again after it: a box inside a cell, clear of the grid and of the band's own levels; a frame
// round a cell, clear of its levels; a line under a band's label.
#pragma once
#include "draw/layout.h"

// Yellow, the cursor's: dark yellow in the light theme.
constexpr short mark_colour = 14;
// Light red, at least 3:1 on black and on white.
constexpr short wrong_colour = 12;

// A box inside bit i's cell of the band at row.
void box_cell(const Layout &at, short row, short i);
// A frame round bit i's cell of the band at row.
void frame_cell(const Layout &at, short row, short i);
// Two lines under the label of the band at row, clear of the cells on its right; or of a band
// from top to bottom.
void underline_label(const Layout &at, short row);
void underline_label(short top, short bottom);
// A rectangle in colour.
void rectangle(short colour, short left, short top, short right, short bottom);
