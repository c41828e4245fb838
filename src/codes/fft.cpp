#include "codes/fft.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// The first half of the n-th roots of unity, e^(-2 pi i k / n), made once for the last n asked.
const std::vector<std::complex<double>> &roots(size_t n) {
    static std::vector<std::complex<double>> w;
    if (w.size() != n / 2) {
        w.resize(n / 2);
        for (size_t k = 0; k < n / 2; ++k)
            w[k] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) /
                                       static_cast<double>(n));
    }
    return w;
}

} // namespace

void fft(std::span<std::complex<double>> x) {
    const size_t n = x.size();
    if (n < 2) return;
    // The entries in bit-reversed order, then butterflies of 2, 4, ... n.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    const auto &w = roots(n);
    // The butterflies on the parts as doubles, the product by hand: std::complex's also tests it
    // for NaN and falls back on a library call, and putting its parts together through memory
    // stalls every butterfly. A complex<double> is two doubles, its real part first.
    double *v = reinterpret_cast<double *>(x.data());
    for (size_t len = 2; len <= n; len <<= 1) {
        const size_t step = n / len, half = len / 2;
        for (size_t start = 0; start < n; start += len)
            for (size_t k = 0; k < half; ++k) {
                double *a = v + 2 * (start + k), *c = a + 2 * half;
                const double wr = w[k * step].real(), wi = w[k * step].imag();
                const double br = c[0] * wr - c[1] * wi, bi = c[0] * wi + c[1] * wr;
                const double ar = a[0], ai = a[1];
                a[0] = ar + br;
                a[1] = ai + bi;
                c[0] = ar - br;
                c[1] = ai - bi;
            }
    }
}
