// splitmix64 for the uniform numbers and the polar form of Box-Muller for the Gaussian ones,
// with only the arithmetic and the square root that IEEE 754 rounds alike everywhere.
#include "codes/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The natural logarithm of x > 0 by the series of atanh, its argument within 0.172 of 0, which
// twenty terms take past the last bit; frexp only takes the exponent apart, exactly.
double log_of(double x) {
    int e = 0;
    double m = std::frexp(x, &e); // x = m 2^e, m in [0.5, 1)
    if (m < std::numbers::sqrt2 / 2) {
        m *= 2;
        e--;
    }
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double term = s, sum = 0;
    for (int k = 1; k < 40; k += 2) {
        sum += term / k;
        term *= s2;
    }
    return 2 * sum + e * std::numbers::ln2;
}

} // namespace

Noise::Noise(long seed, const char *name) {
    // FNV-1a over the name, mixed with the seed.
    uint64_t h = 0xcbf29ce484222325u;
    for (const char *c = name; *c; c++) h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001b3u;
    state = h ^ (static_cast<uint64_t>(seed) * 0x9e3779b97f4a7c15u);
}

uint64_t Noise::bits64() {
    uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

double Noise::uniform() {
    return static_cast<double>(bits64() >> 11) * 0x1p-52 - 1;
}

double Noise::next() {
    for (;;) {
        const double u = uniform(), w = uniform(), s = u * u + w * w;
        if (s > 0 && s < 1) return u * std::sqrt(-2 * log_of(s) / s);
    }
}

std::span<const double> noise_numbers(long seed, const char *name, size_t count) {
    struct Stream {
        long seed;
        std::string name;
        Noise noise;
        std::vector<double> drawn;
    };
    thread_local std::vector<Stream> kept;
    auto s = std::find_if(kept.begin(), kept.end(),
                          [&](const Stream &k) { return k.seed == seed && k.name == name; });
    if (s == kept.end()) {
        if (kept.size() >= 16) kept.clear(); // a screen reads a few codes, at one seed
        s = kept.insert(kept.end(), Stream{seed, name, Noise(seed, name), {}});
    }
    while (s->drawn.size() < count) s->drawn.push_back(s->noise.next());
    return {s->drawn.data(), count};
}
