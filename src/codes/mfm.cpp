// MFM and M2FM: level codes that take boundary changes out of the code below them. Taking out a
// change inverts every level after it, so each bit is copied while the count of changes taken
// out (elim) is even and inverted while it is odd.
#include <cmath>

#include "codes/codes.h"
#include "codes/level_inverse.h"
#include "codes/stores.h"

static bool odd(short elim) {
    return std::fmod(static_cast<double>(elim), 2.0) != 0.0;
}

// MFM: FM without the cell-boundary change wherever a bit pair is not 0 0. Step i settles bit
// i+1; the last step settles the half cell after the last bit from fm's unwritten zeros.
void MFM(short n) {
    short elim = 0;
    FM(n);
    mfm[0] = fm[0];
    mfm[1] = fm[1];
    for (short i = 0; i < n / 2; i++) {
        if ((secv[i] == 0 && secv[i + 1] == 1) || (secv[i] == 1 && secv[i + 1] == 0) ||
            (secv[i] == 1 && secv[i + 1] == 1))
            elim++;
        if (odd(elim)) {
            mfm[2 * i + 2] = inverse(fm[2 * i + 2]);
            mfm[2 * i + 3] = inverse(fm[2 * i + 3]);
        } else {
            mfm[2 * i + 2] = fm[2 * i + 2];
            mfm[2 * i + 3] = fm[2 * i + 3];
        }
    }
}

// M2FM: MFM without the change between two 0 bits where the first of the two began with a
// change of its own (ceas): in a run of 0 bits the clock comes at every other boundary. Bits 0
// and 1 are MFM's; step i settles bit i+2, reaching two entries past the half cell after the
// last bit. That half cell stands for no bit: it keeps the change between two 0 bits only
// where no 0 comes before them, as the program always drew it.
void M2FM(short n) {
    short elim = 0;
    short ceas = 0;
    MFM(n);
    m2fm[0] = mfm[0];
    m2fm[1] = mfm[1];
    m2fm[2] = mfm[2];
    m2fm[3] = mfm[3];
    // The first boundary, between bits 0 and 1, keeps MFM's change.
    ceas = secv[0] == 0 && secv[1] == 0;
    for (short i = 0; i < n / 2; i++) {
        short zeros = secv[i + 1] == 0 && secv[i + 2] == 0;
        short scos = i + 2 < n / 2 ? zeros && ceas : zeros && secv[i] == 0;
        if (scos) elim++;
        ceas = zeros && !scos;
        if (odd(elim)) {
            m2fm[2 * i + 4] = inverse(mfm[2 * i + 4]);
            m2fm[2 * i + 5] = inverse(mfm[2 * i + 5]);
        } else {
            m2fm[2 * i + 4] = mfm[2 * i + 4];
            m2fm[2 * i + 5] = mfm[2 * i + 5];
        }
    }
}
