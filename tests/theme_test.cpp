// The light theme: the saved PNG and SVG are the default ones with black and white exchanged
// and the grid grey, and in both themes everything drawn stands out from the background by
// at least 3:1.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow/entry.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "picture/theme.h"
#include "support/case_name.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

constexpr uint32_t black = 0x000000, white = 0xFFFFFF, grey = 0x808080;

// WCAG 2's relative luminance of an sRGB colour, and the contrast ratio of two colours.
double luminance(const uint8_t rgb[3]) {
    double l[3];
    for (int k = 0; k < 3; ++k) {
        double c = rgb[k] / 255.0;
        l[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double contrast(const uint8_t a[3], const uint8_t b[3]) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ThemeContrast, TheRatioIsWcags) {
    const uint8_t k[3] = {0, 0, 0}, w[3] = {255, 255, 255}, yellow[3] = {255, 255, 85};
    EXPECT_NEAR(contrast(k, w), 21.0, 1e-9);
    EXPECT_LT(contrast(yellow, w), 3.0) << "yellow on white would not do";
}

// An explored screen holds every colour a screen has: the lines and texts, the grid and the
// cursor. Each, in each theme, stands out from the background by 3:1 at least.
TEST(ThemeContrast, EveryColourOfAnExploredScreenStandsOutByThreeToOne) {
    for (pc::Theme theme : {pc::Theme::dark, pc::Theme::light}) {
        SCOPED_TRACE(theme == pc::Theme::light ? "light" : "dark");
        fresh_stores({});
        FakePlatform fake("");
        FakePlatform::keys = {pc::char_key('q')};
        ASSERT_EQ(program({.bits = "10110001", .theme = theme, .mode = Mode::explore}), 0);
        ASSERT_FALSE(FakePlatform::shown.empty());
        const pc::Framebuffer &fb = FakePlatform::shown.front();
        EXPECT_EQ(fb.theme, theme);
        std::set<int> drawn;
        for (const auto &row : fb.pixels)
            for (uint8_t c : row)
                if (c != 0) drawn.insert(c);
        EXPECT_TRUE(drawn.count(15) && drawn.count(14) && drawn.count(pc::grid_index(theme)))
            << "lines, cursor and grid are not all there";
        const pc::Palette &palette = pc::palette_of(theme);
        for (int c : drawn) EXPECT_GE(contrast(palette[c], palette[0]), 3.0) << "colour " << c;
    }
}

// The light grid is a grey between the black lines and the white paper.
TEST(ThemeContrast, TheLightGridIsAGreyOfItsOwn) {
    const pc::Palette &light = pc::palette_of(pc::Theme::light);
    const uint8_t *g = light[pc::grid_index(pc::Theme::light)];
    EXPECT_TRUE(g[0] == g[1] && g[1] == g[2]) << "not a grey";
    EXPECT_LT(luminance(light[15]), luminance(g));
    EXPECT_LT(luminance(g), luminance(light[0]));
    EXPECT_EQ(pc::grid_index(pc::Theme::dark), 15) << "the default grid is the lines' white";
}

// The screen's pixels as the program draws them, each marked with what drew it last: 1 the
// dotted grid, 2 a solid line or a text, 0 nothing.
std::vector<uint8_t> drawn_by(const std::string &bits) {
    FakePlatform fake("");
    fresh_stores({});
    short n = 0;
    secventa_gata(bits.c_str(), n);
    open_screen();
    draw_screen(n);
    auto marks = std::make_unique<pc::Framebuffer>();
    pc::clear(*marks, 0);
    std::vector<pc::Segment> strokes;
    for (const pc::Primitive &p : pc::drawn()) {
        uint8_t mark = p.style == pc::LineStyle::Dotted ? 1 : 2;
        if (p.kind == pc::Primitive::Kind::Line)
            pc::draw_line(*marks, p.x1, p.y1, p.x2, p.y2, {p.style, p.thickness, mark}, p.clip);
        if (p.kind == pc::Primitive::Kind::Text) {
            strokes.clear();
            pc::text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes);
            pc::draw_strokes(*marks, strokes, 2, p.clip);
        }
    }
    pc::restorecrtmode();
    return {&marks->pixels[0][0], &marks->pixels[0][0] + sizeof marks->pixels};
}

struct Saved {
    RgbImage png;
    std::string svg;
};

Saved saved_by(const std::vector<std::string> &args, const std::string &dir) {
    std::vector<std::string> all = args;
    all.insert(all.end(),
               {"--display=none", "--save=" + dir + "/s.png", "--save=" + dir + "/s.svg"});
    RunResult r = run_linecodes(all, "");
    EXPECT_EQ(r.status, 0) << r.err;
    Saved saved;
    EXPECT_TRUE(read_png(dir + "/s.png", saved.png));
    saved.svg = read_file(dir + "/s.svg");
    return saved;
}

// The default SVG as the light theme should have it: the picture's stroke black, its
// background white, and every dotted line grey.
std::string lightened(const std::string &svg) {
    std::istringstream lines(svg);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        auto exchange = [&](const std::string &from, const std::string &to) {
            size_t at = line.find(from);
            if (at != std::string::npos) line.replace(at, from.size(), to);
        };
        if (line.rfind("<svg ", 0) == 0) exchange("stroke=\"#ffffff\"", "stroke=\"#000000\"");
        if (line.rfind("<rect width=\"640\" height=\"480\"", 0) == 0)
            exchange("fill=\"#000000\"", "fill=\"#ffffff\"");
        if (line.rfind("<line ", 0) == 0)
            exchange(" stroke-dasharray", " stroke=\"#808080\" stroke-dasharray");
        out += line + "\n";
    }
    return out;
}

