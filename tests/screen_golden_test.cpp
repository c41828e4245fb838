// Whole screens against pictures the program made before its code bands were laid on the grid
// of their bits: for every length whose grid cell is an even number of pixels wide, nothing
// may have moved. The pictures in data/ were saved with
//   printf '2\nN\nBITS\n' | linecodes --display=none --save=tests/data/screen_N_bits.png
// for the first N of the bits below; they are never made again.
#include <gtest/gtest.h>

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

struct Golden {
    const char *what;
    int bits;
};

class ScreenAsBefore : public testing::TestWithParam<Golden> {};

TEST_P(ScreenAsBefore, IsThePictureOfBeforePixelForPixel) {
    const int n = GetParam().bits;
    std::string expected_path =
        std::string(TEST_DATA_DIR) + "/screen_" + std::to_string(n) + "_bits.png";
    Image expected;
    ASSERT_TRUE(read_png(expected_path, expected)) << expected_path;
    ASSERT_EQ(expected.width, pc::screen_width);
    ASSERT_EQ(expected.height, pc::screen_height);

    fresh_stores({});
    std::string input = "2\n" + std::to_string(n) + "\n" + std::string(twenty, 2 * n - 1) + "\n";
    FakePlatform fake(input);
    ASSERT_EQ(program(), 0) << FakePlatform::output;
    const pc::Framebuffer &fb = pc::screen();
    int differing = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x)
            if (fb.pixels[y][x] != expected.at(x, y) && differing++ == 0) first_x = x, first_y = y;
    if (differing > 0) {
        // Kept in the folder the tests run in (build/tests), to be looked at.
        std::string actual = "screen_" + std::to_string(n) + "_bits.actual.png";
        std::string why;
        pc::write_png(fb, actual.c_str(), why);
        ADD_FAILURE() << differing << " pixels differ, the first at " << first_x << "," << first_y
                      << "; this run's screen is " << actual << ", the picture of before "
                      << expected_path;
    }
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
