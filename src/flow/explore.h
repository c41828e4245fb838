// Exploring a drawn sequence (--explore): a cursor on the bits of the SECV. band, keys that
// change them, and the whole screen drawn again after every change.
#pragma once

// Whether a run explores its screen instead of ending on the first key.
extern bool explore_mode;

// Explores the n bits in secv on the open graphics screen until Esc, Enter, Q or the end of
// input; a change that breaks a rule of the sequence is refused with the beep. The sequence left
// in secv is then drawn again alone, without the cursor and the help line, and saved to the
// files asked for.
void explore(short n);
