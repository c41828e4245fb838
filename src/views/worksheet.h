// The worksheet (--worksheet): the screen of the sequence with its code bands left empty, and
// what a student needs to draw them on paper.
#pragma once

// On the screen of the n bits in secv just drawn with its code bands empty: a faint dotted
// guide at the high and the low level of each level band and on the zero axis of each impulse
// band, across the sequence's cells; the line for the name and the date under the title; and
// the sentence that says what to draw under the bands.
void draw_worksheet(short n);
