// Exploring a drawn sequence (--explore): a cursor on the bits of the SECV. band, keys that
// change them, and the whole screen drawn again after every change.
#pragma once
#include "views/screens.h"

// Explores the n bits in secv on the open graphics screen, drawn as screen draws them, until
// Esc, Enter, Q or the end of input; a change that breaks a rule of the sequence is refused
// with the beep. The sequence left in secv, n bits long, is then drawn again alone, without the
// cursor and the help line, and kept as the screen the run ends on.
// With stats, the table of --stats is written for the sequence shown at the start and after every
// change of its bits, where the text screen is not hidden; T shows it on the screen.
void explore(short &n, const BandScreen &screen, bool stats = false);
