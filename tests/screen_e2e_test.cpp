// The built program as a user runs it with no display: its transcript and the saved screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "picture/font.h"
#include "picture/raster.h"
#include "support/png_image.h"
#include "support/run.h"

namespace {

const char menu[] = "Codarea se executa pentru :\n\r\n\r"
                    "1. O secventa oarecare\n\r"
                    "2. O secventa data\n\r\n\r"
                    "Optiune : ";

// The pixels of a text drawn alone on a black screen.
pc::Framebuffer alone(const char *text, int x, int y) {
    pc::Framebuffer fb;
    pc::clear(fb, 0);
    std::vector<pc::Segment> segs;
    pc::text_segments(text, x, y, 4, 0, 1, segs);
    for (auto &s : segs)
        pc::draw_line(fb, s.x1, s.y1, s.x2, s.y2, {pc::LineStyle::Solid, 1, 15}, {0, 0, 639, 479});
    return fb;
}

TEST(ScreenEndToEnd, OtherOptionShowsTwentyZerosTheGridAndTheLabels) {
    std::string png = temp_dir() + "/out.png";
    RunResult r = run_linecodes({"--display=none", "--save=" + png}, "3\n");
    EXPECT_EQ(r.out, menu);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);

    Image im;
    ASSERT_TRUE(read_png(png, im));
    ASSERT_EQ(im.width, 640);
    ASSERT_EQ(im.height, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_TRUE(im.at(x, y) == 0 || im.at(x, y) == 15);

    // Each digit's cell holds exactly a "0" as the font draws it, on the band's middle line.
    for (int i = 0; i < 20; ++i) {
        int x = 55 + 30 * i;
        pc::Framebuffer zero = alone("0", x, 60);
        for (int y = 52; y <= 68; ++y)
            for (int dx = 1; dx < 14; ++dx)
                ASSERT_EQ(im.lit(x + dx, y), zero.pixels[y][x + dx] != 0)
                    << "digit " << i << " at x " << x + dx << ", y " << y << "\n"
                    << ascii(im, x, 52, x + 14, 68);
    }

    // Grid lines at every cell boundary, dotted from the SECV. band's top to the last row,
    // seen in the gaps between the bands.
    for (int x = 40; x <= 610; x += 30) {
        EXPECT_TRUE(im.lit(x, 479)) << x;
        for (int y = 75; y < 94; ++y)
            EXPECT_EQ(im.lit(x, y), ((pc::dotted_pattern >> (15 - (y - 47) % 16)) & 1) != 0)
                << "grid x " << x << ", y " << y;
    }
    for (int y = 451; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (im.lit(x, y)) {
                ASSERT_EQ((x - 40) % 30, 0) << x << "," << y;
            }

    // The labels, each left of x = 40 on its band's middle line.
    const char *labels[9] = {"SECV.", "NRZI", "FM", "MFM", "M2FM", "PE", "TB", "DUO", "BIP"};
    for (int k = 0; k < 9; ++k) {
        int mid = 47 * (k + 1) + 13;
        pc::Framebuffer label = alone(labels[k], 0, mid);
        for (int y = mid - 6; y <= mid + 6; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(im.lit(x, y), label.pixels[y][x] != 0)
                    << labels[k] << " at " << x << "," << y << "\n"
                    << ascii(im, 0, mid - 6, 39, mid + 6);
    }
}

TEST(ScreenEndToEnd, AFileThatCannotBeWrittenIsNamedAndEndsWithStatusOne) {
    std::string dir = temp_dir();
    std::string missing = dir + "/nu/exista.png";
    RunResult r = run_linecodes({"--display=none", "--save=" + missing}, "3\n");
    EXPECT_EQ(r.out, menu) << "the run itself is unchanged";
    EXPECT_EQ(r.err, "linecodes: nu pot scrie fisierul " + missing + ": directorul nu exista\n");
    EXPECT_EQ(r.status, 1);
}

TEST(ScreenEndToEnd, CommandLineErrorsHelpAndVersion) {
    struct Case {
        std::vector<std::string> args;
        int status;
        bool on_stdout;
        const char *starts;
    };
    const Case cases[] = {
        {{"--help"}, 0, true, "Utilizare: linecodes"},
        {{"--version"}, 0, true, "linecodes 1"},
        {{"--culoare"}, 2, false, "linecodes: optiune necunoscuta"},
        {{"--display=mare"}, 2, false, "linecodes: valoare necunoscuta pentru --display"},
        {{"--save=figura.jpg"}, 2, false, "linecodes: --save cere un fisier .png sau .svg"},
        {{"--save="}, 2, false, "linecodes: --save cere"},
    };
    for (const Case &c : cases) {
        RunResult r = run_linecodes(c.args, "3\n");
        EXPECT_EQ(r.status, c.status) << c.args[0];
        const std::string &text = c.on_stdout ? r.out : r.err;
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.args[0] << ": " << text;
        if (!c.on_stdout) {
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "an error is one line";
        }
        EXPECT_EQ((c.on_stdout ? r.err : r.out), "") << "nothing else, no dialogue";
    }
}

} // namespace
