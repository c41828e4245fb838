// The eight codes on the saved screen of a typed sequence: impulses and last half cells where
// the codes put them, pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "picture/raster.h"
#include "support/png_image.h"
#include "support/run.h"

namespace {

bool on_grid(int x, int y) {
    return x >= 40 && (x - 40) % 75 == 0 && ((pc::dotted_pattern >> (15 - (y - 47) % 16)) & 1);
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
    int zero;
    std::vector<int> up, down;
};

TEST_F(WorkedExample, ImpulsesStandWhereTheCodesPutThem) {
    ASSERT_EQ(im.width, 640) << "the run saved no screen";
    const ImpulseBand bands[] = {{"TB", 342, {115, 340}, {190, 565}},
                                 {"DUO", 389, {265}, {415, 490}},
                                 {"BIP", 436, {77, 302}, {227, 602}}};
    for (const ImpulseBand &b : bands) {
        auto near = [](const std::vector<int> &xs, int x) {
            for (int c : xs)
                if (std::abs(x - c) <= 1) return true;
            return false;
        };
        for (int x = 40; x < 640; ++x) {
            // Above the axis up to the band's top, below it to one pixel above its bottom.
            for (int y = b.zero - 13; y < b.zero; ++y)
                ASSERT_EQ(im.lit(x, y), near(b.up, x) || on_grid(x, y))
                    << b.label << " at " << x << "," << y;
            for (int y = b.zero + 1; y <= b.zero + 13; ++y)
                ASSERT_EQ(im.lit(x, y), near(b.down, x) || on_grid(x, y))
                    << b.label << " at " << x << "," << y;
            ASSERT_TRUE(im.lit(x, b.zero)) << b.label << " axis at " << x;
        }
        for (int x = 40; x < 640; ++x)
            ASSERT_EQ(im.lit(x, b.zero + 14), on_grid(x, b.zero + 14)) << b.label << " bottom";
    }
}

struct LastHalfCell {
    const char *label;
    int yi, yf;
    bool high, edge_at_632;
};

TEST_F(WorkedExample, HalfCellSixteenShowsFrom632To639AtItsLevel) {
    ASSERT_EQ(im.width, 640) << "the run saved no screen";
    const LastHalfCell bands[] = {{"NRZI", 94, 121, false, false},
                                  {"FM", 141, 168, false, true},
                                  {"MFM", 188, 215, false, false},
                                  {"M2FM", 235, 262, true, false},
                                  {"PE", 282, 309, false, false}};
    for (const LastHalfCell &b : bands) {
        for (int x = 633; x <= 639; ++x) {
            EXPECT_EQ(im.lit(x, b.yi), b.high) << b.label << " top at " << x;
            EXPECT_EQ(im.lit(x, b.yf), !b.high) << b.label << " bottom at " << x;
            for (int y = b.yi + 1; y < b.yf; ++y) EXPECT_FALSE(im.lit(x, y)) << b.label;
        }
        for (int y = b.yi + 1; y < b.yf; ++y)
            EXPECT_EQ(im.lit(632, y), b.edge_at_632) << b.label << " edge at 632, y " << y << "\n"
                                                     << ascii(im, 620, b.yi, 639, b.yf);
    }
}

} // namespace
