// One record a code: everything the program knows of a line code past the first screen's
// stores. Every view walks these records, so that a new code is its record, its catalogue
// entry and its test.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "codes/seen.h"
#include "texts/texts.h"

enum class Kind {
    bits,    // the sequence itself (SECV.): one bit a cell
    level,   // two levels, two half cells a bit: 0 low, 1 high
    impulse, // one symbol a bit: -1, 0 or +1
    channel  // a group code's channel bits, 0 or 1, recorded as NRZI over its padded data
};

struct Code {
    const char *name; // "NRZI": the label on the screen and in --print, the name --explain and
                      // the exercises take
    Text label;       // the label in the program's language where it has one (the sequence's
                      // "SECV."), else Text::count and the label is the name
    Kind kind;
    short per_bit;       // entries a bit: 2 for a level code, 1 for bits and impulses; 0 for a
                         // channel code, whose words are data bits to channel bits:
    short data, channel; // 4 and 5 for GCR; 0 for the others
    bool mid_cell;       // an impulse code whose impulses stand in the middle of the cell (BIP)
    // The one rule every view past the first screen uses: the bits (0 and 1) of any length in,
    // the code's entries out, per_bit a bit (a channel code: its channel bits, padding
    // included); the same as the store's encoder gives for a sequence it can hold.
    std::vector<short> (*encode)(std::span<const short> bits);
    // The first screen's store encoder and its store, which draw that screen as it always was;
    // null and empty for a code no store holds (the sequence's store is secv, which no encoder
    // fills). A level or impulse code's takes the store's count (per_bit times the bits), a
    // channel code's the bits, and returns the count it wrote.
    short (*fill)(short count);
    std::span<short> store;
    // Why bit k's cell shows what it shows, by the code's rule: chosen first by what the cell
    // shows (seen), so that it always fits those words, then by the bits; Text::count for none.
    Text (*why)(std::span<const short> bits, std::span<const short> entries, short k,
                const Seen &seen);
    // The two-sided power spectral density theory gives at f T = f; null where it gives none.
    double (*theory)(double f);
    Text paragraph; // what --explain says of it; Text::count for none (the sequence)
    bool nameable;  // a question of the exercises may be on it (decode, encode and name)
    // Its place in the order the exercises draw a question's code from: the first screen's
    // drawing order, TB last (NRZI 0, FM, MFM, M2FM, PE, DUO, BIP, TB 7), so that a seed asks
    // what it always asked; -1 for a nameable code drawn after those, in the order of codes().
    short quiz_place = -1;
    // Its bits are carried by where its level changes alone, not by the level: the band
    // inverted, starting high, records the same bits (NRZI, FM, MFM, M2FM, the channel codes).
    bool changes_only = false;
    // What in its band tells it from every other code, ending in its name, as a wrong name's
    // reason; Text::count for none.
    Text mark = Text::count;
};

// Every code, in the order --explain and --help list them: the first screen's from the top
// (NRZI, FM, MFM, M2FM, PE, TB, DUO, BIP), then the group codes (GCR, RLL27, RLL17). The
// sequence's record is not among them.
std::span<const Code *const> codes();
// The sequence's own record (SECV.), the first band of every screen.
const Code &sequence_code();
// The code of that name, in any case ("mfm"); the sequence's for "SECV."; null for none.
const Code *code_named(std::string_view name);
// One more code, from its record alone (copied): it joins codes() at its end (a test registers
// one this way); a span codes() gave before it is then no longer to be read.
void add_code(const Code &code);

// The program's own record of that name, exactly as written, for a convention to change in
// place (conventions.cpp), so that every view reading codes() follows it; null for none.
Code *record_to_vary(std::string_view name);

// Its label in the program's language.
const char *label(const Code &code);
// Whether it has a spectrum to estimate: a level or impulse code.
bool has_spectrum(const Code &code);
// The cell of bit k of the code's entries (from encode) as the lesson words it; nothing
// (Seen{}) for the sequence and a channel code, whose cells the lesson does not word.
Seen seen_in(const Code &code, std::span<const short> entries, short k);
