// The spectra's estimate beside its floor: the eight codes' densities as the program estimates
// them, and as a plain C estimate of the same arithmetic (lean_density.c) gives them, from the
// same encoded bits; the encoders on those bits; and the whole of estimate_spectra.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "codes/code.h"
#include "codes/density.h"
#include "console/clock.h"
#include "lean_density.h"
#include "views/densities.h"

namespace {

struct Encoded {
    const Code *code;
    std::vector<short> entries;
};

// The bits the spectra's screen draws for --seed=7, and each code's entries for them.
const std::vector<short> &spectrum_input() {
    static const std::vector<short> bits = [] {
        pc::srand(7);
        std::vector<short> b(spectrum_bits);
        for (short &v : b) v = static_cast<short>(static_cast<int>(pc::rand()) * 2 / 32768);
        return b;
    }();
    return bits;
}

const std::vector<Encoded> &encoded() {
    static const std::vector<Encoded> all = [] {
        std::vector<Encoded> e;
        for (const Code *c : codes())
            if (has_spectrum(*c)) e.push_back({c, c->encode(spectrum_input())});
        return e;
    }();
    return all;
}

// Whether the floor gives the program's densities to the last bit; the comparison is void if
// not.
bool same_as_floor() {
    for (const Encoded &e : encoded()) {
        Density ours = estimated_density(e.entries, e.code->per_bit);
        double floor[spectrum_points];
        lean_density(e.entries.data(), e.entries.size(), e.code->per_bit, floor);
        if (std::memcmp(ours.data(), floor, sizeof floor) != 0) return false;
    }
    return true;
}

void estimate_program(benchmark::State &state) {
    if (!same_as_floor()) state.SkipWithError("the floor's densities are not the program's");
    for (auto _ : state)
        for (const Encoded &e : encoded())
            benchmark::DoNotOptimize(estimated_density(e.entries, e.code->per_bit));
}
BENCHMARK(estimate_program)->Unit(benchmark::kMillisecond);

void estimate_floor(benchmark::State &state) {
    double out[spectrum_points];
    for (auto _ : state)
        for (const Encoded &e : encoded()) {
            lean_density(e.entries.data(), e.entries.size(), e.code->per_bit, out);
            benchmark::DoNotOptimize(out);
        }
}
BENCHMARK(estimate_floor)->Unit(benchmark::kMillisecond);

// The eight encoders on the spectra's bits.
void encode_density_bits(benchmark::State &state) {
    for (auto _ : state)
        for (const Code *c : codes())
            if (has_spectrum(*c)) benchmark::DoNotOptimize(c->encode(spectrum_input()));
}
BENCHMARK(encode_density_bits)->Unit(benchmark::kMillisecond);

// The bits drawn, encoded and estimated: the screen's numbers.
void estimate_densities_whole(benchmark::State &state) {
    for (auto _ : state) {
        pc::srand(7);
        benchmark::DoNotOptimize(estimate_spectra());
    }
}
BENCHMARK(estimate_densities_whole)->Unit(benchmark::kMillisecond);

} // namespace
