// The tables of the group codes, which both their store encoders (group.cpp) and their rules
// over a bit vector of any length (rules.cpp) read: one table a code.
#pragma once

// GCR: the 9-track tape's 6250 bpi table, the channel word of each 4-bit value, its first bit
// the most significant.
inline constexpr const char *gcr_words[16] = {"11001", "11011", "10010", "10011", "11101", "10101",
                                              "10110", "10111", "11010", "01001", "01010", "01011",
                                              "11110", "01101", "01110", "01111"};

// RLL(2,7): the IBM table, prefix-free data words and their channel words.
struct Rll27Word {
    const char *data, *channel;
};
inline constexpr Rll27Word rll27_words[7] = {
    {"10", "0100"},    {"11", "1000"},       {"000", "000100"},   {"010", "100100"},
    {"011", "001000"}, {"0010", "00100100"}, {"0011", "00001000"}};

// RLL(2,7) by the other controllers' table: the IBM one with the channel words of 000 and 010
// swapped.
inline constexpr Rll27Word rll27_wd_words[7] = {
    {"10", "0100"},    {"11", "1000"},       {"000", "100100"},   {"010", "000100"},
    {"011", "001000"}, {"0010", "00100100"}, {"0011", "00001000"}};

// RLL(1,7): a pair xy of data bits, and the four x00y, by x * 2 + y.
inline constexpr const char *rll17_pairs[4] = {"101", "100", "001", "010"};
inline constexpr const char *rll17_fours[4] = {"101000", "100000", "001000", "010000"};
