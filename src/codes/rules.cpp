// Each rule walks the bits once, carrying what the store's encoder carries from bit to bit: a
// level, a polarity, or the parity of the changes taken out; a group code reads a word at a
// time from the table its store encoder reads (group_tables.h).
#include "codes/rules.h"

#include <cstring>

#include "codes/group_tables.h"

namespace {

short flipped(short level) {
    return static_cast<short>(1 - level);
}

// Data bit i, 0 past the bits: the padding that makes a group code's last word whole.
short bit(std::span<const short> bits, size_t i) {
    return i < bits.size() ? bits[i] : 0;
}

// A word's channel bits (a string of 0 and 1) after out's.
void put(std::vector<short> &out, const char *word) {
    for (const char *c = word; *c; c++) out.push_back(static_cast<short>(*c - '0'));
}

// Whether the data from i on starts with the bits of word, the padding read as 0.
bool starts_with(std::span<const short> bits, size_t i, const char *word) {
    for (size_t k = 0; word[k]; k++)
        if (bit(bits, i + k) != word[k] - '0') return false;
    return true;
}

} // namespace

std::vector<short> bits_rule(std::span<const short> bits) {
    return {bits.begin(), bits.end()};
}

// The level rules write their two entries a bit in place, in one pass over the bits, and every
// rule changes its level or polarity by arithmetic on the bit rather than by a branch on it: the
// spectra run them on hundreds of thousands of random bits, where a branch would be guessed
// wrong half the time.

// NRZI: starts low and changes in the middle of every 1 bit.
std::vector<short> nrzi_rule(std::span<const short> bits) {
    std::vector<short> out(2 * bits.size());
    short val = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        out[2 * i] = val;
        val ^= bits[i] == 1;
        out[2 * i + 1] = val;
    }
    return out;
}

// FM: changes at the start of every cell and in the middle of a 1 bit; the first cell starts low.
std::vector<short> fm_rule(std::span<const short> bits) {
    std::vector<short> out(2 * bits.size());
    short val = 1;
    for (size_t i = 0; i < bits.size(); ++i) {
        val ^= 1;
        out[2 * i] = val;
        val ^= bits[i] == 1;
        out[2 * i + 1] = val;
    }
    return out;
}

// MFM: FM without the cell-boundary change wherever the bits on its two sides are not both 0;
// each change taken out inverts every level after it (odd: their count so far is odd).
std::vector<short> mfm_rule(std::span<const short> bits) {
    std::vector<short> out(2 * bits.size());
    short val = 1, odd = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (i > 0) odd ^= (bits[i - 1] == 1) | (bits[i] == 1);
        val ^= 1;
        out[2 * i] = val ^ odd;
        val ^= bits[i] == 1;
        out[2 * i + 1] = val ^ odd;
    }
    return out;
}

// M2FM: MFM without the boundary change between two 0 bits where the first of the two began
// with a change: in a run of 0 bits the clock comes at every other boundary. Its own changes
// taken out (odd2) invert MFM's levels after them.
std::vector<short> m2fm_rule(std::span<const short> bits) {
    std::vector<short> out(2 * bits.size());
    short val = 1, odd = 0, odd2 = 0;
    bool clock = bits.size() > 1 && bits[0] == 0 && bits[1] == 0; // at the start of bit i-1
    for (size_t i = 0; i < bits.size(); ++i) {
        if (i > 0) odd ^= (bits[i - 1] == 1) | (bits[i] == 1);
        if (i > 1) {
            bool zeros = (bits[i - 1] == 0) & (bits[i] == 0), out_here = zeros & clock;
            odd2 ^= out_here;
            clock = zeros & !out_here;
        }
        val ^= 1;
        out[2 * i] = val ^ odd ^ odd2;
        val ^= bits[i] == 1;
        out[2 * i + 1] = val ^ odd ^ odd2;
    }
    return out;
}

// PE: a 1 is high then low, a 0 low then high.
std::vector<short> pe_rule(std::span<const short> bits) {
    std::vector<short> out(2 * bits.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        out[2 * i] = bits[i];
        out[2 * i + 1] = flipped(bits[i]);
    }
    return out;
}

// TB: an impulse at every change of value, alternating in polarity, the first one upward; entry
// j is the boundary before bit j, so the first entry is always 0.
std::vector<short> tb_rule(std::span<const short> bits) {
    std::vector<short> out(bits.size(), 0);
    short val = -1;
    for (size_t j = 1; j < bits.size(); ++j) {
        const short change = bits[j] != bits[j - 1];
        val = static_cast<short>(val * (1 - 2 * change));
        out[j] = static_cast<short>(change * val);
    }
    return out;
}

// DUO: two equal neighbours give +1 for 1 bits and -1 for 0 bits, unequal ones nothing.
std::vector<short> duo_rule(std::span<const short> bits) {
    std::vector<short> out(bits.size(), 0);
    for (size_t j = 1; j < bits.size(); ++j)
        out[j] = static_cast<short>((bits[j] == bits[j - 1]) * (2 * (bits[j] == 1) - 1));
    return out;
}

// BIP: alternate mark inversion, the first 1 upward; a 0 gives nothing.
std::vector<short> bip_rule(std::span<const short> bits) {
    std::vector<short> out(bits.size(), 0);
    short val = -1;
    for (size_t j = 0; j < bits.size(); ++j) {
        const short one = bits[j] == 1;
        val = static_cast<short>(val * (1 - 2 * one));
        out[j] = static_cast<short>(one * val);
    }
    return out;
}

// GCR: four data bits, the first the most significant, to the table's five channel bits.
std::vector<short> gcr_rule(std::span<const short> bits) {
    std::vector<short> out;
    for (size_t i = 0; i < bits.size(); i += 4) {
        int value = 0;
        for (size_t k = 0; k < 4; k++) value = value * 2 + bit(bits, i + k);
        put(out, gcr_words[value]);
    }
    return out;
}

// RLL(2,7): exactly one of the prefix-free data words starts the data at each place.
std::vector<short> rll27_by(std::span<const short> bits, std::span<const Rll27Word> table) {
    std::vector<short> out;
    for (size_t i = 0; i < bits.size();)
        for (const Rll27Word &w : table)
            if (starts_with(bits, i, w.data)) {
                put(out, w.channel);
                i += std::strlen(w.data);
                break;
            }
    return out;
}

std::vector<short> rll27_rule(std::span<const short> bits) {
    return rll27_by(bits, rll27_words);
}

// RLL(1,7): pairs of data bits, four of the form x00y together, over the bits made even.
std::vector<short> rll17_rule(std::span<const short> bits) {
    std::vector<short> out;
    const size_t whole = bits.size() + bits.size() % 2;
    for (size_t i = 0; i < whole;) {
        short x = bit(bits, i), y = bit(bits, i + 3);
        if (i + 4 <= whole && bit(bits, i + 1) == 0 && bit(bits, i + 2) == 0) {
            put(out, rll17_fours[x * 2 + y]);
            i += 4;
        } else {
            put(out, rll17_pairs[x * 2 + bit(bits, i + 1)]);
            i += 2;
        }
    }
    return out;
}
