// The screen drawn again at a scale: at 1x the very screen, at whole scales its pixels copied,
// at fractional ones every line of a kind one width wherever it lies.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/raster.h"
#include "picture/scaled.h"
#include "support/case_name.h"
#include "support/fakes.h"
#include "support/line_widths.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

using pc::LineStyle;
using pc::Primitive;

// The screen of a run given this input, and what was drawn on it.
struct Screen {
    // Held by value, so a later run cannot change a screen already taken.
    pc::Framebuffer fb;
    std::vector<Primitive> drawn;
};

// Runs the whole dialogue on fresh stores. The status is checked with EXPECT because ASSERT cannot
// be used in a function that returns a value.
Screen screen_of(const std::string &input) {
    fresh_stores({});
    FakePlatform fake(input);
    EXPECT_EQ(program(), 0) << FakePlatform::output;
    return Screen{pc::screen(), pc::drawn()};
}

// Answers to the dialogue: 2 to type a sequence, then its length, then its bits, here 10110001.
// The second one gives its twenty bits on one line, parted by spaces.
const char eight_bits[] = "2\n8\n1\n0\n1\n1\n0\n0\n0\n1\n";
const char twenty_bits[] = "2\n20\n1 0 1 1 0 0 0 1 1 1 0 1 0 0 1 1 0 0 0 1\n";

// The screen's pixels copied at a scale by nearest neighbour: what a window showed before.
pc::ScaledImage nearest_copy(const pc::Framebuffer &fb, double scale) {
    // The sizes are rounded to the nearest pixel, as in the tests that call draw_scaled. At
    // 981/640 the height 735.75 becomes 736.
    pc::ScaledImage copy;
    copy.width = static_cast<int>(std::lround(pc::screen_width * scale));
    copy.height = static_cast<int>(std::lround(pc::screen_height * scale));
    // Whole division picks the source pixel. At 1.6x, columns 0 to 7 of the copy come from columns
    // 0, 0, 1, 1, 2, 3, 3 and 4 of the screen, so some are doubled and others not.
    for (int y = 0; y < copy.height; ++y)
        for (int x = 0; x < copy.width; ++x)
            copy.pixels.push_back(
                fb.pixels[y * pc::screen_height / copy.height][x * pc::screen_width / copy.width]);
    return copy;
}

std::string listed(const std::set<int> &widths) {
    std::ostringstream out;
    for (int w : widths) out << w << " ";
    return out.str();
}

// The first pixel where two pictures differ, for a message; "none" when they do not.
std::string first_difference(const pc::ScaledImage &a, const pc::ScaledImage &b) {
    // The sizes come first: the loops use the first picture's bounds for both, so a smaller second
    // one would be read outside its pixels.
    if (a.width != b.width || a.height != b.height) return "the sizes differ";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.at(x, y)) + " against " + std::to_string(b.at(x, y));
    return "none";
}

// A scale and the dialogue input that makes the screen to draw at it.
struct Sharp {
    const char *what;
    double scale;
    const char *input;
};

class ScaledScreen : public testing::TestWithParam<Sharp> {};

// Draws a real screen at the scale and measures its lines in the result. A set with two widths
// means lines of one kind came out uneven, an empty one that none was found.
TEST_P(ScaledScreen, DrawsEveryLineOfAKindAtOneWidth) {
    const Sharp &c = GetParam();
    Screen screen = screen_of(c.input);
    pc::ScaledImage picture;
    int width = static_cast<int>(std::lround(pc::screen_width * c.scale));
    int height = static_cast<int>(std::lround(pc::screen_height * c.scale));
    pc::draw_scaled(screen.drawn, c.scale, width, height, picture);
    SeenWidths seen = seen_widths(picture, screen.drawn, c.scale);
    // Each kind is there, at one width, and none of them is lost.
    EXPECT_EQ(seen.thin_vertical.size(), 1u) << listed(seen.thin_vertical);
    EXPECT_EQ(seen.thin_horizontal.size(), 1u) << listed(seen.thin_horizontal);
    EXPECT_EQ(seen.thick.size(), 1u) << listed(seen.thick);
    EXPECT_EQ(seen.dots.size(), 1u) << listed(seen.dots);
    EXPECT_EQ(seen.thin_vertical, seen.thin_horizontal);
    // A failed EXPECT above does not stop the test, so an empty set must not be dereferenced here
    // or for the thick lines.
    int thin = seen.thin_vertical.empty() ? 0 : *seen.thin_vertical.begin();
    // The one width has to be the scale rounded down or up, so 1 or 2 at 1.6x. A thick line must
    // beat it by at least two pixels, so with thin lines of 2 it needs 4 or more, and the two
    // kinds stay easy to tell apart.
    EXPECT_GE(thin, std::floor(c.scale));
    EXPECT_LE(thin, std::ceil(c.scale));
    EXPECT_GT(seen.thick.empty() ? 0 : *seen.thick.begin(), thin + 1);
}

// Fractional scales alone, where rounding can make widths differ. The screen of twenty bits is
// tried as well as that of eight, at two of the scales.
INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledScreen,
    testing::Values(Sharp{"1.6x, 1024x768 on a 1366x768 laptop", 1.6, eight_bits},
                    Sharp{"1.25x", 1.25, eight_bits}, Sharp{"2.5x", 2.5, eight_bits},
                    Sharp{"1.6x with twenty bits", 1.6, twenty_bits},
                    Sharp{"1.53x, 981x736 under a panel", 981.0 / 640, twenty_bits}),
    case_name<Sharp>);

