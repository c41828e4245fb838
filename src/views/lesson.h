// What happened in one bit's cell of a code band, and why, in words for a student: the lesson
// that --step says a bit at a time. Taken from the codes' records and the bits alone: each
// code's entries come from its encode, its reason from its why.
#pragma once
#include <span>
#include <string>

#include "codes/code.h"
#include "flow/bands.h"

// Where the code's band changes in bit k's cell (the fixed words below) and why, by the code's
// rule, for the bits (k below their count).
// A level code: "la inceput", "la mijloc", "la inceput si la mijloc" or "nicio schimbare";
// an impulse code: "impuls in sus" or "impuls in jos", then " la inceput" or " la mijloc", or
// "niciun impuls" (in English "at the start", "in the middle", "at the start and in the
// middle", "no change"; "upward impulse", "downward impulse", "no impulse"). A code with no
// reason (its why null, or Text::count) has an empty why.
struct Said {
    std::string where, why;
};
Said said_of(const Code &code, std::span<const short> bits, short k);
// The code's label padded to 6 columns as --print pads it, the words, ": ", the reason (the
// words alone when it has none).
std::string lesson_line(const Code &code, std::span<const short> bits, short k);
// What bit k does, as --step says it: the line naming the bit ("Bitul 0: 0", counted from 0 as
// the dialogue counts them), then the lesson_line of each code of the list in its order (the
// sequence's own record, if it is among them, has none); each line ends in a newline.
std::string bit_lesson(std::span<const Code *const> codes, std::span<const short> bits, short k);
// The whole lesson of the bits (--step --print): every bit's, in order.
std::string lesson_text(std::span<const Code *const> codes, std::span<const short> bits);

// The same for the first screen's bands of the bits in secv, for the views that still take
// them (the bits of a cell are all its words and reasons need: those up to it and itself).
Said said_of(const Band &b, short k);
std::string lesson_line(const Band &b, short k);
// The codes of the first screen, from the top, for the bits in secv.
std::string bit_lesson(short k);
std::string lesson_text(short n);
