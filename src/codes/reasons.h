// Each code's reason for what bit k's cell shows (Code::why), from the bits and the code's
// entries (its encode's output): chosen first by what the cell shows, so that it always fits
// those words, then by the bits that made it.
#pragma once
#include <span>

#include "codes/seen.h"
#include "texts/texts.h"

using Reason = Text(std::span<const short> bits, std::span<const short> entries, short k,
                    const Seen &seen);

Reason why_nrzi, why_fm, why_mfm, why_m2fm, why_pe, why_tb, why_duo, why_bip;
// The conventions' variants (conventions.cpp).
Reason why_pe_ieee, why_nrzi_space, why_tb_dicode, why_duo_precoded;
