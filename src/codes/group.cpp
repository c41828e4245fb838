// GCR, RLL(2,7) and RLL(1,7): each code word read from a table of the data bits it stands for.
// Past the n bits of the sequence the data reads 0: the padding that makes the last word whole.
#include "codes/group.h"

#include <cstring>

#include "codes/group_tables.h"
#include "codes/stores.h"

namespace {

// Data bit i of n, 0 past the sequence.
short bit(short i, short n) {
    return i < n ? secv[i] : 0;
}

// The channel bits of word (a string of 0 and 1) written into store from at; the next free place.
short put(short *store, short at, const char *word) {
    for (const char *c = word; *c; c++) store[at++] = static_cast<short>(*c - '0');
    return at;
}

// Whether the data from i on starts with the bits of word, the padding read as 0.
bool starts_with(short i, short n, const char *word) {
    for (short k = 0; word[k]; k++)
        if (bit(static_cast<short>(i + k), n) != word[k] - '0') return false;
    return true;
}

} // namespace

// The 9-track tape's 6250 bpi table: no word has two 0s at either end or three inside, so that
// the recording never goes three channel cells without a change.
short GCR(short n) {
    short at = 0;
    for (short i = 0; i < n; i = static_cast<short>(i + 4)) {
        short value = 0;
        for (short k = 0; k < 4; k++) value = static_cast<short>(value * 2 + bit(i + k, n));
        at = put(gcr, at, gcr_words[value]);
    }
    return at;
}

// The IBM table. Its data words are prefix-free and leave no bits over, so exactly one of them
// starts the data at each place, the padding's 0 bits completing the last.
short RLL27(short n) {
    short at = 0;
    for (short i = 0; i < n;)
        for (const auto &w : rll27_words)
            if (starts_with(i, n, w.data)) {
                at = put(rll27, at, w.channel);
                i = static_cast<short>(i + std::strlen(w.data));
                break;
            }
    return at;
}

// Pairs of data bits, except where a pair ending in 0 meets one starting with 0: their two
// words would put two 1s side by side, so the four bits take a six-bit word of their own.
short RLL17(short n) {
    short whole = static_cast<short>(n + n % 2), at = 0;
    for (short i = 0; i < whole;) {
        short x = bit(i, n), y = bit(i + 3, n);
        if (i + 4 <= whole && bit(i + 1, n) == 0 && bit(i + 2, n) == 0) {
            at = put(rll17, at, rll17_fours[x * 2 + y]);
            i = static_cast<short>(i + 4);
        } else {
            at = put(rll17, at, rll17_pairs[x * 2 + bit(i + 1, n)]);
            i = static_cast<short>(i + 2);
        }
    }
    return at;
}
