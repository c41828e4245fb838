// Reading a band back: the changes of magnetisation it writes, the read head's signal (a
// Lorentzian pulse a change), the peaks a detector finds in it, the detector's windows, how far
// each peak strays from its change, and the bits each code gives back from the peaks.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"

// One change of the band: its time in bit cells from the start of the sequence, its polarity,
// +1 from low to high, -1 from high to low, and the time the code wrote it for (its window's
// centre), which a change moved as a fault keeps.
struct Change {
    double t;
    short s;
    double at;
};

// A peak of the read signal: its time in bit cells, and the signal there (its sign the
// polarity of the change it stands for).
struct Peak {
    double t;
    double v;
};

// How the band is read: the pulse's width at half its height (PW50) in bit cells, above 0; the
// noise's standard deviation (1 is an isolated pulse's peak) and the seed it is drawn from.
struct ReadSettings {
    double pw50 = 0.5;
    double sigma = 0;
    long seed = 0;
    // The time constant, in bit cells, of a first-order high-pass filter the signal goes through
    // before the detector (a read channel coupled for AC); 0 for none.
    double ac = 0;
};

// Whether the code can be read back: a level code whose rule of reading is known here (NRZI,
// FM, MFM, M2FM, PE), or a group code's channel bits (GCR, RLL27, RLL17). The functions below
// give nothing (no changes, no windows, no bits) for any other.
bool readable(const Code &code);

// The changes the code's band writes for bits, in time order, inside 0 < t < L; the half cell
// drawn after the last bit stands for no bit and writes none.
std::vector<Change> changes_of(const Code &code, std::span<const short> bits);
// The band's length L in bit cells: the bits, or a group code's padded words.
double band_length(const Code &code, std::span<const short> bits);
// The detector's window centres inside 0 < t < L, and its windows' width Tw.
std::vector<double> window_centres(const Code &code, std::span<const short> bits);
double window_width(const Code &code);

// The read signal of the changes at t, without noise: the sum of each change's pulse.
double read_signal(std::span<const Change> changes, double pw50, double t);

// A written change as the detector saw it: the peak paired with it (the nearest to the
// change's window centre, within Tw of it; -1 for none, a missing change), the peak's time
// minus that centre, and its margin, (Tw/2 - |shift|) / (Tw/2): 1 dead centre, 0 or less
// outside its window.
struct Paired {
    int peak = -1;
    double shift = 0;
    double margin = 0;
};

// A band read back, from start to end.
struct Reading {
    std::vector<Change> written; // the changes read, as given
    double length = 0;           // L
    std::vector<double> centres; // the windows' centres
    double tw = 0;               // their width
    std::vector<Peak> peaks;     // in time order
    std::vector<Paired> pairs;   // one a written change, in the order of written
    std::vector<bool> extra;     // one a peak: paired with no written change
    std::string bits;            // the sequence's bits read back (a group code's padding left
                                 // out), '0', '1', or '?' where none could be
    int errors = 0;              // the data bits read back unlike the bits written
    // The signal at the samples 0.01 cell apart from t = -1 to L + 1, noise included: sample i
    // at t = -1 + 0.01 i.
    std::vector<double> samples;
};

// The band of code for bits read back from the changes written (changes_of's, or some of them
// dropped or moved as faults, in time order), with settings: the noise drawn from
// settings.seed, the same on every machine for the same seed and code.
Reading read_back(const Code &code, std::span<const short> bits, std::vector<Change> written,
                  const ReadSettings &settings);
// The same from every change the band writes.
Reading read_back(const Code &code, std::span<const short> bits, const ReadSettings &settings);
// The changes without the k-th, counted from 1; all of them where there are fewer than k.
std::vector<Change> dropped(std::vector<Change> changes, int k);
