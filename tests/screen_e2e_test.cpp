// The built program as a user runs it with no display: its transcript and the saved screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "picture/font.h"
#include "picture/raster.h"
#include "support/case_name.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/shown.h"

namespace {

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
    EXPECT_EQ(r.out, shown::menu);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);

    Image im;
    ASSERT_TRUE(read_png(png, im));
    ASSERT_EQ(im.width, 640);
    ASSERT_EQ(im.height, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_TRUE(im.at(x, y) == 0 || im.at(x, y) == 15);

    // Each digit's cell holds exactly a "0" as the font draws it, on the band's middle line:
    // 20 cells of 30 pixels, each digit in the middle of its cell.
    const shown::Band &secv = shown::band("SECV."), &nrzi = shown::band("NRZI");
    const int cell = (shown::cells_right - shown::cells_left) / 20;
    for (int i = 0; i < 20; ++i) {
        int x = shown::cells_left + cell / 2 + cell * i, mid = secv.middle();
        pc::Framebuffer zero = alone("0", x, mid);
        for (int y = mid - 8; y <= mid + 8; ++y)
            for (int dx = 1; dx < 14; ++dx)
                ASSERT_EQ(im.lit(x + dx, y), zero.pixels[y][x + dx] != 0)
                    << "digit " << i << " at x " << x + dx << ", y " << y << "\n"
                    << ascii(im, x, mid - 8, x + 14, mid + 8);
    }

    // Grid lines at every cell boundary, dotted from the SECV. band's top to the last row,
    // seen in the gaps between the bands.
    for (int x = shown::cells_left; x < shown::cells_right; x += cell) {
        EXPECT_TRUE(im.lit(x, shown::grid_bottom)) << x;
        for (int y = secv.bottom() + 1; y < nrzi.top(); ++y)
            EXPECT_EQ(im.lit(x, y),
                      ((pc::dotted_pattern >> (15 - (y - shown::grid_top) % 16)) & 1) != 0)
                << "grid x " << x << ", y " << y;
    }
    for (int y = shown::band("BIP").bottom() + 1; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (im.lit(x, y)) {
                ASSERT_EQ((x - shown::cells_left) % cell, 0) << x << "," << y;
            }

    // The labels, each left of the cells on its band's middle line.
    for (const shown::Band &band : shown::bands) {
        int mid = band.middle();
        pc::Framebuffer label = alone(band.label, 0, mid);
        for (int y = mid - 6; y <= mid + 6; ++y)
            for (int x = 0; x < shown::cells_left; ++x)
                ASSERT_EQ(im.lit(x, y), label.pixels[y][x] != 0)
                    << band.label << " at " << x << "," << y << "\n"
                    << ascii(im, 0, mid - 6, shown::cells_left - 1, mid + 6);
    }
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

// A file of either kind that cannot be written, for a directory that is missing or one that
// stands where the file would: refused before the dialogue, not after the bits were typed, the
// file named with the reason, the status 1, and nothing half written left.
struct Unwritable {
    const char *what;
    const char *extension;
    const char *input;
};

class SavedFile : public testing::TestWithParam<Unwritable> {};

TEST_P(SavedFile, AFileThatCannotBeWrittenIsNamedAndEndsWithStatusOne) {
    const Unwritable &c = GetParam();
    std::string dir = temp_dir(), name = std::string("figura") + c.extension;
    std::filesystem::create_directory(dir + "/" + name);
    const struct {
        std::string path, why;
    } paths[] = {
        {dir + "/nu/exista" + c.extension, "directorul nu exista"},
        {dir + "/" + name, "este un director"},
    };
    for (const auto &p : paths) {
        RunResult r = run_linecodes({"--display=none", "--save=" + p.path}, c.input);
        EXPECT_EQ(r.out, "") << "no menu, no prompt: refused at once";
        EXPECT_EQ(r.err, "linecodes: nu pot scrie fisierul " + p.path + ": " + p.why + "\n");
        EXPECT_EQ(r.status, 1);
    }
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{name}) << "nothing half written is left";
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/" + name));
}

INSTANTIATE_TEST_SUITE_P(ScreenEndToEnd, SavedFile,
                         testing::Values(Unwritable{"png", ".png", "3\n"},
                                         // The worked example: eight bits 1 0 1 1 0 0 0 1.
                                         Unwritable{"svg", ".svg", "2\n8\n1 0 1 1 0 0 0 1\n"}),
                         case_name<Unwritable>);

} // namespace
