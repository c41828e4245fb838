// Each code's one rule over a bit vector of any length: the bits (0 and 1) in, its entries out
// (Code::encode). The same as the store's encoder gives for a sequence the store can hold; the
// spectra and every view past the first screen take them.
#pragma once
#include <span>
#include <vector>

using Rule = std::vector<short>(std::span<const short> bits);

// Two levels a bit, 0 low and 1 high, entry 2i the first half of bit i's cell.
Rule nrzi_rule, fm_rule, mfm_rule, m2fm_rule, pe_rule;
// One symbol a bit, -1, 0 or +1: TB's and DUO's at the boundary before the bit, BIP's in it.
Rule tb_rule, duo_rule, bip_rule;
// The channel bits, 0 or 1, of the bits padded with 0 bits until the last word is whole.
Rule gcr_rule, rll27_rule, rll17_rule;
// The conventions' variants of PE, NRZI, TB, DUO and RLL27 (variant_rules.cpp).
Rule pe_ieee_rule, nrzi_space_rule, tb_dicode_rule, duo_precoded_rule, rll27_wd_rule;
// RLL(2,7) by either of its tables.
struct Rll27Word;
std::vector<short> rll27_by(std::span<const short> bits, std::span<const Rll27Word> table);
// The bits themselves: the sequence's own record.
Rule bits_rule;
