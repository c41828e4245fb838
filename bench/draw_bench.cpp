// Drawing: one band on an open screen, the whole screen as the program draws it, and, as the
// floor to compare them with, clearing the 640x480 framebuffer once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codes/codes.h"
#include "codes/stores.h"
#include "draw/graph.h"
#include "flow/program.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/raster.h"
#include "support/fakes.h"
#include "support/stores_fixture.h"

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
    short d = 9, m = 2;
    pc::set_display(&pc::display_none);
    pc::initgraph(&d, &m, "");
    maxx = pc::getmaxx();
    maxy = pc::getmaxy();
    pc::setviewport(0, 0, maxx, maxy, 1);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
}

struct Band {
    const char *label;
    const short *sir;
    short n, yi, dot, tip, dfz;
};

// One band where the program puts it (y = 47), from stores filled from the 20 bits. The
// screen is opened again now and then, untimed, so that what was drawn does not pile up.
void one_band(benchmark::State &state, Band b) {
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
        graph(b.label, b.sir, b.n, 40, b.yi, 640, b.yi + 47 - 20, b.dot, b.tip, b.dfz);
        if (++drawn % 256 == 0) {
            state.PauseTiming();
            open_screen();
            state.ResumeTiming();
        }
    }
}
// The sequence with its digits and grid, a two-level code, an impulse code.
BENCHMARK_CAPTURE(one_band, SECV, Band{"SECV.", secv, 20, 47, 1, 0, 0});
BENCHMARK_CAPTURE(one_band, NRZI, Band{"NRZI", nrzi, 40, 94, 0, 0, 0});
BENCHMARK_CAPTURE(one_band, BIP, Band{"BIP", bip, 20, 423, 0, 1, 1});

// What program() draws, from initgraph to the last graph, for n bits already in secv: the same
// calls in the same order (flow/program.cpp), checked against the program itself below.
void draw_screen(short n) {
    short d = 9, m = 2, y;
    pc::initgraph(&d, &m, "");
    maxx = pc::getmaxx();
    maxy = pc::getmaxy();
    y = maxy / 10;
    pc::setviewport(0, 0, maxx, maxy, 1);
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    pc::outtextxy(maxx / 2, 10, "Metode de codare a informatiei pe suport magnetic");
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
    graph("SECV.", secv, n, 40, y, maxx + 1, 2 * y - 20, 1, 0, 0);
    NRZI(2 * n);
    graph("NRZI", nrzi, 2 * n, 40, 2 * y, maxx + 1, 3 * y - 20, 0, 0, 0);
    FM(2 * n);
    graph("FM", fm, 2 * n, 40, 3 * y, maxx + 1, 4 * y - 20, 0, 0, 0);
    MFM(2 * n);
    graph("MFM", mfm, 2 * n, 40, 4 * y, maxx + 1, 5 * y - 20, 0, 0, 0);
    M2FM(2 * n);
    graph("M2FM", m2fm, 2 * n, 40, 5 * y, maxx + 1, 6 * y - 20, 0, 0, 0);
    PE(2 * n);
    graph("PE", pe, 2 * n, 40, 6 * y, maxx + 1, 7 * y - 20, 0, 0, 0);
    DUO(n);
    graph("DUO", duo, n, 40, 8 * y, maxx + 1, 9 * y - 20, 0, 1, 0);
    BIP(n);
    graph("BIP", bip, n, 40, 9 * y, maxx + 1, 10 * y - 20, 0, 1, 1);
    TB(n);
    graph("TB", tb, n, 40, 7 * y, maxx + 1, 8 * y - 20, 0, 1, 0);
}

bool same(const pc::Primitive &a, const pc::Primitive &b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.style == b.style && a.thickness == b.thickness && a.clip.left == b.clip.left &&
           a.clip.top == b.clip.top && a.clip.right == b.clip.right &&
           a.clip.bottom == b.clip.bottom && a.text == b.text && a.size == b.size &&
           a.hjust == b.hjust && a.vjust == b.vjust;
}

std::string typed_bits() {
    std::string input = "2\n20\n";
    for (short b : bits) input += std::to_string(b) + " ";
    return input + "\n";
}

// The whole screen as the program draws it for the 20 bits typed in: initgraph, the title and
// the nine bands. First checked to be, primitive for primitive and pixel for pixel, what the
// program itself draws.
void whole_screen(benchmark::State &state) {
    fresh_stores({});
    {
        FakePlatform fake(typed_bits());
        program();
    }
    std::vector<pc::Primitive> expected = pc::drawn();
    static pc::Framebuffer expected_fb;
    expected_fb = pc::screen();
    pc::set_display(&pc::display_none);
    fresh_stores(std::vector<short>(bits, bits + 20));
    draw_screen(20);
    if (!std::equal(expected.begin(), expected.end(), pc::drawn().begin(), pc::drawn().end(),
                    same) ||
        std::memcmp(&expected_fb, &pc::screen(), sizeof expected_fb) != 0) {
        state.SkipWithError("not what the program draws: see flow/program.cpp");
        return;
    }
    for (auto _ : state) draw_screen(20);
}
BENCHMARK(whole_screen);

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
