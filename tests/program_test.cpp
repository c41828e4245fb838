// The whole program in-process: the menu, the title and the nine bands where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codes/stores.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

using pc::Primitive;
using Kind = pc::Primitive::Kind;

// In call order: TB is drawn last although it lies seventh from the top.
const std::vector<shown::Band> &bands = shown::drawing_order;

// The primitives of each band, split at the band marks, in drawing order.
std::vector<std::vector<Primitive>> by_band() {
    std::vector<std::vector<Primitive>> r;
    for (const Primitive &p : pc::drawn()) {
        if (p.kind == Kind::Band) r.emplace_back();
        if (!r.empty() && p.kind != Kind::Band) r.back().push_back(p);
    }
    return r;
}

TEST(Program, OtherOptionDrawsTwentyZeroBitsAfterTheMenuAlone) {
    for (const char *input : {"3\n", "0\n", "-1\n", "abc\n", ""}) {
        fresh_stores({});
        FakePlatform fake(input);
        EXPECT_EQ(program(), 0) << input;
        EXPECT_EQ(FakePlatform::output, shown::menu) << input;
        EXPECT_TRUE(FakePlatform::beeps.empty());
        EXPECT_EQ(FakePlatform::keys_waited, 1);
        auto b = by_band();
        ASSERT_EQ(b.size(), 9u);
        int digits = 0;
        for (const Primitive &p : b[0])
            if (p.kind == Kind::Text && p.text == "0" && p.x1 >= shown::cells_left) ++digits;
        EXPECT_EQ(digits, 20) << input;
    }
}

TEST(Program, TitleAndBandsLieWhereTheLayoutPutsThem) {
    fresh_stores({});
    FakePlatform fake("2\n8\n1 0 1 1 0 0 0 1\n");
    ASSERT_EQ(program(), 0);

    const Primitive &title = pc::drawn().front();
    ASSERT_EQ(title.kind, Kind::Text);
    EXPECT_EQ(title.text, shown::title);
    EXPECT_EQ(title.x1, 319);
    EXPECT_EQ(title.y1, 10);
    EXPECT_EQ(title.size, 5);
    EXPECT_EQ(title.hjust, 1);
    EXPECT_EQ(title.vjust, 1);

    auto b = by_band();
    ASSERT_EQ(b.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        const shown::Band &band = bands[k];
        const Primitive &label = b[k].front();
        EXPECT_EQ(label.text, band.label);
        EXPECT_EQ(label.x1, 0);
        EXPECT_EQ(label.y1, band.middle()) << band.label;
        EXPECT_EQ(label.size, 4);
        EXPECT_EQ(label.hjust, 0);
        EXPECT_EQ(label.vjust, 1);
        // The solid lines of a band span exactly its height: every code here has both levels,
        // or impulses both ways.
        int top = 1000, bottom = -1;
        for (const Primitive &p : b[k]) {
            if (p.kind != Kind::Line || p.style != pc::LineStyle::Solid) continue;
            top = std::min({top, p.y1, p.y2});
            bottom = std::max({bottom, p.y1, p.y2});
        }
        EXPECT_EQ(top, band.top()) << band.label;
        EXPECT_EQ(bottom, band.impulses ? band.bottom() - 1 : band.bottom()) << band.label;
    }
}

TEST(Program, OnlyTheLabelsAndTheTitleLieLeftOfTheCells) {
    fresh_stores({});
    FakePlatform fake("3\n");
    ASSERT_EQ(program(), 0);
    const pc::Framebuffer &fb = pc::screen();
    std::vector<int> lit_rows(480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < shown::cells_left; ++x) lit_rows[y] += fb.pixels[y][x] != 0;
    for (int y = 0; y < 480; ++y) {
        bool in_label = false;
        for (const shown::Band &band : bands)
            in_label |= y >= band.middle() - 5 && y <= band.middle() + 5;
        if (!in_label) {
            EXPECT_EQ(lit_rows[y], 0) << "row " << y;
        }
    }
    for (const shown::Band &band : bands) {
        int n = 0;
        for (int y = band.middle() - 5; y <= band.middle() + 5; ++y) n += lit_rows[y];
        EXPECT_GT(n, 20) << band.label << " has its label";
    }
    for (int y = shown::band("BIP").bottom() + 1; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (fb.pixels[y][x]) {
                ASSERT_EQ((x - shown::cells_left) % 30, 0) << "below the bands only the grid";
            }
}

// A page runs the program again in the same process. TB and DUO write an impulse only where
// there is one, so that a sequence drawn before leaves its own behind where the next has
// none: each run starts from cleared stores and draws its own screen.
TEST(Program, ASecondRunDrawsAsTheFirstRunWould) {
    auto pixels = [] {
        return std::vector<uint8_t>(&pc::screen().pixels[0][0],
                                    &pc::screen().pixels[0][0] + 640 * 480);
    };
    fresh_stores({});
    FakePlatform fake("");
    ASSERT_EQ(program({.bits = "0011"}), 0);
    std::vector<uint8_t> alone = pixels();
    ASSERT_EQ(program({.bits = "01010101010101010101"}), 0);
    // What the stores would draw, were they not cleared: the fault the clearing mends.
    std::copy_n(std::vector<short>{0, 0, 1, 1, 0}.begin(), 5, secv);
    open_screen();
    draw_screen(4);
    EXPECT_NE(pixels(), alone);
    ASSERT_EQ(program({.bits = "0011"}), 0);
    EXPECT_EQ(pixels(), alone);
}

} // namespace
