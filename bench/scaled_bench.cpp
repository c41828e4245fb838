// The screen drawn again at a window's fractional scale: the 20 bits' screen at 1024x768 (a
// 1366x768 laptop) and at 1920x1440, from what the program drew on it.
#include <benchmark/benchmark.h>

#include <vector>

#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/scaled.h"
#include "support/fakes.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

std::vector<pc::Primitive> twenty_bits_drawn() {
    fresh_stores({});
    FakePlatform fake("2\n20\n1 0 1 1 0 0 0 1 1 1 0 1 0 0 1 1 0 0 0 1\n");
    program();
    return pc::drawn();
}

void scaled_screen(benchmark::State &state) {
    const std::vector<pc::Primitive> drawn = twenty_bits_drawn();
    const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
    pc::ScaledImage picture;
    for (auto _ : state) {
        pc::draw_scaled(drawn, pc::scale_to_fit(width, height), width, height, picture);
        benchmark::DoNotOptimize(picture.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(scaled_screen)->Arg(1024)->Arg(1920)->Unit(benchmark::kMillisecond);

} // namespace
