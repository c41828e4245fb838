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
    const size_t segments = code.size() / n;
    if (segments == 0) return density;
    // Two segments at once: one the real part, the other the imaginary; the sum of their
    // periodograms at bin k is (|Z[k]|^2 + |Z[n-k]|^2) / 2.
    std::vector<double> power(n, 0.0);
    std::vector<std::complex<double>> z(n);
    auto value = [&](size_t at) {
        short v = code[at];
        return per_bit == 2 ? (v == 1 ? 1.0 : -1.0) : static_cast<double>(v);
    };
    for (size_t s = 0; s < segments; s += 2) {
        const bool pair = s + 1 < segments;
        for (size_t j = 0; j < n; ++j)
            z[j] = {value(s * n + j), pair ? value((s + 1) * n + j) : 0.0};
        fft(z);
        for (size_t k = 0; k < n; ++k)
            power[k] += (std::norm(z[k]) + std::norm(z[(n - k) % n])) / 2;
    }
    // Bin k of a segment of segment_bits bits is f = k / segment_bits for symbols, and, the
    // entries half a bit apart, the same for levels; f = 2 is bin 0 again for both.
    const double t = segment_bits; // the segment's length in bits
    for (int m = 0; m < spectrum_points; ++m) {
        double f = static_cast<double>(m) / spectrum_steps;
        size_t k = static_cast<size_t>(m) * segment_bits / spectrum_steps % n;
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
