// Exploring a drawn sequence (--explore): a cursor on the bits of the SECV. band, keys that
// change them, and the whole screen drawn again after every change.
#pragma once

// Explores the n bits in secv on the open graphics screen until Esc, Enter, Q or the end of
// input; a change that breaks a rule of the sequence is refused with the beep. The sequence left
// in secv, n bits long, is then drawn again alone, without the cursor and the help line, and
// kept as the screen the run ends on.
void explore(short &n);

// Explore's cursor: a box in bit i's cell of the SECV. band of n bits, in yellow; the colour is
// white again after it.
void mark_bit(short n, short i);
