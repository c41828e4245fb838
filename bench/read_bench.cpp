// Reading bands back: the five level codes of the first screen, and the group codes, each read
// from 20 bits, as the view of reading back reads them after a key; and the read screen drawn
// again after each key, against the first screen as a run draws it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/read.h"
#include "display/display.h"
#include "flow/run.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "support/stores_fixture.h"
#include "views/program.h"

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

// The read view of 20 bits, each key drawing the screen again: 16 keys, then Esc. Timed per
// redraw: the keys', the first one and the last. PW50 stepped up and down reads every code
// anew at each key; the choice moved down, along, back and up reads none again.
void read_redraw_after(benchmark::State &state, std::vector<pc::Key> cycle) {
    constexpr int keys = 16;
    Run run;
    run.bits = "10110001110100110001";
    run.mode = Mode::read;
    fresh_stores({});
    for (auto _ : state) {
        FakePlatform fake("");
        for (int k = 0; k < keys; k++) FakePlatform::keys.push_back(cycle[k % cycle.size()]);
        FakePlatform::keys.push_back(pc::char_key(pc::key_escape));
        if (program(run) != 0) {
            state.SkipWithError("the read view did not run to its end");
            break;
        }
    }
    state.counters["per_redraw"] = benchmark::Counter(
        keys + 2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void read_redraw(benchmark::State &state) {
    read_redraw_after(state, {pc::char_key('+'), pc::char_key('-')});
}
BENCHMARK(read_redraw)->Unit(benchmark::kMillisecond);
void read_redraw_choice(benchmark::State &state) {
    read_redraw_after(state, {pc::down_key, pc::right_key, pc::left_key, pc::up_key});
}
BENCHMARK(read_redraw_choice)->Unit(benchmark::kMillisecond);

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
        // Its pixels too, undrawn on a screen shown nowhere, as a redraw shown draws them.
        benchmark::DoNotOptimize(&pc::screen());
    }
}
BENCHMARK(first_screen_run)->Unit(benchmark::kMicrosecond);

} // namespace
