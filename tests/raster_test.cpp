// The framebuffer's line: exact pixels on small stretches of the screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/raster.h"
#include "support/case_name.h"

namespace {

using pc::Framebuffer;
using pc::LineStyle;
using pc::Pen;
using pc::Rect;

const Rect whole{0, 0, pc::screen_width - 1, pc::screen_height - 1};
const Pen thin{LineStyle::Solid, 1, 15};

// The pixels of x0..x1, y0..y1 as rows of '#' and '.'.
std::string picture(const Framebuffer &fb, int x0, int y0, int x1, int y1) {
    std::string s;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) s += fb.pixels[y][x] ? '#' : '.';
        s += '\n';
    }
    return s;
}

int lit(const Framebuffer &fb) {
    int n = 0;
    for (auto &row : fb.pixels)
        for (uint8_t p : row) n += p != 0;
    return n;
}

struct LineCase {
    const char *what;
    int x1, y1, x2, y2;
    Pen pen;
    Rect clip;
    const char *expected; // the 8x6 corner at (0, 0)
};

class RasterLine : public testing::TestWithParam<LineCase> {};

TEST_P(RasterLine, DrawsExactlyThesePixels) {
    const LineCase &c = GetParam();
    static Framebuffer fb;
    pc::clear(fb, 0);
    pc::draw_line(fb, c.x1, c.y1, c.x2, c.y2, c.pen, c.clip);
    EXPECT_EQ(picture(fb, 0, 0, 7, 5), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RasterLine,
    testing::Values(
        LineCase{"horizontal, both ends", 1, 1, 5, 1, thin, whole,
                 "........\n.#####..\n........\n........\n........\n........\n"},
        LineCase{"drawn backwards, the same pixels", 5, 1, 1, 1, thin, whole,
                 "........\n.#####..\n........\n........\n........\n........\n"},
        LineCase{"vertical", 2, 0, 2, 4, thin, whole,
                 "..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n........\n"},
        LineCase{"a single point", 3, 3, 3, 3, thin, whole,
                 "........\n........\n........\n...#....\n........\n........\n"},
        LineCase{"diagonal", 0, 0, 4, 4, thin, whole,
                 "#.......\n.#......\n..#.....\n...#....\n....#...\n........\n"},
        LineCase{"clipped to the area", 0, 2, 7, 2, thin, Rect{2, 0, 4, 5},
                 "........\n........\n..###...\n........\n........\n........\n"},
        LineCase{"wholly outside the area", 0, 2, 7, 2, thin, Rect{0, 3, 7, 5},
                 "........\n........\n........\n........\n........\n........\n"},
        LineCase{"thick vertical widens sideways", 2, 1, 2, 4, Pen{LineStyle::Solid, 3, 15}, whole,
                 "........\n.###....\n.###....\n.###....\n.###....\n........\n"},
        LineCase{"thick horizontal widens up and down", 1, 2, 4, 2, Pen{LineStyle::Solid, 3, 15},
                 whole, "........\n.####...\n.####...\n.####...\n........\n........\n"},
        LineCase{"thick, cut at the area's edge", 0, 0, 0, 2, Pen{LineStyle::Solid, 3, 15}, whole,
                 "##......\n##......\n##......\n........\n........\n........\n"},
        LineCase{"dotted: two on, two off, from the first point", 0, 1, 7, 1,
                 Pen{LineStyle::Dotted, 1, 15}, whole,
                 "........\n##..##..\n........\n........\n........\n........\n"},
        LineCase{"dotted backwards starts from its own first point", 6, 1, 0, 1,
                 Pen{LineStyle::Dotted, 1, 15}, whole,
                 "........\n.##..##.\n........\n........\n........\n........\n"}),
    case_name<LineCase>);

TEST(Raster, DottedPatternRepeatsEvery16PixelsDownALongLine) {
    static Framebuffer fb;
    pc::clear(fb, 0);
    pc::draw_line(fb, 40, 47, 40, 479, Pen{LineStyle::Dotted, 1, 15}, whole);
    for (int y = 47; y <= 479; ++y) {
        bool on = (pc::dotted_pattern >> (15 - (y - 47) % 16)) & 1;
        ASSERT_EQ(fb.pixels[y][40] != 0, on) << "y = " << y;
    }
    EXPECT_EQ(lit(fb), 217) << "433 pixels long: 108 whole periods and one more pixel on";
}

TEST(Raster, NothingOutsideTheScreenIsDrawnWhateverTheClipArea) {
    static Framebuffer fb;
    pc::clear(fb, 0);
    Rect beyond{-100, -100, 1000, 1000};
    pc::draw_line(fb, 640, 0, 640, 479, thin, beyond);  // one past the last column
    pc::draw_line(fb, -5, 480, 700, 480, thin, beyond); // one past the last row
    pc::draw_line(fb, 630, 10, 660, 10, thin, beyond);  // runs off the right edge
    EXPECT_EQ(lit(fb), 10) << "only 630..639 of the last line";
    EXPECT_EQ(fb.pixels[10][639], 15);
}

} // namespace
