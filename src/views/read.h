// Reading back (--read): for each code of the screen that a head can read back (its level
// codes, and with --group its group codes), its band, under it its read signal with the
// detector's windows and the peaks it finds, and under that the bits it gives back; a footer
// with PW50, the noise, and each code's worst margin and errors. Keys change PW50 and the
// noise, draw new bits, and drop or move one written change, to show how a fault spreads.
#pragma once
#include <string>
#include <vector>

#include "codes/read.h"
#include "flow/run.h"
#include "views/screens.h"

// The codes of the screen that are read back, from the top down.
std::vector<const Code *> read_codes(const BandScreen &screen);
// Each of them read back for the n bits in secv as the run asks (its PW50, noise, seed and
// dropped change).
std::vector<Reading> readings_asked(short n, const BandScreen &screen, const Run &run);
// What --read --print writes of them: each code's peaks, then the table of its reading.
std::string reading_text(short n, const BandScreen &screen, const Run &run);
// What --read --stats writes: the screen's codes' figures of merit.
std::string merit_text(const BandScreen &screen);
// The read screen of the n bits in secv until Esc; n as the keys left it.
void read_view(short &n, const BandScreen &screen, const Run &run);
