// NRZI, FM and PE: two levels per bit, entry 2i the first half of bit i's cell, 2i+1 the second.
// n is the number of half cells; the bits handled are those below n/2.
#include "codes/codes.h"
#include "codes/level_inverse.h"
#include "codes/stores.h"

// NRZI: starts low and changes in the middle of every 1 bit, never at a cell boundary.
void NRZI(short n) {
    short val = 0;
    for (short i = 0; i < n / 2; i++) {
        // Only a 1 followed by a real bit (or the trailing 0) counts as a 1.
        if ((secv[i] == 1 && secv[i + 1] == 0) || (secv[i] == 1 && secv[i + 1] == 1)) {
            nrzi[2 * i] = val;
            val = inverse(val);
            nrzi[2 * i + 1] = val;
        } else {
            nrzi[2 * i + 1] = val;
            nrzi[2 * i] = val;
        }
    }
}

// FM: changes at the start of every cell and in the middle of a 1 bit; the first cell starts low.
void FM(short n) {
    short val = 1;
    for (short i = 0; i < n / 2; i++) {
        if (secv[i] == 1) {
            val = inverse(val);
            fm[2 * i] = val;
            val = inverse(val);
            fm[2 * i + 1] = val;
        } else {
            val = inverse(val);
            fm[2 * i + 1] = val;
            fm[2 * i] = val;
        }
    }
}

static bool is_bit(short v) {
    return v == 0 || v == 1;
}

// PE: a 1 is high then low, a 0 low then high. Each bit also writes the next bit's first half,
// so the last bit writes the trailing 0 after itself. A pair holding anything but bits writes
// nothing.
void PE(short n) {
    for (short i = 0; i < n / 2; i++) {
        if (is_bit(secv[i]) && is_bit(secv[i + 1])) {
            pe[2 * i] = secv[i];
            pe[2 * i + 1] = inverse(secv[i]);
            pe[2 * i + 2] = secv[i + 1];
        }
    }
}
