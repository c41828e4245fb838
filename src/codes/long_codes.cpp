// Each rule walks the bits once, carrying what the store's encoder carries from bit to bit: a
// level, a polarity, or the parity of the changes taken out.
#include "codes/long_codes.h"

namespace {

// NRZI: starts low and changes in the middle of every 1 bit.
void nrzi_long(std::span<const short> bits, std::vector<short> &out) {
    out.clear();
    short val = 0;
    for (short b : bits) {
        out.push_back(val);
        if (b == 1) val = static_cast<short>(1 - val);
        out.push_back(val);
    }
}

// FM: changes at the start of every cell and in the middle of a 1 bit; the first cell starts low.
void fm_long(std::span<const short> bits, std::vector<short> &out) {
    out.clear();
    short val = 1;
    for (short b : bits) {
        val = static_cast<short>(1 - val);
        out.push_back(val);
        if (b == 1) val = static_cast<short>(1 - val);
        out.push_back(val);
    }
}

// MFM: FM without the cell-boundary change wherever the bits on its two sides are not both 0;
// each change taken out inverts every level after it.
void mfm_long(std::span<const short> bits, std::vector<short> &out) {
    fm_long(bits, out);
    short odd = 0;
    for (size_t i = 1; i < bits.size(); ++i) {
        if (bits[i - 1] == 1 || bits[i] == 1) odd ^= 1;
        out[2 * i] ^= odd;
        out[2 * i + 1] ^= odd;
    }
}

// M2FM: MFM without the boundary change between two 0 bits that follow another 0. As on the
// screen, where no four bits are equal, every such change is taken out: in a longer run of 0
// bits the level stays after the first boundary.
void m2fm_long(std::span<const short> bits, std::vector<short> &out) {
    mfm_long(bits, out);
    short odd = 0;
    for (size_t i = 2; i < bits.size(); ++i) {
        if (bits[i - 2] == 0 && bits[i - 1] == 0 && bits[i] == 0) odd ^= 1;
        out[2 * i] ^= odd;
        out[2 * i + 1] ^= odd;
    }
}

// PE: a 1 is high then low, a 0 low then high.
void pe_long(std::span<const short> bits, std::vector<short> &out) {
    out.clear();
    for (short b : bits) {
        out.push_back(b);
        out.push_back(static_cast<short>(1 - b));
    }
}

// TB: an impulse at every change of value, alternating in polarity, the first one upward; entry
// j is the boundary before bit j, so the first entry is always 0.
void tb_long(std::span<const short> bits, std::vector<short> &out) {
    out.assign(bits.size(), 0);
    short val = -1;
    for (size_t j = 1; j < bits.size(); ++j)
        if (bits[j] != bits[j - 1]) {
            val = static_cast<short>(-val);
            out[j] = val;
        }
}

// DUO: two equal neighbours give +1 for 1 bits and -1 for 0 bits, unequal ones nothing.
void duo_long(std::span<const short> bits, std::vector<short> &out) {
    out.assign(bits.size(), 0);
    for (size_t j = 1; j < bits.size(); ++j)
        if (bits[j] == bits[j - 1]) out[j] = bits[j] == 1 ? 1 : -1;
}

// BIP: alternate mark inversion, the first 1 upward; a 0 gives nothing.
void bip_long(std::span<const short> bits, std::vector<short> &out) {
    out.assign(bits.size(), 0);
    short val = -1;
    for (size_t j = 0; j < bits.size(); ++j)
        if (bits[j] == 1) {
            val = static_cast<short>(-val);
            out[j] = val;
        }
}

} // namespace

const LongCode long_codes[8] = {
    {"NRZI", 2, nrzi_long}, {"FM", 2, fm_long}, {"MFM", 2, mfm_long}, {"M2FM", 2, m2fm_long},
    {"PE", 2, pe_long},     {"TB", 1, tb_long}, {"DUO", 1, duo_long}, {"BIP", 1, bip_long},
};
