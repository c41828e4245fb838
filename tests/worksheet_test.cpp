// The worksheet: the screen of the sequence with its code bands left for the student to draw,
// beside the same screen as the answer key; and the views that cannot go with one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"

namespace {

constexpr int code_bands_top = 2 * (479 / 10); // NRZI's row, the first under the sequence
constexpr int cells_left = 40;                 // where every band's cells start

struct Sheet {
    const char *bits;
    const char *theme;
};

class Worksheet : public testing::TestWithParam<Sheet> {};

// Everything but the code bands' cells is the answer key's, pixel for pixel; in the cells there
// is the grid alone, on every grid pixel the key shows.
TEST_P(Worksheet, IsTheAnswerKeyWithEmptyCodeBands) {
    const Sheet &c = GetParam();
    std::string dir = temp_dir();
    std::string theme = std::string("--theme=") + c.theme;
    RunResult sheet = run_linecodes(
        {"--bits", c.bits, "--worksheet", "--display=none", theme, "--save=" + dir + "/sheet.png"},
        "");
    RunResult key = run_linecodes(
        {"--bits", c.bits, "--display=none", theme, "--save=" + dir + "/key.png"}, "");
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    ASSERT_EQ(key.status, 0) << key.err;
    EXPECT_EQ(sheet.out, key.out);
    RgbImage s, k;
    ASSERT_TRUE(read_png(dir + "/sheet.png", s));
    ASSERT_TRUE(read_png(dir + "/key.png", k));
    const uint32_t background = s.at(0, 479);
    const int n = static_cast<int>(std::string(c.bits).size()), w = 600 / n;
    int grid_pixels = 0, key_only = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (y < code_bands_top || x < cells_left - 1) {
                ASSERT_EQ(s.at(x, y), k.at(x, y)) << x << "," << y;
                continue;
            }
            if (s.at(x, y) != k.at(x, y)) ++key_only;
            bool on_grid = x >= cells_left && (x - cells_left) % w == 0;
            if (!on_grid) {
                ASSERT_EQ(s.at(x, y), background) << x << "," << y;
                continue;
            }
            // The grid's dots go on as they run through the sequence's band above.
            ASSERT_EQ(s.at(x, y), s.at(x, y - 16)) << x << "," << y;
            if (s.at(x, y) != background) ++grid_pixels;
        }
    int columns = 0; // the grid lines on the screen: the last one may lie past its edge
    for (int x = cells_left; x < 640; x += w) ++columns;
    EXPECT_GT(grid_pixels, columns * (480 - code_bands_top) / 3);
    // The key has the eight bands drawn where the sheet has none.
    EXPECT_GT(key_only, 8 * 28);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Worksheet,
                         testing::Values(Sheet{"10110001", "dark"}, Sheet{"1", "light"},
                                         Sheet{"01101001100101101001", "light"},
                                         Sheet{"0001110", "dark"}));

// The views that make the screen something else cannot be given together; the first pair is
// said on one line, with status 2, before anything runs.
TEST(Views, ThatExcludeEachOtherAreRefused) {
    const struct {
        std::vector<std::string> args;
        const char *said;
    } cases[] = {
        {{"--quiz", "--bits=101"}, "optiunile --quiz si --bits"},
        {{"--step", "--quiz=3"}, "optiunile --quiz si --step"},
        {{"--quiz", "--explore"}, "optiunile --quiz si --explore"},
        {{"--worksheet", "--quiz"}, "optiunile --quiz si --worksheet"},
        {{"--quiz=2", "--print"}, "optiunile --quiz si --print"},
        {{"--explore", "--step"}, "optiunile --step si --explore"},
        {{"--step", "--worksheet"}, "optiunile --step si --worksheet"},
        {{"--worksheet", "--explore"}, "optiunile --explore si --worksheet"},
        {{"--group", "--spectrum"}, "optiunile --spectrum si --group"},
        {{"--stats", "--spectrum"}, "optiunile --spectrum si --stats"},
        {{"--stats", "--quiz=2"}, "optiunile --quiz si --stats"},
        {{"--quiz=0"}, "intre 1 si 20, nu \"0\""},
        {{"--quiz=21"}, "intre 1 si 20, nu \"21\""},
        {{"--quiz="}, "intre 1 si 20, nu \"\""},
        {{"--quiz=x"}, "intre 1 si 20, nu \"x\""},
        {{"--quiz", "--quiz=2"}, "optiunea --quiz este data de doua ori"},
    };
    for (const auto &c : cases) {
        RunResult r = run_linecodes(c.args, "");
        EXPECT_EQ(r.status, 2) << c.said;
        EXPECT_TRUE(r.out.empty()) << c.said;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    RunResult en = run_linecodes({"--lang=en", "--step", "--explore"}, "");
    EXPECT_EQ(en.err, "linecodes: the options --step and --explore cannot be given together\n");
}

} // namespace
