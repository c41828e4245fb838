// The worksheet: the screen of the sequence with its code bands left for the student to draw,
// on faint guides, with a line for the name and the date and a sentence that says what to
// draw; beside the same screen as the answer key; and the views that cannot go with one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "picture/font.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "texts/texts.h"

namespace {

constexpr int row_height = 479 / 10;
constexpr int code_bands_top = 2 * row_height; // NRZI's row, the first under the sequence
constexpr int cells_left = 40;                 // where every band's cells start
// Rows of the dotted grid alone, between the sequence's band and NRZI's.
constexpr int grid_rows_top = row_height + 29, grid_rows = 16;
constexpr uint32_t guide_grey = 0x555555;

// The rows of the guides: the high and the low level of the five level bands (NRZI to PE), the
// zero axis of the three impulse bands (TB, DUO, BIP).
std::vector<int> guide_rows() {
    std::vector<int> rows;
    for (int row = 2; row <= 9; ++row) {
        int top = row * row_height, bottom = (row + 1) * row_height - 20;
        if (row <= 6)
            rows.insert(rows.end(), {top, bottom});
        else
            rows.push_back((top + bottom) / 2);
    }
    return rows;
}

// A text as the font draws it at size 4, centred on (x, y): its pixels, and the box around them.
struct Ink {
    std::vector<std::vector<bool>> on = std::vector<std::vector<bool>>(480, std::vector<bool>(640));
    int left = 640, top = 480, right = -1, bottom = -1;
    void add(const char *text, int x, int y) {
        std::vector<pc::Segment> strokes;
        pc::text_segments(text, x, y, 4, 1, 1, strokes);
        pc::Framebuffer fb;
        pc::clear(fb, 0);
        for (const pc::Segment &s : strokes)
            pc::draw_line(fb, s.x1, s.y1, s.x2, s.y2, {pc::LineStyle::Solid, 1, 15},
                          {0, 0, 639, 479});
        for (int v = 0; v < 480; ++v)
            for (int u = 0; u < 640; ++u)
                if (fb.pixels[v][u]) {
                    on[v][u] = true;
                    left = std::min(left, u), right = std::max(right, u);
                    top = std::min(top, v), bottom = std::max(bottom, v);
                }
    }
};

struct Sheet {
    const char *bits;
    const char *theme;
    Lang lang;
};

class Worksheet : public testing::TestWithParam<Sheet> {};

// Everything but the code bands' cells, the name's line and the instruction is the answer
// key's, pixel for pixel; in the cells there is the grid, and on the guides' rows across the
// sequence's cells dots of dark grey, a dot of at most two pixels on every other pair. The two
// texts are the catalogue's in the run's language, under the title and under the bands.
TEST_P(Worksheet, IsTheAnswerKeyWithEmptyCodeBandsOnFaintGuides) {
    const Sheet &c = GetParam();
    std::string dir = temp_dir();
    std::string theme = std::string("--theme=") + c.theme;
    std::string lang = std::string("--lang=") + (c.lang == Lang::en ? "en" : "ro");
    RunResult sheet = run_linecodes({"--bits", c.bits, "--worksheet", "--display=none", theme, lang,
                                     "--save=" + dir + "/sheet.png"},
                                    "");
    RunResult key = run_linecodes(
        {"--bits", c.bits, "--display=none", theme, lang, "--save=" + dir + "/key.png"}, "");
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    ASSERT_EQ(key.status, 0) << key.err;
    EXPECT_EQ(sheet.out, key.out);
    RgbImage s, k;
    ASSERT_TRUE(read_png(dir + "/sheet.png", s));
    ASSERT_TRUE(read_png(dir + "/key.png", k));
    const uint32_t background = s.at(0, 479), ink_colour = background ^ 0xFFFFFF;
    Ink texts;
    texts.add(text(Text::worksheet_name_date, c.lang), 319, 30);
    texts.add(text(Text::worksheet_instruction, c.lang), 319, 466);
    const int n = static_cast<int>(std::string(c.bits).size()), w = 600 / n;
    const int end = std::min(639, cells_left + n * w); // the sequence's last grid line
    const std::vector<int> rows = guide_rows();
    int grid_pixels = 0, key_only = 0, ink = 0;
    std::vector<int> dots(480, 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (texts.on[y][x]) {
                ASSERT_EQ(s.at(x, y), ink_colour) << x << "," << y;
                ++ink;
                continue;
            }
            if (y < code_bands_top || x < cells_left - 1) {
                ASSERT_EQ(s.at(x, y), k.at(x, y)) << x << "," << y;
                continue;
            }
            if (s.at(x, y) != k.at(x, y)) ++key_only;
            bool guide =
                x >= cells_left && x <= end && std::find(rows.begin(), rows.end(), y) != rows.end();
            if (guide && s.at(x, y) == guide_grey) {
                ++dots[y];
                if (x >= cells_left + 2) { // no dot longer than two pixels
                    ASSERT_FALSE(s.at(x - 1, y) == guide_grey && s.at(x - 2, y) == guide_grey)
                        << x << "," << y;
                }
                continue;
            }
            bool on_grid = x >= cells_left && (x - cells_left) % w == 0;
            if (!on_grid) {
                ASSERT_EQ(s.at(x, y), background) << x << "," << y;
                continue;
            }
            // The grid's dots go on as they run between the sequence's band and NRZI's.
            ASSERT_EQ(s.at(x, y), s.at(x, grid_rows_top + (y - grid_rows_top) % grid_rows))
                << x << "," << y;
            if (s.at(x, y) != background) ++grid_pixels;
        }
    EXPECT_GT(ink, 200) << "both texts drawn";
    for (int y : rows) {
        EXPECT_GE(dots[y], (end - cells_left) * 2 / 5) << "the guide at " << y;
        EXPECT_LE(dots[y], (end - cells_left) * 3 / 5 + 2) << "the guide at " << y;
    }
    int columns = 0; // the grid lines on the screen: the last one may lie past its edge
    for (int x = cells_left; x < 640; x += w) ++columns;
    EXPECT_GT(grid_pixels, columns * (480 - code_bands_top) / 3);
    // The key has the eight bands drawn where the sheet has none.
    EXPECT_GT(key_only, 8 * 28);
}

// The same sheet as an SVG: each guide one dotted line of its own grey across the sequence's
// cells, no other line of that grey; the texts the key does not have, two paths, lie on the
// name's line and on the instruction.
TEST_P(Worksheet, AsAnSvgHasEachGuideAndBothTexts) {
    const Sheet &c = GetParam();
    std::string dir = temp_dir();
    std::string theme = std::string("--theme=") + c.theme;
    std::string lang = std::string("--lang=") + (c.lang == Lang::en ? "en" : "ro");
    RunResult sheet = run_linecodes({"--bits", c.bits, "--worksheet", "--display=none", theme, lang,
                                     "--save=" + dir + "/sheet.svg"},
                                    "");
    RunResult key = run_linecodes(
        {"--bits", c.bits, "--display=none", theme, lang, "--save=" + dir + "/key.svg"}, "");
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    ASSERT_EQ(key.status, 0) << key.err;
    const std::string svg = read_file(dir + "/sheet.svg"), key_svg = read_file(dir + "/key.svg");
    const int n = static_cast<int>(std::string(c.bits).size());
    const std::string x2 = std::to_string(cells_left + n * (600 / n) + 1);
    static const std::regex line(
        R"re(<line x1="([0-9.]+)" y1="([0-9.]+)" x2="([0-9.]+)" y2="([0-9.]+)"([^>]*)/>)re");
    std::multiset<std::string> guides;
    for (std::sregex_iterator m(svg.begin(), svg.end(), line), e; m != e; ++m) {
        std::string rest = (*m)[5];
        if (rest.find("stroke=\"#555555\"") == std::string::npos) continue;
        EXPECT_EQ((*m)[1], "40");
        EXPECT_EQ((*m)[3], x2);
        EXPECT_EQ((*m)[2], (*m)[4]) << "level";
        EXPECT_NE(rest.find("stroke-dasharray=\"2 2\""), std::string::npos) << rest;
        guides.insert((*m)[2]);
    }
    std::multiset<std::string> expected;
    for (int y : guide_rows()) expected.insert(std::to_string(y) + ".5");
    EXPECT_EQ(guides, expected);
    EXPECT_EQ(key_svg.find("#555555"), std::string::npos) << "the key has no guides";

    static const std::regex path(R"re(<path d="([^"]*)")re");
    std::set<std::string> keys;
    for (std::sregex_iterator m(key_svg.begin(), key_svg.end(), path), e; m != e; ++m)
        keys.insert((*m)[1]);
    std::vector<std::string> added;
    for (std::sregex_iterator m(svg.begin(), svg.end(), path), e; m != e; ++m)
        if (!keys.count((*m)[1])) added.push_back((*m)[1]);
    ASSERT_EQ(added.size(), 2u);
    const char *said[] = {text(Text::worksheet_name_date, c.lang),
                          text(Text::worksheet_instruction, c.lang)};
    const int ys[] = {30, 466};
    static const std::regex point(R"([ML](-?[0-9.]+) (-?[0-9.]+))");
    for (int t = 0; t < 2; ++t) {
        Ink ink;
        ink.add(said[t], 319, ys[t]);
        int points = 0;
        for (std::sregex_iterator m(added[t].begin(), added[t].end(), point), e; m != e; ++m) {
            double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
            EXPECT_TRUE(x >= ink.left && x <= ink.right + 1 && y >= ink.top && y <= ink.bottom + 1)
                << said[t] << ": " << x << "," << y;
            ++points;
        }
        EXPECT_GT(points, 50) << said[t];
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, Worksheet,
                         testing::Values(Sheet{"10110001", "dark", Lang::ro},
                                         Sheet{"1", "light", Lang::en},
                                         Sheet{"01101001100101101001", "light", Lang::en},
                                         Sheet{"0001110", "dark", Lang::ro},
                                         Sheet{"10110001", "light", Lang::ro},
                                         Sheet{"01", "dark", Lang::en}));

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