// What the widths are judged by sees the fault they guard against: a copy of the pixels at 1.6x
// has thin lines 1 and 2 pixels wide.
TEST(ScaledScreen, APixelCopyAtAFractionIsSeenUneven) {
    // The same measure as in the test above, on a picture known to be uneven. Were it to find one
    // width here, its passing there would prove nothing.
    Screen screen = screen_of(eight_bits);
    SeenWidths seen = seen_widths(nearest_copy(screen.fb, 1.6), screen.drawn, 1.6);
    EXPECT_EQ(seen.thin_vertical, (std::set<int>{1, 2}));
    EXPECT_EQ(seen.thin_horizontal, (std::set<int>{1, 2}));
}

// At scale 1 nearest_copy takes each pixel from its own place, so it only turns the framebuffer
// into a ScaledImage. Comparing every pixel covers the texts, which the line widths say nothing
// about.
TEST(ScaledScreen, AtOnceIsTheScreenItselfTextsAndAll) {
    for (const char *input : {eight_bits, twenty_bits}) {
        Screen screen = screen_of(input);
        pc::ScaledImage picture;
        pc::draw_scaled(screen.drawn, 1, pc::screen_width, pc::screen_height, picture);
        EXPECT_EQ(first_difference(picture, nearest_copy(screen.fb, 1)), "none");
    }
}

// Lines of every kind, each alone, against what the screen draws of them.
struct Lines {
    // A list of drawing calls under one name, painted in order on one picture.
    const char *what;
    std::vector<Primitive> drawn;
    bool level; // horizontal and vertical only: at a whole scale the screen's pixels copied
};

// Builds a line as the screen would record it. The defaults are a thin solid line in colour 15,
// clipped to the whole screen, whose bounds 639 and 479 are themselves inside. The fields not set
// here stay zero.
Primitive line(int x1, int y1, int x2, int y2, LineStyle style = LineStyle::Solid,
               int thickness = 1, uint8_t colour = 15, pc::Rect clip = {0, 0, 639, 479}) {
    Primitive p{};
    p.kind = Primitive::Kind::Line;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.style = style, p.thickness = thickness, p.colour = colour, p.clip = clip;
    return p;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const Lines &l, std::ostream *os) {
    *os << l.what;
}

class ScaledLines : public testing::TestWithParam<Lines> {};

// Draws the same lines twice, with draw_line on a framebuffer and with draw_scaled from the list,
// then compares the framebuffer's enlarged pixels with the scaled picture.
TEST_P(ScaledLines, AtWholeScalesAreTheScreensPixelsCopied) {
    const Lines &c = GetParam();
    pc::Framebuffer fb;
    // The comparison takes in the background too, so the framebuffer has to start as colour 0
    // throughout.
    pc::clear(fb, 0);
    for (const Primitive &p : c.drawn)
        pc::draw_line(fb, p.x1, p.y1, p.x2, p.y2, {p.style, p.thickness, p.colour}, p.clip);
    // Slanted lines are compared at 1x alone. At 2x a copy has steps two pixels high, which a line
    // drawn at that size need not have.
    for (int scale : {1, 2, 3}) {
        if (scale > 1 && !c.level) continue;
        pc::ScaledImage picture;
        pc::draw_scaled(c.drawn, scale, pc::screen_width * scale, pc::screen_height * scale,
                        picture);
        // At a whole scale every screen pixel becomes an even block: at 3x, columns 3, 4 and 5 all
        // come from column 1.
        EXPECT_EQ(first_difference(picture, nearest_copy(fb, scale)), "none") << scale << "x";
    }
}

// The clip area of the cut lines: columns 100 to 200 and rows 100 to 150. The line at row 151 lies
// just below it and must leave nothing.
const pc::Rect box{100, 100, 200, 150};

// The dotted rows run in opposite directions, from 11 to 300 and from 301 to 12, so a pattern
// begun at the left end whatever the direction can be told from one begun at the first point. The
// lines from -20 to 700 and from -5 to 500 must be cut at the screen's bounds at every scale.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScaledLines,
    testing::Values(Lines{"solid both ways", {line(10, 20, 300, 20), line(40, 5, 40, 400)}, true},
                    Lines{"drawn backwards", {line(300, 30, 10, 30), line(50, 400, 50, 5)}, true},
                    Lines{"a point", {line(7, 9, 7, 9)}, true},
                    Lines{"dotted from either end, the pattern from the first point",
                          {line(11, 40, 300, 40, LineStyle::Dotted),
                           line(301, 41, 12, 41, LineStyle::Dotted),
                           line(60, 3, 60, 477, LineStyle::Dotted)},
                          true},
                    Lines{"thick",
                          {line(20, 200, 20, 300, LineStyle::Solid, 3),
                           line(5, 60, 90, 60, LineStyle::Solid, 3)},
                          true},
                    Lines{"in colour", {line(10, 300, 200, 300, LineStyle::Solid, 1, 14)}, true},
                    Lines{"cut by the clip area, a thick one on its edge and one outside it",
                          {line(50, 120, 250, 120, LineStyle::Solid, 1, 15, box),
                           line(150, 20, 150, 300, LineStyle::Dotted, 1, 15, box),
                           line(100, 90, 100, 170, LineStyle::Solid, 3, 15, box),
                           line(120, 151, 180, 151, LineStyle::Solid, 1, 15, box)},
                          true},
                    Lines{"at the screen's edges and beyond them",
                          {line(-20, 0, 700, 0), line(639, -5, 639, 500),
                           line(0, 479, 639, 479, LineStyle::Dotted, 3)},
                          true},
                    Lines{"slanted, thin, thick and dotted",
                          {line(10, 10, 200, 90), line(300, 10, 320, 200, LineStyle::Solid, 3),
                           line(400, 100, 600, 20, LineStyle::Dotted)},
                          false}),
    case_name<Lines>);

} // namespace
