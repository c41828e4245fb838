// The codes of a screen as --print writes them, from their records: what every view past the
// first screen writes of a list of codes.
#pragma once
#include <span>
#include <string>

#include "codes/code.h"

// What the code draws for the bits, as --print writes it after the label: bits and levels as 0
// and 1 (a channel code's channel bits, its padding's included), impulses as +, - and 0.
std::string symbols_of(const Code &code, std::span<const short> bits);
// A line a code of the list, in its order: the label padded to 6 columns, then its symbols; each
// line ends in a newline.
std::string codes_text(std::span<const Code *const> codes, std::span<const short> bits);
