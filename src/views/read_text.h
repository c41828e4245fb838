// The bands read back as text (--read --print), and the codes' figures of merit as a table
// (--stats --read): what the view of reading back writes of a list of codes.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/read.h"

// Each code of the list read back from every change its band writes; an empty reading for a
// code that cannot be read (read.h's readable).
std::vector<Reading> readings_of(std::span<const Code *const> codes, std::span<const short> bits,
                                 const ReadSettings &settings);

// A line a readable code of the list, readings[k] the reading of codes[k]: its label padded to
// 6 columns, then each peak found, its polarity and its time to 3 decimals (+0.512 -2.488, a
// time before 0 with its own sign, +-0.020), a blank between two. Each line ends in a newline.
std::string peaks_text(std::span<const Code *const> codes, std::span<const Reading> readings);

// The table of the same readings, laid out as --stats' table: a header, then a row a readable
// code: its label, PW50 and the noise to 2 decimals, the peaks found, the largest |shift| to 3
// decimals and the smallest margin to 2 over the written changes that have a peak (- and -
// where none has), the bits read wrong and the bits read back.
std::string reading_table(std::span<const Code *const> codes, std::span<const Reading> readings,
                          const ReadSettings &settings);

// The figures of merit of the readable codes of the list (codes/merit.h), laid out so: a header,
// then a row a code: its label, d and k (inf where k is unbounded), R, C to 4 decimals, R/C, DR,
// Tw, Tmin and Tmax (inf where k is) to 3 decimals.
std::string merit_table(std::span<const Code *const> codes);
