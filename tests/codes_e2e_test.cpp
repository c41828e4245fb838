// The eight codes on the saved screen of a typed sequence: impulses and last half cells where
// the codes put them, pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "picture/raster.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/shown.h"

namespace {

using shown::cells_left;
using shown::cells_right;

// The grid of eight bits: cells of 75 pixels.
bool on_grid(int x, int y) {
    return x >= cells_left && (x - cells_left) % 75 == 0 &&
           ((pc::dotted_pattern >> (15 - (y - shown::grid_top) % 16)) & 1);
}

class WorkedExample : public testing::Test {
  protected:
    static Image im;
    static void SetUpTestSuite() {
        std::string png = temp_dir() + "/ex1.png";
        RunResult r = run_linecodes({"--display=none", "--save=" + png}, "2\n8\n1 0 1 1 0 0 0 1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(read_png(png, im));
    }
};
Image WorkedExample::im;

struct ImpulseBand {
    const char *label;
    std::vector<int> up, down;
    int zero = shown::band(label).middle(); // the axis
};

TEST_F(WorkedExample, ImpulsesStandWhereTheCodesPutThem) {
    ASSERT_EQ(im.width, 640) << "the run saved no screen";
    const ImpulseBand bands[] = {
        {"TB", {115, 340}, {190, 565}}, {"DUO", {265}, {415, 490}}, {"BIP", {77, 302}, {227, 602}}};
    for (const ImpulseBand &b : bands) {
        auto near = [](const std::vector<int> &xs, int x) {
            for (int c : xs)
                if (std::abs(x - c) <= 1) return true;
            return false;
        };
        for (int x = cells_left; x < cells_right; ++x) {
            // Above the axis up to the band's top, below it to one pixel above its bottom.
            for (int y = b.zero - 13; y < b.zero; ++y)
                ASSERT_EQ(im.lit(x, y), near(b.up, x) || on_grid(x, y))
                    << b.label << " at " << x << "," << y;
            for (int y = b.zero + 1; y <= b.zero + 13; ++y)
                ASSERT_EQ(im.lit(x, y), near(b.down, x) || on_grid(x, y))
                    << b.label << " at " << x << "," << y;
            ASSERT_TRUE(im.lit(x, b.zero)) << b.label << " axis at " << x;
        }
        for (int x = cells_left; x < cells_right; ++x)
            ASSERT_EQ(im.lit(x, b.zero + 14), on_grid(x, b.zero + 14)) << b.label << " bottom";
    }
}

struct LastHalfCell {
    const char *label;
    bool high; // the level of entry 15, the second half of the last bit
    int yi = shown::band(label).top(), yf = shown::band(label).bottom();
};

// The second half of bit 7 runs from the middle of its grid cell, 602, to the screen's edge,
// 640, where the bit's cell ends on the grid line that lies just off the screen: at its level,
// and with no edge on the way (a drifted cell 16 once put one at 632).
TEST_F(WorkedExample, TheLastHalfCellReachesTheScreenEdgeAtItsLevel) {
    ASSERT_EQ(im.width, 640) << "the run saved no screen";
    const LastHalfCell bands[] = {
        {"NRZI", false}, {"FM", true}, {"MFM", false}, {"M2FM", true}, {"PE", false}};
    for (const LastHalfCell &b : bands) {
        for (int x = 603; x <= 639; ++x) {
            EXPECT_EQ(im.lit(x, b.yi), b.high) << b.label << " top at " << x;
            EXPECT_EQ(im.lit(x, b.yf), !b.high) << b.label << " bottom at " << x;
            for (int y = b.yi + 1; y < b.yf; ++y)
                EXPECT_FALSE(im.lit(x, y)) << b.label << " edge at " << x << ", y " << y << "\n"
                                           << ascii(im, 600, b.yi, 639, b.yf);
        }
    }
}

} // namespace
