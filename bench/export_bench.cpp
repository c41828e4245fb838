// The file writers on the finished screen, writing to a file in memory (/dev/shm when there is
// one), so that the disk does not count.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "export/export.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "lean_png.h"
#include "picture/theme.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

// A directory in memory, so that the disk does not count.
const std::string &scratch() {
    static const std::string dir = temp_dir(true);
    return dir;
}

// The screen of the worked example, drawn once for all the writers.
void draw_example() {
    static bool drawn = false;
    if (drawn) return;
    fresh_stores({});
    FakePlatform fake("2\n8\n1 0 1 1 0 0 0 1\n");
    program();
    drawn = true;
}

void write_png(benchmark::State &state) {
    draw_example();
    std::string path = scratch() + "/screen.png", error;
    for (auto _ : state)
        if (!pc::write_png(pc::screen(), path.c_str(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    if (std::filesystem::exists(path))
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(write_png);

// The floor: a plain libpng program writing the same screen at the same settings.
void write_png_floor(benchmark::State &state) {
    draw_example();
    std::string path = scratch() + "/floor.png";
    const pc::Framebuffer &fb = pc::screen();
    const uint8_t *rows[pc::screen_height];
    for (int y = 0; y < pc::screen_height; ++y) rows[y] = fb.pixels[y];
    for (auto _ : state)
        if (!lean_png(path.c_str(), rows, pc::screen_width, pc::screen_height,
                      pc::palette_of(fb.theme))) {
            state.SkipWithError("the floor could not write its PNG");
            break;
        }
    if (std::filesystem::exists(path))
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(write_png_floor);

void write_svg(benchmark::State &state) {
    draw_example();
    std::string path = scratch() + "/screen.svg", error;
    for (auto _ : state)
        if (!pc::write_svg(pc::drawn(), path.c_str(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    if (std::filesystem::exists(path))
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(write_svg);

} // namespace
