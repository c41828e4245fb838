// Each group code read a word at a time from the table its encoder writes from. Bits left over
// at the end, too few for a whole word, are '?'.
#include "codes/group_decode.h"

#include <cstring>

#include "codes/group_tables.h"

namespace {

// Whether the channel bits from j on are word's (a string of 0 and 1), all of it inside them.
bool matches(std::span<const short> channel, size_t j, const char *word) {
    const size_t length = std::strlen(word);
    if (j + length > channel.size()) return false;
    for (size_t k = 0; k < length; k++)
        if (channel[j + k] != word[k] - '0') return false;
    return true;
}

// The index of the word of table that the channel bits from j on are; -1 for none.
template <size_t N>
int word_at(std::span<const short> channel, size_t j, const char *const (&table)[N]) {
    for (size_t v = 0; v < N; v++)
        if (matches(channel, j, table[v])) return static_cast<int>(v);
    return -1;
}

// The value's bits, the first the most significant.
std::string bits_of(int value, int count) {
    std::string out;
    for (int k = count - 1; k >= 0; k--) out += (value >> k & 1) ? '1' : '0';
    return out;
}

// out made as long as the data the channel bits stand for, '?' for those not read.
std::string filled(std::string out, size_t channel_bits, size_t data, size_t per) {
    out.resize(channel_bits * data / per, '?');
    return out;
}

} // namespace

std::string gcr_decoded(std::span<const short> channel) {
    std::string out;
    for (size_t j = 0; j + 5 <= channel.size(); j += 5) {
        const int value = word_at(channel, j, gcr_words);
        out += value < 0 ? "????" : bits_of(value, 4);
    }
    return filled(out, channel.size(), 4, 5);
}

std::string rll27_decoded(std::span<const short> channel, std::span<const Rll27Word> table) {
    std::string out;
    for (size_t j = 0; j + 4 <= channel.size();) {
        const Rll27Word *found = nullptr;
        for (const Rll27Word &w : table)
            if (matches(channel, j, w.channel)) found = &w;
        out += found ? found->data : "??";
        j += found ? std::strlen(found->channel) : 4;
    }
    return filled(out, channel.size(), 1, 2);
}

std::string rll27_decoded(std::span<const short> channel) {
    return rll27_decoded(channel, rll27_words);
}

std::string rll17_decoded(std::span<const short> channel) {
    std::string out;
    for (size_t j = 0; j + 3 <= channel.size();) {
        const int four = word_at(channel, j, rll17_fours), pair = word_at(channel, j, rll17_pairs);
        if (four >= 0) {
            out += bits_of(four >> 1, 1) + "00" + bits_of(four & 1, 1); // x00y, by x * 2 + y
            j += 6;
        } else {
            out += pair < 0 ? "??" : bits_of(pair, 2);
            j += 3;
        }
    }
    return filled(out, channel.size(), 2, 3);
}
