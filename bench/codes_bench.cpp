// The eight encoders, each filling its store from the same 20 bits.
#include <benchmark/benchmark.h>

#include <vector>

#include "codes/codes.h"
#include "codes/group.h"
#include "codes/stores.h"
#include "support/stores_fixture.h"

namespace {

// 20 bits with every pair and no four equal in a row, so that every branch is taken.
const short bits[20] = {1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1};

void encode(benchmark::State &state, void (*code)(short), short n) {
    fresh_stores(std::vector<short>(bits, bits + 20));
    for (auto _ : state) {
        code(n);
        benchmark::ClobberMemory();
    }
}

// The level codes take twice the number of bits, the impulse codes the number itself.
BENCHMARK_CAPTURE(encode, NRZI, NRZI, 40);
BENCHMARK_CAPTURE(encode, FM, FM, 40);
BENCHMARK_CAPTURE(encode, PE, PE, 40);
BENCHMARK_CAPTURE(encode, MFM, MFM, 40);
BENCHMARK_CAPTURE(encode, M2FM, M2FM, 40);
BENCHMARK_CAPTURE(encode, TB, TB, 20);
BENCHMARK_CAPTURE(encode, DUO, DUO, 20);
BENCHMARK_CAPTURE(encode, BIP, BIP, 20);

// The group codes, each turning the same 20 bits into its channel bits.
void encode_group(benchmark::State &state, short (*code)(short)) {
    fresh_stores(std::vector<short>(bits, bits + 20));
    for (auto _ : state) {
        benchmark::DoNotOptimize(code(20));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(encode_group, GCR, GCR);
BENCHMARK_CAPTURE(encode_group, RLL27, RLL27);
BENCHMARK_CAPTURE(encode_group, RLL17, RLL17);

} // namespace
