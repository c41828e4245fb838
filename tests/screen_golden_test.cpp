// Whole screens against pictures the program made before its code bands were laid on the grid
// of their bits: for every length whose grid cell is an even number of pixels wide, nothing
// may have moved. The pictures in data/ were first saved with
//   printf '2\nN\nBITS\n' | linecodes --display=none --save=tests/data/screen_N_bits.png
// for the first N of the bits below. They are made again only when a screen is meant to
// change, by this test run with LINECODES_RECORD_GOLDEN=1 (docs/DEVELOPING.md), which writes
// this run's screens over them instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "export/export.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/case_name.h"
#include "support/fakes.h"
#include "support/png_image.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

const char twenty[] = "1 0 1 1 0 0 0 1 1 1 0 1 0 0 1 1 0 0 0 1";

const char record_switch[] = "LINECODES_RECORD_GOLDEN";
const char how_to_record[] =
    "LINECODES_RECORD_GOLDEN=1 ctest --test-dir build -R ScreenAsBefore -V";

bool recording() {
    const char *value = std::getenv(record_switch);
    return value && std::string(value) == "1";
}

// The colours of the picture of the differences, from the standard 16.
constexpr uint8_t black = 0, dark_grey = 8, light_magenta = 13;

// The picture of before dimmed (black kept, every other colour dark grey) with each pixel this
// run draws otherwise in light magenta, so that even one stands out.
std::unique_ptr<pc::Framebuffer> differences(const Image &expected, const pc::Framebuffer &fb) {
    auto diff = std::make_unique<pc::Framebuffer>();
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x)
            diff->pixels[y][x] = fb.pixels[y][x] != expected.at(x, y) ? light_magenta
                                 : expected.at(x, y) == black         ? black
                                                                      : dark_grey;
    return diff;
}

struct Golden {
    const char *what;
    int bits;
};

class ScreenAsBefore : public testing::TestWithParam<Golden> {};

TEST_P(ScreenAsBefore, IsThePictureOfBeforePixelForPixel) {
    namespace fs = std::filesystem;
    const int n = GetParam().bits;
    const std::string name = "screen_" + std::to_string(n) + "_bits";
    const std::string expected_path = std::string(TEST_DATA_DIR) + "/" + name + ".png";
    // Kept in the folder the tests run in (build/tests), to be looked at.
    const std::string actual_path = fs::absolute(name + ".actual.png").string();
    const std::string diff_path = fs::absolute(name + ".diff.png").string();

    fresh_stores({});
    std::string input = "2\n" + std::to_string(n) + "\n" + std::string(twenty, 2 * n - 1) + "\n";
    FakePlatform fake(input);
    ASSERT_EQ(program(), 0) << FakePlatform::output;
    const pc::Framebuffer &fb = pc::screen();

    Image expected;
    const bool readable = read_png(expected_path, expected) && expected.width == pc::screen_width &&
                          expected.height == pc::screen_height;
    int differing = 0, first_x = -1, first_y = -1;
    int left = pc::screen_width, top = pc::screen_height, right = -1, bottom = -1;
    for (int y = 0; readable && y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x)
            if (fb.pixels[y][x] != expected.at(x, y)) {
                if (differing++ == 0) first_x = x, first_y = y;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }

    if (recording()) {
        // A picture that already shows this screen is left as it is, so that only the
        // screens that changed show in git.
        if (readable && differing == 0)
            GTEST_SKIP() << record_switch << "=1: " << expected_path
                         << " already shows this run's screen; left as it was";
        std::string why;
        ASSERT_TRUE(pc::write_png(fb, expected_path.c_str(), why)) << expected_path << ": " << why;
        GTEST_SKIP() << record_switch << "=1: recorded this run's screen over " << expected_path
                     << (readable ? " (" + std::to_string(differing) + " pixels changed)" : "");
    }

    ASSERT_TRUE(readable) << expected_path
                          << " cannot be read as a 640x480 PNG; to make it: " << how_to_record;
    std::error_code ignored; // a passing run leaves no pictures of an older failure about
    fs::remove(actual_path, ignored);
    fs::remove(diff_path, ignored);
    if (differing == 0) return;
    std::string why;
    if (!pc::write_png(fb, actual_path.c_str(), why)) ADD_FAILURE() << actual_path << ": " << why;
    if (!pc::write_png(*differences(expected, fb), diff_path.c_str(), why))
        ADD_FAILURE() << diff_path << ": " << why;
    ADD_FAILURE() << differing << " pixels differ, within x " << left << ".." << right << ", y "
                  << top << ".." << bottom << ", the first at " << first_x << "," << first_y
                  << "\n  expected: " << expected_path << "\n  actual:   " << actual_path
                  << "\n  diff:     " << diff_path
                  << " (the expected dimmed, each differing pixel light magenta)"
                  << "\nIf the screen is meant to change, record it again: " << how_to_record;
}

INSTANTIATE_TEST_SUITE_P(EvenCells, ScreenAsBefore,
                         testing::Values(Golden{"1 bit", 1}, Golden{"2 bits", 2},
                                         Golden{"3 bits", 3}, Golden{"4 bits", 4},
                                         Golden{"5 bits", 5}, Golden{"6 bits", 6},
                                         Golden{"9 bits", 9}, Golden{"10 bits", 10},
                                         Golden{"11 bits", 11}, Golden{"12 bits", 12},
                                         Golden{"13 bits", 13}, Golden{"14 bits", 14},
                                         Golden{"15 bits", 15}, Golden{"20 bits", 20}),
                         case_name<Golden>);

} // namespace
