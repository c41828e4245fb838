// TB, DUO and BIP: one symbol (-1, 0 or +1) per bit position; n is the number of bits.
// tb and duo entry j stands for the boundary between bits j-1 and j, bip entry j for bit j.
#include "codes/codes.h"
#include "codes/stores.h"

// TB: an impulse at every change of value, alternating in polarity, the first one upward.
void TB(short n) {
    short val = -1;
    for (short i = 0; i < n; i++) {
        if ((secv[i] == 0 && secv[i + 1] == 1) || (secv[i] == 1 && secv[i + 1] == 0)) {
            val = -val;
            tb[i + 1] = val;
        }
    }
}

// DUO: two equal neighbours give their sum less one; unequal ones give nothing.
void DUO(short n) {
    for (short i = 0; i < n; i++) {
        if (secv[i] == secv[i + 1] && secv[i] == 0) duo[i + 1] = -1;
        if (secv[i] == secv[i + 1] && secv[i] == 1) duo[i + 1] = +1;
    }
}

// BIP: alternate mark inversion, the first 1 upward; a 0 gives nothing and keeps the polarity.
void BIP(short n) {
    short val = -1;
    for (short i = 0; i < n; i++) {
        if (secv[i] == 1) {
            val = -val;
            bip[i] = val;
        }
    }
}
