// The row renderer: one band of the screen from one store.
#pragma once

// Largest x and y of the graphics screen the bands are drawn on, set once when it opens; the
// grid runs down to maxy.
extern short maxx, maxy;

// Draws the band from xi to xf, yi (top) to yf (bottom): the label, the digits and the grid
// when dot is 1, then a two-level waveform (tip 0) or impulses on the middle line (tip 1),
// these shifted right by dfz half cells.
void graph(const char *text, const short *sir, short n, short xi, short yi, short xf, short yf,
           short dot, short tip, short dfz);
// One cell of a two-level waveform: the stroke at the top (amp1 0) or the bottom (amp1 1),
// and for tip 1 or 2 the edge at its right end.
void tren(short x1, short y1, short x2, short y2, short amp1, short tip);
// One impulse from (x1 + dfz, y1), amp pixels up (down when negative).
void impuls(short x1, short y1, short amp, short dfz);
