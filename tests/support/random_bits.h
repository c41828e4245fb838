// What the random generation must give for a seed, worked out from the generator alone: each
// draw r is the bit r >= 16384, and a draw that would be the fourth equal bit in a row is
// dropped for the next one.
#pragma once
#include <vector>

#include "console/clock.h"

inline std::vector<short> expected_bits(unsigned short seed) {
    pc::srand(seed);
    std::vector<short> bits;
    while (bits.size() < 20) {
        short bit = pc::rand() >= 16384 ? 1 : 0;
        size_t i = bits.size();
        if (i >= 3 && bits[i - 1] == bit && bits[i - 2] == bit && bits[i - 3] == bit) continue;
        bits.push_back(bit);
    }
    return bits;
}
