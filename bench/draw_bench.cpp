// Drawing: one band on an open screen, the whole screen as the program draws it, and, as the
// floor to compare them with, clearing the 640x480 framebuffer once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "codes/codes.h"
#include "codes/stores.h"
#include "display/display.h"
#include "draw/graph.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/raster.h"
#include "support/band_screen.h"
#include "support/fakes.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "views/group.h"
#include "views/program.h"

namespace {

const short bits[20] = {1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1};

void clear_screen(benchmark::State &state) {
    static pc::Framebuffer fb;
    for (auto _ : state) {
        pc::clear(fb, 0);
        benchmark::DoNotOptimize(fb.pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(clear_screen);

// A fresh screen, as the program has it just before its first band.
void open_screen() {
    pc::set_display(&pc::display_none);
    open_band_screen();
}

struct OneBand {
    shown::Band where;
    const short *sir;
    short n, dot, tip, dfz;
};

// One band where the program puts it, from stores filled from the 20 bits. The screen is
// opened again now and then, untimed, so that what was drawn does not pile up.
void one_band(benchmark::State &state, OneBand b) {
    fresh_stores(std::vector<short>(bits, bits + 20));
    M2FM(40); // and with it FM and MFM
    NRZI(40);
    PE(40);
    TB(20);
    DUO(20);
    BIP(20);
    open_screen();
    int drawn = 0;
    for (auto _ : state) {
        graph(b.where.label, b.sir, b.n, shown::cells_left, b.where.top(), shown::cells_right,
              b.where.bottom(), b.dot, b.tip, b.dfz);
        benchmark::DoNotOptimize(&pc::screen()); // its pixels drawn
        if (++drawn % 256 == 0) {
            state.PauseTiming();
            open_screen();
            state.ResumeTiming();
        }
    }
}
// The sequence with its digits and grid, a two-level code, an impulse code.
BENCHMARK_CAPTURE(one_band, SECV, OneBand{shown::band("SECV."), secv, 20, 1, 0, 0});
BENCHMARK_CAPTURE(one_band, NRZI, OneBand{shown::band("NRZI"), nrzi, 40, 0, 0, 0});
BENCHMARK_CAPTURE(one_band, BIP, OneBand{shown::band("BIP"), bip, 20, 0, 1, 1});

// The whole screen as the program draws it for the 20 bits typed in: initgraph, the title and
// the nine bands, through the program's own drawing of its screen, to its pixels (drawn at the
// first look at them).
void whole_screen(benchmark::State &state) {
    pc::set_display(&pc::display_none);
    fresh_stores(std::vector<short>(bits, bits + 20));
    for (auto _ : state) {
        open_screen();
        draw_screen(20);
        benchmark::DoNotOptimize(&pc::screen());
    }
}
BENCHMARK(whole_screen);

// The group codes' screen of the same 20 bits (--group).
void group_screen_drawn(benchmark::State &state) {
    pc::set_display(&pc::display_none);
    fresh_stores(std::vector<short>(bits, bits + 20));
    for (auto _ : state) {
        open_screen();
        draw_group_screen(20);
        benchmark::DoNotOptimize(&pc::screen());
    }
}
BENCHMARK(group_screen_drawn);

std::string typed_bits() {
    std::string input = "2\n20\n";
    for (short b : bits) input += std::to_string(b) + " ";
    return input + "\n";
}

// The whole program on the tests' fakes, for comparison: the menu and the dialogue, then the
// whole screen, and the last key.
void whole_program(benchmark::State &state) {
    std::string input = typed_bits();
    fresh_stores({});
    for (auto _ : state) {
        FakePlatform fake(input);
        if (program() != 0) {
            state.SkipWithError("the program did not run to its end");
            break;
        }
    }
}
BENCHMARK(whole_program);

} // namespace
