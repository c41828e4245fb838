// What happened in one bit's cell of a code band, and why, in words for a student: the lesson
// that --step says a bit at a time.
#pragma once
#include <string>

#include "flow/bands.h"

// Where the band changes in bit k's cell (the fixed words below) and why, by the code's rule.
// Read from the band's store, filled from the sequence in secv (draw_screen fills them).
// A level code: "la inceput", "la mijloc", "la inceput si la mijloc" or "nicio schimbare";
// an impulse code: "impuls in sus" or "impuls in jos", then " la inceput" or " la mijloc", or
// "niciun impuls" (in English "at the start", "in the middle", "at the start and in the
// middle", "no change"; "upward impulse", "downward impulse", "no impulse").
struct Said {
    std::string where, why;
};
Said said_of(const Band &b, short k);
// The band's label padded to 6 columns as --print pads it, the words, ": ", the reason.
std::string lesson_line(const Band &b, short k);

// What bit k does, as --step says it: the line naming the bit ("Bitul 1: 0", counted from 1),
// then the lesson_line of each code in the screen's order; each line ends in a newline.
std::string bit_lesson(short k);
// The whole lesson of the n bits in secv (--step --print): every bit's, in order.
std::string lesson_text(short n);
