// What each code costs and gains for the sequence shown (--stats): how many changes or impulses
// it draws, how close and how far apart they come, the longest stretch without one, and its mean.
#pragma once
#include <string>

// The table for the n bits in secv, its stores filled: a header naming the columns in the
// program's language, then a line a code in the bands' order on the screen, its label first;
// columns apart by blanks, numbers with a decimal point. Each line ends in a newline.
std::string stats_text(short n);

// The table on the graphics screen in place of the bands, until the next key, which it takes;
// the screen is then as it was before. n bits in secv, their stores filled.
void stats_on_screen(short n);
