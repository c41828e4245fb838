// Where a group code's channel bits divide into its code words, read from the tables they were
// written from, so that the screen can write each word by its band.
#pragma once
#include <span>
#include <string_view>
#include <vector>

// The length in channel bits of each word of a group code's channel bits (GCR, RLL27, RLL17),
// in order: GCR's five each, RLL(2,7)'s the channel word of either table that starts there
// (both tables have the same channel words), RLL(1,7)'s six where a four's word starts, else
// three. Bits left over, too few or in no word, make one last entry.
std::vector<short> word_lengths(std::string_view code, std::span<const short> channel);
