// The spectra screen (--spectrum): for each of the eight codes, the power spectral density of its
// waveform estimated from a long random sequence, with the curve theory gives drawn dotted over
// it, from f T = 0 to 2.
#pragma once
#include <array>
#include <string>

#include "codes/density.h"

// The bits the densities are estimated from: independent and equiprobable, from the program's
// generator, with no rule on runs of equal bits (the theory assumes none).
constexpr long spectrum_bits = 262144;

// The eight densities, in the order of the bands from the top: NRZI, FM, MFM, M2FM, PE, TB, DUO,
// BIP.
using Spectra = std::array<Density, 8>;

// Draws spectrum_bits bits from the generator as it stands and estimates each code's density.
Spectra estimate_spectra();
// The densities as --spectrum --print writes them: a header of the codes' names, then a line a
// frequency, f T and the eight densities, each with four decimals.
std::string spectra_text(const Spectra &spectra);
// The screen of the spectra drawn from seed, on the graphics screen just opened.
void draw_spectra(const Spectra &spectra, unsigned short seed);

// The whole run of --spectrum, the generator seeded from seed (below 0 the clock): the screen
// drawn, the numbers written when print is true, kept until a key. Always 0.
int spectrum(long seed, bool print);
