// The framebuffer's line: exact pixels on small stretches of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "picture/raster.h"
#include "support/case_name.h"
#include "support/shown.h"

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

// The grid's first line, from the top of the first band to the screen's last row.
TEST(Raster, DottedPatternRepeatsEvery16PixelsDownALongLine) {
    static Framebuffer fb;
    pc::clear(fb, 0);
    const int x = shown::cells_left, top = shown::grid_top, bottom = shown::grid_bottom;
    pc::draw_line(fb, x, top, x, bottom, Pen{LineStyle::Dotted, 1, 15}, whole);
    for (int y = top; y <= bottom; ++y) {
        bool on = (pc::dotted_pattern >> (15 - (y - top) % 16)) & 1;
        ASSERT_EQ(fb.pixels[y][x] != 0, on) << "y = " << y;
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

// Level and upright lines, stepped pixel by pixel along their one axis: the pattern counts
// from the first point whatever the clip area cuts off, and a thick line covers one pixel more
// on each side across its direction (a single point, up and down).
TEST(Raster, LevelAndUprightLinesCoverExactlyTheirSteps) {
    struct Ends {
        int x1, y1, x2, y2;
    };
    const Ends lines[] = {{40, 47, 640, 47},    {600, 100, 3, 100}, {40, 47, 40, 479},
                          {115, 300, 115, 0},   {0, 0, 639, 0},     {639, 479, 639, 0},
                          {-20, 479, 700, 479}, {5, 5, 5, 5},       {320, -30, 320, 30}};
    const Pen pens[] = {thin,
                        {LineStyle::Solid, 3, 15},
                        {LineStyle::Dotted, 1, 15},
                        {LineStyle::Dotted, 3, 15},
                        {LineStyle::Sparse, 1, 15}};
    // The last four cut the lines above one, two, three and more steps into their pattern.
    const Rect clips[] = {whole,
                          {100, 40, 400, 200},
                          {-50, -50, 2000, 2000},
                          {0, 0, 39, 479},
                          {300, 300, 200, 200},
                          {41, 48, 598, 478},
                          {42, 49, 597, 477},
                          {43, 50, 596, 476},
                          {57, 63, 301, 250}};
    static Framebuffer fb, expected;
    for (const Ends &l : lines)
        for (const Pen &pen : pens)
            for (const Rect &clip : clips) {
                pc::clear(fb, 0);
                pc::clear(expected, 0);
                pc::draw_line(fb, l.x1, l.y1, l.x2, l.y2, pen, clip);
                int steps = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
                int sx = (l.x2 > l.x1) - (l.x2 < l.x1), sy = (l.y2 > l.y1) - (l.y2 < l.y1);
                int w = pen.thickness == 3 ? 1 : 0;
                for (int k = 0; k <= steps; ++k) {
                    // Dotted: two on, two off; sparse: one on, three off.
                    bool on = pen.style == LineStyle::Solid ||
                              (pen.style == LineStyle::Dotted ? k % 4 < 2 : k % 4 == 0);
                    for (int d = -w; d <= w && on; ++d) {
                        int x = l.x1 + k * sx + (sx == 0 && sy != 0 ? d : 0);
                        int y = l.y1 + k * sy + (sx == 0 && sy != 0 ? 0 : d);
                        if (x >= std::max(clip.left, 0) && x <= std::min(clip.right, 639) &&
                            y >= std::max(clip.top, 0) && y <= std::min(clip.bottom, 479))
                            expected.pixels[y][x] = 15;
                    }
                }
                int wrong = 0;
                for (int y = 0; y < pc::screen_height; ++y)
                    for (int x = 0; x < pc::screen_width; ++x)
                        wrong += fb.pixels[y][x] != expected.pixels[y][x];
                ASSERT_EQ(wrong, 0)
                    << "line " << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2
                    << ", thickness " << pen.thickness << ", style " << int(pen.style) << ", clip "
                    << clip.left << "," << clip.top << " to " << clip.right << "," << clip.bottom;
            }
}

// Strokes drawn together, as a text's are, give the very pixels of each drawn as a line:
// short ones in every direction and long ones, wholly inside the clip area, cut by it, and off
// the screen.
TEST(Raster, StrokesAreExactlyThePixelsOfTheirLines) {
    struct Point {
        int x, y;
    };
    // The corners of the screen and of the clip areas below, and points well inside and out.
    const Point starts[] = {{40, 47},   {600, 400}, {0, 0},    {639, 479},
                            {320, 240}, {5, 100},   {-3, 100}, {638, 481}};
    std::vector<pc::Segment> strokes;
    for (const Point &p : starts)
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy)
                strokes.push_back({short(p.x), short(p.y), short(p.x + dx), short(p.y + dy)});
    for (pc::Segment s : {pc::Segment{40, 47, 639, 47},
                          {0, 0, 639, 479},
                          {-100, -50, 700, 530},
                          {600, 10, 20, 470},
                          {320, 500, 320, -20}})
        strokes.push_back(s);
    const Rect clips[] = {whole, {40, 47, 600, 400}, {-50, -50, 2000, 2000}, {5, 0, 4, 479}};
    static Framebuffer fb, expected;
    for (const Rect &clip : clips) {
        for (const pc::Segment &s : strokes) {
            pc::clear(fb, 0);
            pc::clear(expected, 0);
            pc::draw_strokes(fb, {&s, 1}, 15, clip);
            pc::draw_line(expected, s.x1, s.y1, s.x2, s.y2, thin, clip);
            ASSERT_EQ(std::memcmp(&fb, &expected, sizeof fb), 0)
                << "stroke " << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2 << ", clip "
                << clip.left << "," << clip.top << " to " << clip.right << "," << clip.bottom;
        }
        pc::clear(fb, 0);
        pc::clear(expected, 0);
        pc::draw_strokes(fb, strokes, 15, clip);
        for (const pc::Segment &s : strokes)
            pc::draw_line(expected, s.x1, s.y1, s.x2, s.y2, thin, clip);
        EXPECT_EQ(std::memcmp(&fb, &expected, sizeof fb), 0)
            << "all at once, clip " << clip.left << "," << clip.top;
    }
}

// The screen's size is written once, in the framebuffer's header; every other file takes it
// from there.
TEST(Raster, TheScreensSizeIsWrittenInOnePlace) {
    namespace fs = std::filesystem;
    const std::regex size_number(R"(\b(640|480)\b)");
    std::vector<std::string> files;
    for (const auto &entry :
         fs::recursive_directory_iterator(fs::path(LINECODES_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, size_number)) {
                files.push_back(fs::relative(entry.path(), LINECODES_SOURCE_DIR).string());
                break;
            }
    }
    EXPECT_EQ(files, std::vector<std::string>{"src/picture/raster.h"});
}

} // namespace
