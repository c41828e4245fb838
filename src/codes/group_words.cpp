// A group code's channel bits cut into words by the channel words of its table.
#include "codes/group_words.h"

#include <cstring>

#include "codes/group_tables.h"

namespace {

// Whether the channel bits from j on are word's (a string of 0 and 1), all of it inside them.
bool starts(std::span<const short> channel, size_t j, const char *word) {
    const size_t length = std::strlen(word);
    if (j + length > channel.size()) return false;
    for (size_t k = 0; k < length; k++)
        if (channel[j + k] != word[k] - '0') return false;
    return true;
}

// The length of the word at j: the first of the table's channel words found there; 0 for none.
size_t word_at(std::string_view code, std::span<const short> channel, size_t j) {
    if (code == "GCR") return j + 5 <= channel.size() ? 5 : 0;
    if (code == "RLL27") {
        for (const Rll27Word &w : rll27_words)
            if (starts(channel, j, w.channel)) return std::strlen(w.channel);
        return 0;
    }
    if (code == "RLL17") {
        for (const char *four : rll17_fours)
            if (starts(channel, j, four)) return 6;
        return j + 3 <= channel.size() ? 3 : 0;
    }
    return 0;
}

} // namespace

std::vector<short> word_lengths(std::string_view code, std::span<const short> channel) {
    std::vector<short> lengths;
    size_t j = 0;
    for (size_t length; j < channel.size() && (length = word_at(code, channel, j)) > 0; j += length)
        lengths.push_back(static_cast<short>(length));
    if (j < channel.size()) lengths.push_back(static_cast<short>(channel.size() - j));
    return lengths;
}
