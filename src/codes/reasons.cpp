/*
 * Picks the text that explains one bit's cell, first from the level changes or impulse the cell
 * shows, then, where that leaves two causes open, from the bit's position, its value or neighbour,
 * or the entries before it. The functions keep no state between calls and rely on the cell, bits
 * and entries belonging to the same sequence and code.
 */
#include "codes/reasons.h"

namespace {

// Whether an impulse came before bit k's cell: the next one is of the opposite sign.
bool impulse_before(std::span<const short> entries, short k) {
    // Entry k is left out, as it is the impulse being explained; for k = 0 the answer is false.
    for (short j = 0; j < k; j++)
        if (entries[j] != 0) return true;
    return false;
}

} // namespace

Text why_nrzi(std::span<const short>, std::span<const short>, short, const Seen &f) {
    return f.middle ? Text::why_nrzi_one : Text::why_nrzi_zero;
}

Text why_fm(std::span<const short>, std::span<const short>, short, const Seen &f) {
    // FM changes at the start of every cell but the first, so no start change means bit 0.
    if (!f.start) return f.middle ? Text::why_fm_first_one : Text::why_fm_first_zero;
    return f.middle ? Text::why_fm_one : Text::why_fm_zero;
}

Text why_mfm(std::span<const short>, std::span<const short>, short k, const Seen &f) {
    // MFM has a start change only between two 0 bits, so this settles both bits without reading
    // them.
    if (f.start) return Text::why_mfm_zero_after_zero;
    if (f.middle) return Text::why_mfm_one;
    return k == 0 ? Text::why_mfm_first_zero : Text::why_mfm_zero_after_one;
}

// M2FM keeps MFM's clock between two 0 bits only where no 0 comes before the two.
Text why_m2fm(std::span<const short> bits, std::span<const short>, short k, const Seen &f) {
    if (f.start) return Text::why_m2fm_clock;
    if (f.middle) return Text::why_mfm_one;
    // Must come before the next line, which reads bits[k - 1]. For bits 000, bit 1 has the clock
    // and bit 2 reaches why_m2fm_no_clock.
    if (k == 0) return Text::why_mfm_first_zero;
    return bits[k - 1] == 1 ? Text::why_mfm_zero_after_one : Text::why_m2fm_no_clock;
}

Text why_pe(std::span<const short> bits, std::span<const short>, short k, const Seen &f) {
    bool one = bits[k] == 1;
    // A start change comes only when the bit repeats the one before, as the level must return
    // first.
    if (f.start) return one ? Text::why_pe_one_again : Text::why_pe_zero_again;
    return one ? Text::why_pe_one : Text::why_pe_zero;
}

Text why_tb(std::span<const short>, std::span<const short> entries, short k, const Seen &f) {
    if (f.impulse == 0) return k == 0 ? Text::why_first_bit : Text::why_tb_same;
    // For bits 0110 the entries are 0, +1, 0, -1: bit 1 gets why_tb_first, bit 3 why_tb_next.
    return impulse_before(entries, k) ? Text::why_tb_next : Text::why_tb_first;
}

Text why_duo(std::span<const short>, std::span<const short>, short k, const Seen &f) {
    if (f.impulse > 0) return Text::why_duo_ones;
    if (f.impulse < 0) return Text::why_duo_zeros;
    return k == 0 ? Text::why_first_bit : Text::why_duo_differ;
}

Text why_bip(std::span<const short>, std::span<const short> entries, short k, const Seen &f) {
    // No case for k = 0 is needed, since a 1 there already gives an impulse.
    if (f.impulse == 0) return Text::why_bip_zero;
    return impulse_before(entries, k) ? Text::why_bip_next : Text::why_bip_first;
}

// The conventions' reasons: the same choice by what the cell shows, in the variant's words.

Text why_pe_ieee(std::span<const short> bits, std::span<const short>, short k, const Seen &f) {
    bool one = bits[k] == 1;
    if (f.start) return one ? Text::why_pe_ieee_one_again : Text::why_pe_ieee_zero_again;
    return one ? Text::why_pe_ieee_one : Text::why_pe_ieee_zero;
}

Text why_nrzi_space(std::span<const short>, std::span<const short>, short, const Seen &f) {
    return f.middle ? Text::why_nrzi_space_zero : Text::why_nrzi_space_one;
}

Text why_tb_dicode(std::span<const short>, std::span<const short>, short k, const Seen &f) {
    // The sign alone tells which way the bit went, so earlier entries are not searched.
    if (f.impulse > 0) return Text::why_tb_dicode_up;
    if (f.impulse < 0) return Text::why_tb_dicode_down;
    return k == 0 ? Text::why_first_bit : Text::why_tb_same;
}

Text why_duo_precoded(std::span<const short>, std::span<const short>, short k, const Seen &f) {
    if (f.impulse > 0) return Text::why_duo_precoded_ones;
    if (f.impulse < 0) return Text::why_duo_precoded_zeros;
    // Past the first bit, no impulse means the precoded value flipped, which only a 1 does: bits
    // 101 precode to 110, giving 0, +1, 0.
    return k == 0 ? Text::why_first_bit : Text::why_duo_precoded_one;
}
