// The eight codes of a sequence of any length, by the same rules as the encoders that fill the
// stores (written for at most 20 bits): the spectra need hundreds of thousands of bits. The
// levels and symbols come out as the stores hold them, each code's first per_bit * n entries
// for n bits.
#pragma once
#include <span>
#include <vector>

struct LongCode {
    const char *name; // as the band's
    short per_bit;    // 2 levels (0 low, 1 high) a bit, or 1 symbol (-1, 0, +1)
    void (*encode)(std::span<const short> bits, std::vector<short> &out); // out is replaced
};

// In the order of the bands from the top of the screen: NRZI, FM, MFM, M2FM, PE, TB, DUO, BIP.
extern const LongCode long_codes[8];