struct Themed {
    const char *what;
    std::vector<std::string> args; // the sequence, then the light theme asked for
};

void PrintTo(const Themed &t, std::ostream *os) {
    *os << t.what;
}

class LightTheme : public testing::TestWithParam<Themed> {};

TEST_P(LightTheme, IsTheDefaultPictureWithBlackAndWhiteExchangedAndTheGridGrey) {
    const std::vector<std::string> &args = GetParam().args;
    std::string dir = temp_dir();
    Saved dark = saved_by({args.front()}, dir);
    Saved light = saved_by(args, dir);
    ASSERT_EQ(dark.png.width, 640);
    ASSERT_EQ(light.png.width, 640);
    ASSERT_EQ(light.png.height, 480);
    std::vector<uint8_t> marks = drawn_by(args.front().substr(7));

    int wrong = 0, grid = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint8_t mark = marks[y * 640 + x];
            uint32_t d = dark.png.at(x, y), l = light.png.at(x, y);
            uint32_t want_dark = mark ? white : black;
            uint32_t want_light = mark == 1 ? grey : mark == 2 ? black : white;
            grid += mark == 1;
            if ((d != want_dark || l != want_light) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << d << " and " << l
                              << ", drawn by " << int(mark);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(grid, 100) << "the grid is missing";

    EXPECT_EQ(light.svg, lightened(dark.svg));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LightTheme,
    testing::Values(Themed{"eight bits", {"--bits=10110001", "--theme=light"}},
                    Themed{"one bit, the value as the next word", {"--bits=1", "--theme", "light"}},
                    Themed{"twenty bits", {"--bits=01101101101101101101", "--theme=light"}}),
    case_name<Themed>);

// Asked for by name, the dark theme is the default, byte for byte.
TEST(DarkTheme, IsTheDefaultByteForByte) {
    std::string dir = temp_dir();
    for (const char *ext : {".png", ".svg"}) {
        RunResult a =
            run_linecodes({"--bits=0110", "--display=none", "--save=" + dir + "/a" + ext}, "");
        RunResult b = run_linecodes(
            {"--bits=0110", "--theme=dark", "--display=none", "--save=" + dir + "/b" + ext}, "");
        ASSERT_EQ(a.status, 0);
        ASSERT_EQ(b.status, 0);
        EXPECT_EQ(read_file(dir + "/a" + ext), read_file(dir + "/b" + ext)) << ext;
    }
}

} // namespace
