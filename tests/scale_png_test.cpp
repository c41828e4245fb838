// --scale: the PNGs drawn again from the screen's drawing calls at a whole multiple of its size,
// each the very picture draw_scaled makes, in the theme's palette, its lines whole pixels wide;
// at 1 the screen's own PNG, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "export/export.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/scaled.h"
#include "picture/theme.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/line_widths.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

// One saved picture to check. The name becomes the last part of the test's name, where GoogleTest
// takes only letters, digits and underscores, and no two may be alike.
struct Scaled {
    const char *name;
    ScreenId screen;
    pc::Theme theme;
    int scale;
};

class ScaledPng : public testing::TestWithParam<Scaled> {};

// Draws a screen through the fake platform, saves it with write_image, then reads the file back
// and compares it with a picture made straight from the same drawing calls.
TEST_P(ScaledPng, IsTheScreenDrawnAgainAtItsSizeInTheThemesPalette) {
    const Scaled &c = GetParam();
    fresh_stores({});
    FakePlatform fake("");
    ASSERT_EQ(program({.bits = "10110001", .theme = c.theme, .screen = c.screen}), 0);
    // The framebuffer and the list of drawing calls are taken from the same run, as write_image is
    // handed both and they must describe one screen.
    const pc::Framebuffer fb = pc::screen();
    const std::vector<pc::Primitive> drawn = pc::drawn();

    const std::string path = temp_dir() + "/scaled.png";
    pc::Caption caption;
    caption.title = "The title";
    caption.description = "The description";
    std::string why;
    ASSERT_TRUE(pc::write_image(path, fb, drawn, why, caption, c.scale)) << why;

    // draw_scaled gives palette indices, not colours, so the file's pixels are turned back into
    // indices before the two are compared.
    pc::ScaledImage expected;
    draw_scaled(drawn, c.scale, 640 * c.scale, 480 * c.scale, expected);
    RgbImage png;
    ASSERT_TRUE(read_png(path, png));
    // The sizes are asserted, not just expected: the comparison below walks the expected pixels as
    // far as the file's go, so a larger file would read past their end.
    ASSERT_EQ(png.width, 640 * c.scale);
    ASSERT_EQ(png.height, 480 * c.scale);
    // The file's colours back to the theme's palette indices (255 for one not in it).
    const pc::Palette &palette = pc::palette_of(c.theme);
    pc::ScaledImage from_file{png.width, png.height, {}};
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            // No index from 0 to 15 equals 255, so a foreign colour shows up as a difference. The
            // loop goes on after a match, so of two equal palette entries the higher index is
            // kept.
            uint8_t index = 255;
            for (uint8_t k = 0; k < 16; ++k)
                if (png.at(x, y) ==
                    (uint32_t(palette[k][0]) << 16 | palette[k][1] << 8 | palette[k][2]))
                    index = k;
            from_file.pixels.push_back(index);
        }
    // Pixels lie row by row, so the position in the message divides by the width. At scale 2 a row
    // has 1280 pixels, and position 2570 is x 10 of row 2.
    const auto differ =
        std::mismatch(from_file.pixels.begin(), from_file.pixels.end(), expected.pixels.begin());
    ASSERT_TRUE(differ.first == from_file.pixels.end())
        << "first difference at pixel " << differ.first - from_file.pixels.begin();

    // Every line of a kind one whole width, the thin ones the scale's, as the file shows them.
    const SeenWidths widths = seen_widths(from_file, drawn, c.scale);
    // Comparing with the whole set also fails when no thin line is found, since an empty set is
    // not {3} at scale 3. The thick lines may be missing, so for them at most one width is asked.
    EXPECT_EQ(widths.thin_horizontal, std::set<int>{c.scale});
    EXPECT_EQ(widths.thin_vertical, std::set<int>{c.scale});
    EXPECT_LE(widths.thick.size(), 1u);

    // The caption has to reach the PNG's text entries at these scales too.
    const auto texts = png_texts(read_file(path));
    EXPECT_EQ(texts.at("Title"), "The title");
    EXPECT_EQ(texts.at("Description"), "The description");
}

