// The read head's noise: Gaussian numbers from a seed, the same on every machine and in the
// web page. The standard library's normal distribution, and even its log, may differ between
// libraries in their last bits, so both the generator and the logarithm are written here.
#pragma once
#include <cstdint>
#include <span>

class Noise {
  public:
    // The stream of a seed and a name (a code's), so that each band gets noise of its own.
    Noise(long seed, const char *name);
    // The next number, of mean 0 and standard deviation 1.
    double next();

  private:
    uint64_t state;
    uint64_t bits64();
    double uniform(); // in [-1, 1)
};

// The first count numbers of the stream of seed and name. Each stream is drawn once and kept,
// so that reading a band again (the read view after a key) takes its noise back rather than
// drawing it anew: the same numbers, in the same order, as a Noise of seed and name gives.
// They stay valid until the next call.
std::span<const double> noise_numbers(long seed, const char *name, size_t count);
