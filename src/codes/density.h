// The power spectral density of a code's waveform, estimated from a long sequence, and the
// density that theory gives for independent, equiprobable bits. Two-sided, one bit lasting
// T = 1: a level code's levels are -1 and +1, an impulse code's symbols (-1, 0, +1) rectangular
// pulses one bit long.
#pragma once
#include <array>
#include <span>

// The frequencies f T = k / spectrum_steps for k = 0 .. spectrum_points - 1: 0 to 2.
constexpr int spectrum_steps = 64;
constexpr int spectrum_points = 2 * spectrum_steps + 1;
// The bits of each segment averaged over (Bartlett): the frequencies above fall on its bins.
constexpr int segment_bits = 128;

using Density = std::array<double, spectrum_points>;

// The density of a code's entries as its encode writes them (per_bit 2: levels 0 and 1; 1:
// symbols), averaged over its whole segments of segment_bits bits; zero for none.
Density estimated_density(std::span<const short> code, short per_bit);

// The densities theory gives at f T = f, which the codes' records point at (Code::theory):
// NRZI's; FM's and PE's (biphase); TB's and BIP's (bipolar); DUO's; MFM's (Miller's).
double nrzi_density(double f);
double biphase_density(double f);
double bipolar_density(double f);
double duobinary_density(double f);
double miller_density(double f);
