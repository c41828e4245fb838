// The graphics calls' pixels, drawn from their record at the first look at the screen: the
// same, whenever and however often it is looked at, as each call drawn at once.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "graphics/graphics.h"
#include "support/fakes.h"

namespace {

// Calls that overlap in several colours, styles, thicknesses, clips and viewports, and a text,
// so that a call drawn out of order, twice over another or not at all changes the pixels.
const std::vector<std::function<void()>> calls = {
    [] { pc::setcolor(4); },
    [] { pc::line(10, 10, 300, 10); },
    [] { pc::setlinestyle(1, 0, 3); },
    [] { pc::line(20, 5, 20, 200); },
    [] { pc::setcolor(14); },
    [] { pc::line(0, 0, 250, 180); },
    [] { pc::setlinestyle(2, 0, 1); },
    [] { pc::line(5, 12, 400, 12); },
    [] { pc::setviewport(100, 100, 200, 150, 1); },
    [] { pc::setlinestyle(0, 0, 1); },
    [] { pc::line(-50, 20, 300, 20); },
    [] { pc::settextstyle(2, 0, 5); },
    [] { pc::outtextxy(0, 0, "MFM 0101"); },
    [] { pc::setviewport(0, 0, 639, 479, 0); },
    [] { pc::setcolor(2); },
    [] { pc::line(0, 479, 639, 300); },
    [] { pc::outtextxy(300, 400, "SECV.", "S"); },
};

struct Looked {
    pc::Framebuffer fb;
    size_t calls;
};

// The screen after every call, looked at after those whose index look says.
Looked drawn_looking(const std::function<bool(size_t)> &look) {
    short driver = 0, mode = 0;
    pc::initgraph(&driver, &mode, "");
    for (size_t k = 0; k < calls.size(); ++k) {
        calls[k]();
        if (look(k)) (void)pc::screen();
    }
    Looked seen{pc::screen(), pc::drawn().size()};
    pc::restorecrtmode();
    return seen;
}

int lit(const pc::Framebuffer &fb) {
    int n = 0;
    for (const auto &row : fb.pixels)
        for (uint8_t p : row) n += p != 0;
    return n;
}

TEST(ScreenPixels, AreTheSameWhenEveryCallIsLookedAtAndWhenOnlyTheEndIs) {
    FakePlatform fake("");
    const Looked each = drawn_looking([](size_t) { return true; });
    ASSERT_GT(lit(each.fb), 1000);
    const std::pair<const char *, std::function<bool(size_t)>> ways[] = {
        {"only at the end", [](size_t) { return false; }},
        {"every other call", [](size_t k) { return k % 2 == 1; }},
        {"after the first text", [](size_t k) { return k == 12; }},
        {"twice in a row", [](size_t k) { return k == 3 || k == 4; }},
    };
    for (const auto &[name, look] : ways) {
        const Looked seen = drawn_looking(look);
        EXPECT_EQ(seen.calls, each.calls) << name;
        EXPECT_EQ(std::memcmp(&seen.fb, &each.fb, sizeof each.fb), 0) << name;
    }
}

TEST(ScreenPixels, ACallBeforeTheScreenIsClearedNeverShows) {
    FakePlatform fake("");
    short driver = 0, mode = 0;
    pc::initgraph(&driver, &mode, "");
    pc::setcolor(5);
    pc::line(0, 100, 639, 100); // never looked at
    pc::cleardevice();
    pc::line(0, 200, 639, 200);
    const pc::Framebuffer &fb = pc::screen();
    EXPECT_EQ(lit(fb), 640);
    EXPECT_EQ(fb.pixels[200][0], 15); // cleared, the colour is the start's
    EXPECT_EQ(fb.pixels[100][0], 0);

    // Looked at, then cleared: nothing of it is left, on a screen opened afresh either.
    pc::cleardevice();
    EXPECT_EQ(lit(pc::screen()), 0);
    pc::line(0, 300, 639, 300);
    (void)pc::screen();
    pc::initgraph(&driver, &mode, "");
    EXPECT_EQ(lit(pc::screen()), 0);
    pc::restorecrtmode();
}

TEST(ScreenPixels, AReplayedRecordDrawsThePixelsItDrewBefore) {
    FakePlatform fake("");
    const Looked first = drawn_looking([](size_t) { return false; });
    short driver = 0, mode = 0;
    pc::initgraph(&driver, &mode, "");
    for (const auto &call : calls) call();
    const std::vector<pc::Primitive> before = pc::drawn();
    pc::cleardevice();
    pc::replay(before);
    EXPECT_EQ(pc::drawn().size(), first.calls);
    EXPECT_EQ(std::memcmp(&pc::screen(), &first.fb, sizeof first.fb), 0);
    pc::restorecrtmode();
}

} // namespace
