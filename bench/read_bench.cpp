// Reading back: the read screen drawn again after each key, against the first screen's own
// drawing (draw_bench's whole_screen) of the same 20 bits.
#include <benchmark/benchmark.h>

#include <string>

#include "codes/read.h"
#include "display/display.h"
#include "flow/run.h"
#include "support/fakes.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

// The read view of 20 bits, PW50 stepped up and down by its keys: each key draws the screen
// again, every code read back anew. Timed per redraw: the keys', the first one and the last.
void read_redraw(benchmark::State &state) {
    constexpr int keys = 16;
    Run run;
    run.bits = "10110001110100110001";
    run.mode = Mode::read;
    fresh_stores({});
    for (auto _ : state) {
        FakePlatform fake("");
        for (int k = 0; k < keys; k++)
            FakePlatform::keys.push_back(pc::char_key(k % 2 ? '-' : '+'));
        FakePlatform::keys.push_back(pc::char_key(pc::key_escape));
        if (program(run) != 0) {
            state.SkipWithError("the read view did not run to its end");
            break;
        }
    }
    state.counters["per_redraw"] = benchmark::Counter(
        keys + 2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(read_redraw)->Unit(benchmark::kMillisecond);

// The first screen of the same bits as a run draws it, shows it and keeps it, the key after it
// ending the run: the drawing a redraw of the read screen is held against.
void first_screen_run(benchmark::State &state) {
    Run run;
    run.bits = "10110001110100110001";
    fresh_stores({});
    for (auto _ : state) {
        FakePlatform fake("q");
        pc::set_display(&pc::display_none);
        if (program(run) != 0) {
            state.SkipWithError("the run did not end");
            break;
        }
    }
}
BENCHMARK(first_screen_run)->Unit(benchmark::kMicrosecond);

// The five readings alone, as each redraw makes them.
void five_readings(benchmark::State &state) {
    std::vector<short> bits{1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1};
    for (auto _ : state)
        for (const char *name : {"NRZI", "FM", "MFM", "M2FM", "PE"})
            benchmark::DoNotOptimize(read_back(*code_named(name), bits, ReadSettings{}));
}
BENCHMARK(five_readings)->Unit(benchmark::kMicrosecond);

} // namespace
