// The group codes read back: channel bits to data bits by the tables they were written from
// (group_tables.h), '?' for each data bit that no word gives back.
#pragma once
#include <span>
#include <string>

// Each takes the channel bits (0 and 1) and gives as many data bits as they stand for (4 for 5,
// 1 for 2, 2 for 3), the padding's included.
// GCR: five channel bits a word; a word in no table makes its four bits '?'.
std::string gcr_decoded(std::span<const short> channel);
// RLL(2,7) by one of its tables (group_tables.h): the word that matches at each place; where
// none does, two '?' and four channel bits passed over.
struct Rll27Word;
std::string rll27_decoded(std::span<const short> channel, std::span<const Rll27Word> table);
// The same by the IBM table.
std::string rll27_decoded(std::span<const short> channel);
// RLL(1,7): three channel bits a pair, six for x00y where the next three are 000; a triple
// that no pair encodes to makes its two bits '?'.
std::string rll17_decoded(std::span<const short> channel);
