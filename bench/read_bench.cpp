// Reading bands back: the five level codes of the first screen, and the group codes, each read
// from 20 bits, as the view of reading back reads them after a key.
#include <benchmark/benchmark.h>

#include <vector>

#include "codes/code.h"
#include "codes/read.h"

namespace {

const std::vector<short> bits{1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1};

void read_bands(benchmark::State &state, std::vector<const char *> names, ReadSettings settings) {
    std::vector<const Code *> list;
    for (const char *name : names) list.push_back(code_named(name));
    for (auto _ : state)
        for (const Code *code : list) benchmark::DoNotOptimize(read_back(*code, bits, settings));
}

BENCHMARK_CAPTURE(read_bands, five_level_codes, {"NRZI", "FM", "MFM", "M2FM", "PE"}, {.pw50 = 0.8})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(read_bands, five_level_codes_noisy, {"NRZI", "FM", "MFM", "M2FM", "PE"},
                  {.pw50 = 0.8, .sigma = 0.1, .seed = 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(read_bands, group_screen, {"NRZI", "MFM", "GCR", "RLL27", "RLL17"}, {.pw50 = 0.8})
    ->Unit(benchmark::kMicrosecond);

} // namespace
