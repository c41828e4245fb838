// Stepping through a drawn sequence (--step): the code bands drawn a bit at a time, from the
// first bit to the last, what each code does in the bit shown said under the bands.
#pragma once

// Steps through the n bits in secv on the open graphics screen, from the first, until Esc, Q
// or the end of input; every step's screen is kept with its lesson (bit_lesson). The whole
// screen is then drawn again, without the marks, and kept as the screen the run ends on.
void step(short n);