// Both screens and both themes, at scales 2 to 4. Scale 1 is left to the test of the built program
// below, which compares whole files.
INSTANTIATE_TEST_SUITE_P(
    Saving, ScaledPng,
    testing::Values(Scaled{"codes_dark_2", ScreenId::codes, pc::Theme::dark, 2},
                    Scaled{"codes_dark_3", ScreenId::codes, pc::Theme::dark, 3},
                    Scaled{"group_dark_2", ScreenId::group, pc::Theme::dark, 2},
                    Scaled{"group_light_3", ScreenId::group, pc::Theme::light, 3},
                    Scaled{"codes_light_4", ScreenId::codes, pc::Theme::light, 4}),
    [](const testing::TestParamInfo<Scaled> &info) { return std::string(info.param.name); });

// The built program: --scale reaches every PNG of the run, not the SVG, and --scale=1 is
// today's file.
TEST(ScaleOption, SavesEveryPngOfTheRunAtTheScaleAndTheSvgAsEver) {
    const std::string dir = temp_dir();
    // Runs the program once with two --save options, so that one run writes a PNG and an SVG of
    // the same name. Each call needs a name of its own, or it would overwrite the files compared
    // later.
    auto saved = [&](const std::vector<std::string> &extra, const std::string &name) {
        std::vector<std::string> args = {"--bits=10110001", "--display=none",
                                         "--save=" + dir + "/" + name + ".png",
                                         "--save=" + dir + "/" + name + ".svg"};
        args.insert(args.end(), extra.begin(), extra.end());
        RunResult r = run_linecodes(args, "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    };
    // The run without --scale is the reference for the others. The scale is given both as
    // --scale=N and as a separate argument.
    saved({}, "plain");
    saved({"--scale=1"}, "one");
    saved({"--scale", "3"}, "three");
    saved({"--group", "--scale=2"}, "group");
    EXPECT_EQ(read_file(dir + "/one.png"), read_file(dir + "/plain.png"));
    EXPECT_EQ(read_file(dir + "/three.svg"), read_file(dir + "/plain.svg"));
    // Each size is 640 by 480 times the scale, so 3 gives 1920 by 1440. Only the first element
    // spells out its type, and the others are converted to it.
    for (auto [name, width, height] :
         {std::tuple{"plain", 640, 480}, {"three", 1920, 1440}, {"group", 1280, 960}}) {
        Image png;
        ASSERT_TRUE(read_png(dir + "/" + name + ".png", png)) << name;
        EXPECT_EQ(png.width, width) << name;
        EXPECT_EQ(png.height, height) << name;
    }
}

TEST(ScaleOption, ANumberOutsideOneToFourOrNotWholeIsRefusedInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char *says;
    };
    // Only the start of each message, cut just before the refused value, so one text serves many
    // cases.
    const char ro[] = "linecodes: --scale cere un numar intreg intre 1 si 4, nu \"";
    const char en[] = "linecodes: --scale needs a whole number from 1 to 4, not \"";
    // 2.0 is refused although its value is whole, and the twenty-digit number must not wrap round
    // into the range. Giving the option twice is refused even with equal values.
    const Case cases[] = {
        {{"--scale=0"}, ro},
        {{"--scale=5"}, ro},
        {{"--scale=2.5"}, ro},
        {{"--scale=2.0"}, ro},
        {{"--scale=-1"}, ro},
        {{"--scale="}, ro},
        {{"--scale=x"}, ro},
        {{"--scale=99999999999999999999"}, ro},
        {{"--lang=en", "--scale=1.5"}, en},
        {{"--scale=2", "--scale=2"}, "linecodes: optiunea --scale este data de doua ori"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--bits=10110001");
        RunResult r = run_linecodes(args, "\n");
        // The option under test stands last in each case, after --lang=en where that is given, so
        // it names the case in a failure.
        const std::string shown = c.args.back();
        EXPECT_EQ(r.status, 2) << shown;
        // Searching backwards from position 0 can match only at the start, so this asks that the
        // error begin with the text.
        EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << shown << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << ": " << r.err;
        EXPECT_EQ(r.out, "") << shown;
    }
}

} // namespace
