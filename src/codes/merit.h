// The codes' figures of merit as run-length limited channels: the fewest and the most 0s
// between two channel 1s (d, k), measured from the records' rules; the capacity of a (d,k)
// channel; the rate, one channel bit a window of the read-back model.
#pragma once
#include <span>
#include <vector>

#include "codes/code.h"

// d and k; k is unbounded where a longer run of data bits gives a longer run of 0s.
struct ZeroRuns {
    int d, k;
};
constexpr int unbounded = -1;

// The code's channel bits for bits: one a window of the read-back model (read.h), 1 where the
// band writes a change there. NRZI's are one a cell, FM's, MFM's, M2FM's and PE's one a half
// cell (clock and data bits in turn), a group code's its own.
std::vector<short> channel_bits(const Code &code, std::span<const short> bits);

// d and k over the channel bits of every sequence of 1 to 14 bits with no four equal in a row,
// of a long random stream with runs of any length, and of long runs of equal bits; readable
// codes only (read.h).
ZeroRuns measured_runs(const Code &code);

// d and k of a group code (Kind::channel) from its rule alone, over every sequence of 1 to 8
// bits with runs of any length: its words take at most 4 data bits and each holds a 1, so
// that a run of 0s spans at most two words, and the words read from any word on are those
// the same bits alone give, so that every two words that can stand side by side start one of
// these sequences. Counted once a run for each rule.
ZeroRuns word_runs(const Code &code);

// The capacity of a (d,k) channel in bits a channel bit: the base-2 logarithm of the largest
// eigenvalue of the adjacency matrix of its graph (states: the 0s since the last 1).
double capacity(int d, int k);

// A readable code's figures: d and k measured, the rate R in data bits a channel bit (which is
// also the window Tw and the channel bit's length in bit cells) and the capacity C(d,k). The
// others follow: DR = Tmin = (d+1) R, Tmax = (k+1) R.
struct Merit {
    ZeroRuns runs;
    double rate, capacity;
};
Merit merit_of(const Code &code);
