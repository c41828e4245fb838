// A band is a sum of rectangular pulses, one a half cell (a level code) or one a bit (an
// impulse code): the waveform's transform is the transform of the sequence of its levels or
// symbols, periodic in f, times the pulse's own. So a segment's periodogram at any frequency is
// exact from one FFT of its entries, with no finer sampling and no aliasing.
#include "codes/density.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "codes/fft.h"

namespace {

double sinc(double x) {
    if (x == 0) return 1;
    return std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

double sq(double x) {
    return x * x;
}

// The Miller code's density with theta = pi f: its numerator's cosine coefficients, and its
// value at f = 0, where the numerator and the denominator both vanish as theta squared.
constexpr double miller_c[] = {23, -2, -22, -12, 5, 12, 2, -8, 2};
double miller(double f) {
    double theta = std::numbers::pi * f;
    double den = 17 + 8 * std::cos(8 * theta);
    if (std::abs(theta) < 1e-4) {
        double second = 0; // the numerator / theta^2 as theta goes to 0
        for (int k = 0; k < 9; ++k) second -= miller_c[k] * k * k / 2;
        return second / (2 * den);
    }
    double num = 0;
    for (int k = 0; k < 9; ++k) num += miller_c[k] * std::cos(k * theta);
    return num / (2 * theta * theta * den);
}

} // namespace

Density estimated_density(std::span<const short> code, short per_bit) {
    Density density{};
    const size_t n = static_cast<size_t>(segment_bits) * per_bit; // entries a segment
    const size_t half = n / 2;
    const size_t segments = code.size() / n;
    if (segments == 0) return density;
    // Only the even bins of a segment are read: bin 2k of its n entries is bin k of the half as
    // many made by adding each entry of its second half to the one of its first. The FFT's first
    // butterflies add exactly those pairs, so the values are the same to the last bit.
    // Two segments at once: one the real part, the other the imaginary; the sum of their
    // periodograms at bin k is (|Z[k]|^2 + |Z[half-k]|^2) / 2.
    std::vector<double> power(half, 0.0);
    std::vector<std::complex<double>> z(half);
    // A level's value, 1 for a 1 and -1 for anything else, computed without a branch: the levels
    // of random bits would mislead every guess at one.
    const bool levels = per_bit == 2;
    auto value = [&](size_t at) {
        const int v = code[at];
        return static_cast<double>(levels ? 2 * (v == 1) - 1 : v);
    };
    auto folded = [&](size_t at) { return value(at) + value(at + half); };
    for (size_t s = 0; s < segments; s += 2) {
        if (s + 1 < segments)
            for (size_t j = 0; j < half; ++j) z[j] = {folded(s * n + j), folded((s + 1) * n + j)};
        else
            for (size_t j = 0; j < half; ++j) z[j] = {folded(s * n + j), 0.0};
        fft(z);
        for (size_t k = 0; k < half; ++k)
            power[k] += (std::norm(z[k]) + std::norm(z[(half - k) % half])) / 2;
    }
    // Bin k of a segment of segment_bits bits is f = k / segment_bits for symbols, and, the
    // entries half a bit apart, the same for levels; f = 2 is bin 0 again for both.
    const double t = segment_bits; // the segment's length in bits
    for (int m = 0; m < spectrum_points; ++m) {
        double f = static_cast<double>(m) / spectrum_steps;
        size_t k = static_cast<size_t>(m) * segment_bits / spectrum_steps % n / 2;
        // The pulse: a half cell, |P|^2 = sinc^2(f/2) / 4; or a bit, |P|^2 = sinc^2(f).
        double pulse = per_bit == 2 ? sq(sinc(f / 2)) / 4 : sq(sinc(f));
        density[m] = power[k] / static_cast<double>(segments) * pulse / t;
    }
    return density;
}

double nrzi_density(double f) {
    return sq(sinc(f));
}

double biphase_density(double f) {
    return sq(sinc(f / 2)) * sq(std::sin(std::numbers::pi * f / 2));
}

double bipolar_density(double f) {
    return sq(sinc(f)) * sq(std::sin(std::numbers::pi * f));
}

double duobinary_density(double f) {
    return sq(sinc(f)) * sq(std::cos(std::numbers::pi * f));
}

double miller_density(double f) {
    return miller(f);
}
