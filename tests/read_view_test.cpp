// Reading back on the screen (--read): the codes it reads on each screen, its footer as the keys
// change PW50, the noise and the changes written, the faults' bits read back, and the screen
// the built program saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codes/read.h"
#include "codes/stores.h"
#include "console/keys.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/program.h"
#include "views/read.h"
#include "views/screens.h"

namespace {

constexpr pc::Key K(char c) {
    return pc::char_key(c);
}

// The footers of every screen the run showed, in order: its two lines, a space between.
std::vector<std::string> footers(const std::vector<std::string> &texts) {
    std::vector<std::string> found;
    for (size_t k = 0; k + 1 < texts.size(); k++)
        if (texts[k].rfind("PW50 ", 0) == 0) found.push_back(texts[k] + " " + texts[k + 1]);
    return found;
}

struct ReadRun {
    int status;
    std::vector<std::string> footers;
};

// A run of the read view on bits, its seed, PW50, noise and drop those of asked, the keys then
// Esc.
ReadRun read_run(const std::string &bits, const std::vector<pc::Key> &keys, ::Run run = {}) {
    fresh_stores({});
    FakePlatform fake("");
    FakePlatform::keys = keys;
    FakePlatform::keys.push_back(pc::char_key(pc::key_escape));
    run.bits = bits;
    run.mode = Mode::read;
    int status = program(run);
    return {status, footers(FakePlatform::texts_shown)};
}

::Run seeded(long seed) {
    ::Run run;
    run.seed = seed;
    return run;
}

// The count after a code's name in a footer: its errors.
int errors_in(const std::string &footer, const std::string &code) {
    size_t at = footer.find(" " + code + " ");
    if (at == std::string::npos) return -1;
    size_t slash = footer.find('/', at);
    return std::stoi(footer.substr(slash + 1));
}

TEST(ReadView, ReadsTheLevelCodesOrWithGroupTheGroupCodes) {
    const auto names = [](ScreenId id) {
        std::vector<std::string> list;
        for (const Code *c : read_codes(band_screen(id))) list.push_back(c->name);
        return list;
    };
    EXPECT_EQ(names(ScreenId::codes),
              (std::vector<std::string>{"NRZI", "FM", "MFM", "M2FM", "PE"}));
    EXPECT_EQ(names(ScreenId::group),
              (std::vector<std::string>{"NRZI", "MFM", "GCR", "RLL27", "RLL17"}));
}

// The footer says PW50 and the noise as the keys leave them, within their bounds, and every
// code reads back whole at the first PW50.
TEST(ReadView, TheKeysChangePw50AndTheNoise) {
    const struct {
        const char *what;
        std::vector<pc::Key> keys;
        const char *last; // the footer's start at the end
    } cases[] = {
        {"as it starts", {}, "PW50 0.50  zgomot 0.00  ("},
        {"+ twice", {K('+'), K('+')}, "PW50 0.70  zgomot 0.00  ("},
        {"- stops at 0.2", {K('-'), K('-'), K('-'), K('-')}, "PW50 0.20  zgomot 0.00  ("},
        {"N steps the noise", {K('n'), K('N')}, "PW50 0.50  zgomot 0.10  ("},
        {"N goes round", {K('n'), K('n'), K('n'), K('n')}, "PW50 0.50  zgomot 0.00  ("},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReadRun r = read_run("10110001", c.keys, seeded(3));
        EXPECT_EQ(r.status, 0);
        ASSERT_FALSE(r.footers.empty());
        EXPECT_EQ(r.footers.back().rfind(c.last, 0), 0u) << r.footers.back();
    }
    ReadRun whole = read_run("10110001", {});
    for (const char *code : {"NRZI", "FM", "MFM", "M2FM", "PE"})
        EXPECT_EQ(errors_in(whole.footers.front(), code), 0) << code;
    // The read channel's filter, where there is one, said with them.
    ::Run filtered;
    filtered.read.ac = 3;
    EXPECT_EQ(read_run("1011", {}, filtered)
                  .footers.back()
                  .rfind("PW50 0.50  zgomot 0.00  AC 3.0 celule  (", 0),
              0u);
    // Up to 3.0 and no further.
    std::vector<pc::Key> up(30, K('+'));
    EXPECT_EQ(read_run("1011", up).footers.back().rfind("PW50 3.00", 0), 0u);
}

// A fault chosen with the keys spreads as each code reads: FM's first clock dropped costs it
// nothing but the bit whose window holds no change where a data change was; a change moved far
// enough out of its window reads wrong.
TEST(ReadView, AFaultInjectedShowsInTheBitsReadBack) {
    // Down to FM, drop its first change: FM loses a bit, the other codes keep theirs.
    ReadRun dropped = read_run("1011", {pc::down_key, pc::delete_key});
    ASSERT_GE(dropped.footers.size(), 3u);
    EXPECT_GT(errors_in(dropped.footers.back(), "FM"), 0) << dropped.footers.back();
    for (const char *code : {"NRZI", "MFM", "M2FM", "PE"})
        EXPECT_EQ(errors_in(dropped.footers.back(), code), 0) << code;
    // NRZI's first change moved by 0.55 cell: out of its window, into the next.
    std::vector<pc::Key> moves(11, K('>'));
    ReadRun moved = read_run("1011", moves);
    EXPECT_GT(errors_in(moved.footers.back(), "NRZI"), 0) << moved.footers.back();
    // Moved there and back, it reads whole again.
    moves.insert(moves.end(), 11, K('<'));
    EXPECT_EQ(errors_in(read_run("1011", moves).footers.back(), "NRZI"), 0);
    // --drop takes the same change out of every band at once.
    ::Run dropping;
    dropping.read.drop = 1;
    ReadRun every = read_run("1011", {}, dropping);
    EXPECT_GT(errors_in(every.footers.back(), "NRZI"), 0) << every.footers.back();
}

// R draws new bits of as many, the faults forgotten.
TEST(ReadView, RDrawsNewBits) {
    ReadRun r = read_run("1011", {pc::delete_key, K('r')}, seeded(9));
    EXPECT_GT(errors_in(r.footers[1], "NRZI"), 0);
    EXPECT_EQ(errors_in(r.footers.back(), "NRZI"), 0);
}

// Every screen a run of the read view showed, and the bits it ended on.
struct Shown {
    std::vector<pc::Framebuffer> screens;
    std::string bits;
};
Shown shown_by(::Run run, const std::vector<pc::Key> &keys) {
    read_run(run.bits, keys, run);
    Shown out{FakePlatform::shown, ""};
    for (size_t i = 0; i < run.bits.size(); i++) out.bits += secv[i] ? '1' : '0';
    return out;
}
bool same_pixels(const pc::Framebuffer &a, const pc::Framebuffer &b) {
    return std::memcmp(a.pixels, b.pixels, sizeof a.pixels) == 0;
}

// The screen drawn again after the keys is, pixel for pixel, the first screen of a run started
// where the keys left the reading (its PW50, noise, faults and bits), and so is the screen the
// run ends on: nothing kept between keys (a code's reading, its noise, the pulses of a PW50)
// shows a state the keys left.
TEST(ReadView, ARedrawAfterKeysIsTheFirstScreenOfItsState) {
    const auto with = [](double pw50, double noise, long seed, double ac, bool group, int drop) {
        ::Run run;
        run.bits = "10110001110100110001";
        run.read.pw50 = pw50;
        run.read.noise = noise;
        run.seed = seed;
        run.read.ac = ac;
        run.read.drop = drop;
        run.screen = group ? ScreenId::group : ScreenId::codes;
        return run;
    };
    const pc::Key del = pc::delete_key, down = pc::down_key, up = pc::up_key;
    const struct {
        const char *what;
        ::Run start;
        std::vector<pc::Key> keys;
        ::Run state; // the same reading, as a run starts it
    } cases[] = {
        {"the choice moved and back",
         with(0.5, 0, 3, 0, false, 0),
         {down, pc::right_key, pc::left_key, up},
         with(0.5, 0, 3, 0, false, 0)},
        {"PW50 up, down and up",
         with(0.5, 0, 3, 0, false, 0),
         {K('+'), K('-'), K('+')},
         with(0.6, 0, 3, 0, false, 0)},
        {"noise on, then the choice",
         with(0.5, 0, 3, 0, false, 0),
         {K('n'), K('n'), down, up},
         with(0.5, 0.1, 3, 0, false, 0)},
        {"noise round to none",
         with(0.5, 0, 3, 0, false, 0),
         {K('n'), K('n'), K('n'), K('n')},
         with(0.5, 0, 3, 0, false, 0)},
        {"noise at another PW50, filtered",
         with(0.5, 0, 5, 3, false, 0),
         {K('n'), K('+'), K('n')},
         with(0.6, 0.1, 5, 3, false, 0)},
        {"another seed's noise",
         with(0.5, 0.05, 6, 0, false, 0),
         {K('n'), K('-')},
         with(0.4, 0.1, 6, 0, false, 0)},
        {"each band's first change dropped",
         with(0.5, 0, 3, 0, false, 0),
         {del, down, del, down, del, down, del, down, del, up, up, up, up},
         with(0.5, 0, 3, 0, false, 1)},
        {"the group screen",
         with(0.5, 0, 3, 0, true, 0),
         {K('-'), down, down, up, up},
         with(0.4, 0, 3, 0, true, 0)},
        {"the group screen's noise",
         with(0.7, 0.2, 4, 0, true, 0),
         {down, K('+'), up},
         with(0.8, 0.2, 4, 0, true, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Shown keyed = shown_by(c.start, c.keys), fresh = shown_by(c.state, {});
        ASSERT_GE(keyed.screens.size(), 3u);
        ASSERT_EQ(fresh.screens.size(), 2u);
        EXPECT_TRUE(same_pixels(keyed.screens[keyed.screens.size() - 2], fresh.screens[0]));
        EXPECT_TRUE(same_pixels(keyed.screens.back(), fresh.screens.back()));
    }
    // R draws new bits, the faults forgotten: as a run of those bits starts.
    ::Run start = with(0.5, 0.05, 9, 0, false, 0);
    Shown keyed = shown_by(start, {del, K('r')});
    ::Run state = start;
    state.bits = keyed.bits;
    ASSERT_NE(state.bits, start.bits);
    Shown fresh = shown_by(state, {});
    EXPECT_TRUE(same_pixels(keyed.screens[keyed.screens.size() - 2], fresh.screens[0]));
}

// The footer and the keys fit the screen at their small font, in either language, with the
// longest figures any code can have on either screen.
TEST(ReadView, TheFooterAndTheKeysFitTheScreen) {
    for (Lang l : {Lang::ro, Lang::en}) {
        set_lang(l);
        std::string settings =
            text(Text::read_footer, {"3.00", "0.20", text(Text::read_footer_ac, {"100.0"})});
        EXPECT_LE(pc::text_width(settings.c_str()) * 4 / 10, 640) << settings;
        for (ScreenId id : {ScreenId::codes, ScreenId::group}) {
            std::string figures;
            for (const Code *c : read_codes(band_screen(id)))
                figures += std::string(figures.empty() ? "" : "  ") + c->name + " -0.99/20";
            EXPECT_LE(pc::text_width(figures.c_str()) * 4 / 10, 640) << figures;
            EXPECT_LE(figures.size(), 80u) << figures;
        }
        EXPECT_LE(pc::text_width(text(Text::read_help)) * 4 / 10, 640) << text(Text::read_help);
        // A terminal of 80 columns writes the texts in its cells: the shorter keys, and the
        // footer's two lines as they are.
        EXPECT_LE(std::string(text(Text::read_help_narrow)).size(), 80u);
        EXPECT_LE(settings.size(), 80u) << settings;
    }
    set_lang(Lang::ro);
}

// The built program writes the readings with --print and the figures of merit with --stats,
// after the codes of its screen; the same seed gives the same noise.
TEST(ReadView, TheProgramWritesTheReadingsAndTheFigures) {
    const auto lines_of = [](const std::vector<std::string> &args) {
        RunResult r = run_linecodes(args, "");
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(r.out.substr(at, end - at));
        return lines;
    };
    std::vector<std::string> print =
        lines_of({"--bits=10110001", "--read", "--print", "--display=none"});
    ASSERT_EQ(print.size(), 11u);
    const char *codes[] = {"NRZI", "FM", "MFM", "M2FM", "PE"};
    for (size_t k = 0; k < 5; k++) {
        EXPECT_EQ(print[k].rfind(std::string(codes[k]), 0), 0u) << print[k];
        EXPECT_EQ(print[6 + k].rfind(std::string(codes[k]) + " ", 0), 0u) << print[6 + k];
        EXPECT_TRUE(print[6 + k].ends_with(" 0     10110001")) << print[6 + k];
    }
    EXPECT_EQ(print[5], "cod  pw50 zgomot varfuri decalaj marja erori citit");
    std::vector<std::string> stats =
        lines_of({"--bits=1011", "--read", "--stats", "--group", "--display=none", "--lang=en"});
    ASSERT_EQ(stats.size(), 6u);
    EXPECT_EQ(stats[0].rfind("code ", 0), 0u) << stats[0];
    EXPECT_EQ(stats[5].rfind("RLL17 1 7", 0), 0u) << stats[5];
    const std::vector<std::string> noisy{"--bits=10110001", "--read",         "--print",
                                         "--noise=0.2",     "--display=none", "--seed=5"};
    std::vector<std::string> again = noisy, other = noisy;
    other.back() = "--seed=6";
    EXPECT_EQ(lines_of(noisy), lines_of(again));
    EXPECT_NE(lines_of(noisy), lines_of(other));
}

// --explain=read (in any case) says what reading back is and what its tables' columns mean,
// and --explain ends with it.
TEST(ReadView, IsExplained) {
    RunResult read = run_linecodes({"--explain=Read"}, "");
    EXPECT_EQ(read.status, 0);
    EXPECT_NE(read.out.find("PW50"), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("Tmax"), std::string::npos) << read.out;
    RunResult all = run_linecodes({"--explain"}, "");
    EXPECT_TRUE(all.out.ends_with("\n\n" + read.out)) << all.out;
}

// The built program saves the screen it ends on, as the in-process run drew it.
TEST(ReadView, TheProgramSavesTheReadScreen) {
    std::string dir = temp_dir();
    for (const char *extra : {"", "--group"}) {
        std::vector<std::string> args{"--bits=10110001", "--read", "--display=none",
                                      "--save=" + dir + "/read.png", "--save=" + dir + "/read.svg"};
        if (*extra) args.push_back(extra);
        RunResult r = run_linecodes(args, "");
        ASSERT_EQ(r.status, 0) << r.err;
        Image png;
        ASSERT_TRUE(read_png(dir + "/read.png", png));
        // The SVG draws the same screen as vectors: the read signals' many lines among them.
        std::string svg = read_file(dir + "/read.svg");
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        EXPECT_GT(svg.size(), 50000u) << extra;
        fresh_stores({});
        FakePlatform fake("");
        ::Run run;
        run.bits = "10110001";
        run.screen = *extra ? ScreenId::group : ScreenId::codes;
        run.mode = Mode::read;
        EXPECT_EQ(program(run), 0);
        const pc::Framebuffer &fb = pc::screen();
        int differ = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) differ += png.at(x, y) != fb.pixels[y][x];
        EXPECT_EQ(differ, 0) << extra;
        // The bands and the signals are drawn: far more than the title and the grid.
        int lit = 0;
        for (int y = 80; y < 450; y++)
            for (int x = 41; x < 640; x++) lit += fb.pixels[y][x] == 15;
        EXPECT_GT(lit, 3000) << extra;
    }
}

} // namespace
