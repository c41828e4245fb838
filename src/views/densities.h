// The spectra screen (--spectrum): for each code that has a spectrum (the eight codes), the power
// spectral density of its waveform estimated from a long random sequence, with the curve theory
// gives drawn dotted over it, from f T = 0 to 2.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/density.h"

// The bits the densities are estimated from: independent and equiprobable, from the program's
// generator, with no rule on runs of equal bits (the theory assumes none).
constexpr long spectrum_bits = 262144;

// A code's estimated density.
struct Spectrum {
    const Code *code;
    Density density;
};
// The densities of a list of codes, in its order: codes() gives the eight codes' (NRZI, FM,
// MFM, M2FM, PE, TB, DUO, BIP).
using Spectra = std::vector<Spectrum>;

// Draws spectrum_bits bits from the generator as it stands and estimates, from each code's
// encode of them, the density of each code of the list that has_spectrum, in its order.
Spectra estimate_spectra(std::span<const Code *const> codes);
// The same for codes().
Spectra estimate_spectra();
// The densities as --spectrum --print writes them: a header of the codes' names, then a line a
// frequency, f T and each code's density, with four decimals.
std::string spectra_text(const Spectra &spectra);
// The screen of the spectra drawn from seed, on the graphics screen just opened: a panel a
// code, by columns of two, the first column filled from the top down first. Up to eight the
// panels stand in rows of the same 104 pixels, 72 of them the plot; past eight the rows share
// the same height, ceil(count / 2) of them, each plot 32 pixels shorter than its row.
void draw_spectra(const Spectra &spectra, unsigned short seed);

// The whole run of --spectrum, the generator seeded from seed (below 0 the clock): the screen
// drawn, the numbers written when print is true, kept until a key. Always 0.
int spectrum(long seed, bool print);
