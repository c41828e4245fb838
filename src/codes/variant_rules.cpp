// The rules of the conventions (conventions.cpp): each the default rule of its code with the
// one thing its convention changes.
#include "codes/group_tables.h"
#include "codes/rules.h"

namespace {

std::vector<short> complement(std::span<const short> bits) {
    std::vector<short> out;
    out.reserve(bits.size());
    for (short b : bits) out.push_back(static_cast<short>(1 - b));
    return out;
}

} // namespace

// PE as IEEE 802.3 has it: a 1 is low then high, a 0 high then low: Thomas's PE of the bits
// complemented.
std::vector<short> pe_ieee_rule(std::span<const short> bits) {
    return pe_rule(complement(bits));
}

// NRZ-S: starts low and changes in the middle of every 0 bit: NRZ-M of the bits complemented.
std::vector<short> nrzi_space_rule(std::span<const short> bits) {
    return nrzi_rule(complement(bits));
}

// Dicode: at a change of value the impulse goes the way the bit goes, up from 0 to 1 and down
// from 1 to 0, as a read head's pulse follows the magnetisation.
std::vector<short> tb_dicode_rule(std::span<const short> bits) {
    std::vector<short> out(bits.size(), 0);
    for (size_t j = 1; j < bits.size(); ++j) out[j] = static_cast<short>(bits[j] - bits[j - 1]);
    return out;
}

// Duobinary over the precoded bits b_k = a_k XOR b_(k-1), b_(-1) = 0: two equal precoded
// neighbours, which only a 0 bit makes, give +1 for 1s and -1 for 0s; the first bit nothing.
std::vector<short> duo_precoded_rule(std::span<const short> bits) {
    std::vector<short> precoded;
    short before = 0;
    for (short a : bits) precoded.push_back(before = static_cast<short>(a ^ before));
    return duo_rule(precoded);
}

// RLL(2,7) by the other controllers' table, read as the IBM one is.
std::vector<short> rll27_wd_rule(std::span<const short> bits) {
    return rll27_by(bits, rll27_wd_words);
}
