// The program: the menu, the sequence, the graphics screen with its nine bands, the last key.
#pragma once

// The title and the nine bands of the n bits in secv, on the graphics screen just opened,
// its extents in maxx and maxy and its viewport the whole screen.
void draw_screen(short n);

// Runs the program once; 0 when it ran to its end, 1 when the input ended before the
// sequence was complete.
int program();
