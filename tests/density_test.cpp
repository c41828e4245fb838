// The spectra's arithmetic: the FFT against the transform's definition, the estimate against the
// waveform's own continuous transform, and the theory's curves against the power they must hold.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "codes/code.h"
#include "codes/density.h"
#include "codes/fft.h"

namespace {

using C = std::complex<double>;
const double pi = std::numbers::pi;

TEST(Fft, IsTheDefinitionOfTheTransform) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(-1, 1);
    for (size_t n : {1u, 2u, 8u, 256u, 64u}) { // 64 after 256: the roots made again smaller
        std::vector<C> x(n);
        for (C &v : x) v = {value(random), value(random)};
        std::vector<C> y = x;
        fft(y);
        for (size_t k = 0; k < n; ++k) {
            C sum = 0;
            for (size_t j = 0; j < n; ++j)
                sum += x[j] * std::polar(1.0, -2 * pi * static_cast<double>(j * k) / n);
            ASSERT_NEAR(std::abs(y[k] - sum), 0, 1e-9) << n << " bin " << k;
        }
    }
}

// One segment's periodogram, straight from the waveform: each entry a rectangular pulse of
// width w (half a bit for levels, a bit for symbols) and height v, its transform in closed form.
double periodogram(const std::vector<short> &code, short per_bit, double f) {
    const double w = 1.0 / per_bit;
    C sum = 0;
    for (size_t k = 0; k < code.size(); ++k) {
        double v = per_bit == 2 ? (code[k] == 1 ? 1 : -1) : code[k];
        double a = k * w, b = a + w;
        C piece = f == 0 ? C(w)
                         : (std::polar(1.0, -2 * pi * f * a) - std::polar(1.0, -2 * pi * f * b)) /
                               C(0, 2 * pi * f);
        sum += v * piece;
    }
    return std::norm(sum) / (code.size() * w);
}

TEST(EstimatedDensity, IsTheContinuousPeriodogramOfTheWaveformAveraged) {
    std::mt19937 random(5);
    for (short per_bit : {2, 1}) {
        SCOPED_TRACE(per_bit);
        // Three whole segments and a part of one, which is left out.
        std::vector<short> code(static_cast<size_t>(3 * segment_bits * per_bit + 7));
        for (short &v : code) v = per_bit == 2 ? random() % 2 : random() % 3 - 1;
        Density d = estimated_density(code, per_bit);
        const size_t n = static_cast<size_t>(segment_bits) * per_bit;
        for (int m = 0; m < spectrum_points; ++m) {
            double f = static_cast<double>(m) / spectrum_steps, mean = 0;
            for (size_t s = 0; s < 3; ++s)
                mean +=
                    periodogram({code.begin() + s * n, code.begin() + (s + 1) * n}, per_bit, f) / 3;
            ASSERT_NEAR(d[m], mean, 1e-9 * (1 + mean)) << "f " << f;
        }
    }
}

// The estimate as the full transform of each segment gives it, two segments in one FFT and
// every bin computed: the same doubles, to the last bit, for an odd count of segments (the
// last one alone) and an even one.
TEST(EstimatedDensity, IsTheFullTransformsToTheLastBit) {
    std::mt19937 random(11);
    for (short per_bit : {2, 1})
        for (size_t segments : {5u, 6u}) {
            SCOPED_TRACE(testing::Message() << per_bit << " " << segments);
            const size_t n = static_cast<size_t>(segment_bits) * per_bit;
            std::vector<short> code(segments * n);
            for (short &v : code) v = per_bit == 2 ? random() % 2 : random() % 3 - 1;
            auto value = [&](size_t at) {
                return per_bit == 2 ? (code[at] == 1 ? 1.0 : -1.0) : double(code[at]);
            };
            std::vector<double> power(n, 0.0);
            std::vector<C> z(n);
            for (size_t s = 0; s < segments; s += 2) {
                for (size_t j = 0; j < n; ++j)
                    z[j] = {value(s * n + j), s + 1 < segments ? value((s + 1) * n + j) : 0.0};
                fft(z);
                for (size_t k = 0; k < n; ++k)
                    power[k] += (std::norm(z[k]) + std::norm(z[(n - k) % n])) / 2;
            }
            Density d = estimated_density(code, per_bit);
            for (int m = 0; m < spectrum_points; ++m) {
                const double f = static_cast<double>(m) / spectrum_steps;
                const double sinc_f = per_bit == 2 ? f / 2 : f;
                const double s = sinc_f == 0 ? 1 : std::sin(pi * sinc_f) / (pi * sinc_f);
                const double pulse = per_bit == 2 ? s * s / 4 : s * s;
                const double full = power[2 * static_cast<size_t>(m) % n] /
                                    static_cast<double>(segments) * pulse / segment_bits;
                ASSERT_EQ(d[m], full) << "f " << f;
            }
        }
}

TEST(EstimatedDensity, IsZeroForLessThanOneSegment) {
    std::vector<short> code(static_cast<size_t>(2 * segment_bits - 1), 1);
    for (double v : estimated_density(code, 2)) EXPECT_EQ(v, 0);
}

// The power of the waveform is the density's integral over all f: 1 for levels of +-1, and for
// impulses half, the mean square of their symbols; the curves, even in f, are integrated over
// f > 0, far enough for their tails (falling as 1 / f^2) to leave under half a percent.
TEST(TheoreticalDensity, HoldsTheWaveformsPower) {
    const struct {
        const char *code;
        double power;
    } codes[] = {{"NRZI", 1}, {"FM", 1},    {"PE", 1},   {"MFM", 1},
                 {"TB", 0.5}, {"DUO", 0.5}, {"BIP", 0.5}};
    for (const auto &c : codes) {
        const double step = 1.0 / 512, last = 400;
        double integral = 0, s;
        for (double f = step / 2; f < last; f += step) {
            ASSERT_NE(code_named(c.code)->theory, nullptr) << c.code;
            s = code_named(c.code)->theory(f);
            integral += 2 * s * step;
        }
        EXPECT_NEAR(integral, c.power, 0.005 * c.power) << c.code;
    }
}

TEST(TheoreticalDensity, IsSmoothAtZeroAndNoneForM2fm) {
    double at_zero, near;
    for (const char *code : {"NRZI", "FM", "MFM", "TB", "DUO"}) {
        double (*theory)(double) = code_named(code)->theory;
        ASSERT_NE(theory, nullptr) << code;
        at_zero = theory(0);
        near = theory(1e-3);
        EXPECT_NEAR(at_zero, near, 1e-3) << code;
    }
    EXPECT_EQ(code_named("M2FM")->theory, nullptr);
}

} // namespace
