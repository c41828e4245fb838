// --step in-process: the keys that move from bit to bit and from code to code, the play with
// its time limits, each step's screen the code bands up to its bit with the marks over them,
// what each step hands on, and the screen the run ends on, the one a run without --step draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "console/console.h"
#include "console/keys.h"
#include "display/display.h"
#include "export/export.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "views/lesson.h"
#include "views/program.h"
#include "views/screens.h"

namespace {

constexpr pc::Key left = pc::left_key, right = pc::right_key, up = pc::up_key, down = pc::down_key,
                  tick = pc::timeout_key;
constexpr pc::Key K(char c) {
    return pc::char_key(c);
}

// A screen as it was handed on or shown.
struct Screen {
    pc::Framebuffer fb;
    std::vector<pc::Primitive> drawn;
    pc::Caption caption;
    bool last = false;
};
std::vector<Screen> kept;
// What the display showed and was asked, copied from the fakes when the run ends.
std::vector<pc::Framebuffer> shown;
std::vector<std::string> texts;
std::vector<int> limits;
void keep(const pc::Settled &s) {
    kept.push_back({s.fb(), s.drawn, s.caption, s.last});
}

// A run given bits and stepped through with keys, then with the keys of input.
void step_run(const std::string &bits, const std::vector<pc::Key> &keys,
              const std::string &input = "") {
    kept.clear();
    fresh_stores({});
    pc::set_keeper(keep);
    FakePlatform fake(input);
    FakePlatform::keys = keys;
    EXPECT_EQ(program({.bits = bits, .mode = Mode::step}), 0);
    pc::set_keeper(nullptr);
    shown = FakePlatform::shown;
    texts = FakePlatform::texts_shown;
    limits = FakePlatform::limits;
}

// The screen a run draws of the first shown bits of bits, with nothing over it.
Screen drawn_alone(const std::string &bits, short shown) {
    fresh_stores({});
    for (size_t i = 0; i < bits.size(); i++) secv[i] = static_cast<short>(bits[i] - '0');
    FakePlatform fake("");
    open_screen();
    short n = static_cast<short>(bits.size());
    draw_screen(n, shown);
    Screen s{pc::screen(), pc::drawn(), caption_of(band_screen(ScreenId::codes), n), false};
    pc::restorecrtmode();
    return s;
}

bool same_primitives(const std::vector<pc::Primitive> &a, const std::vector<pc::Primitive> &b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].kind != b[k].kind || a[k].x1 != b[k].x1 || a[k].y1 != b[k].y1 ||
            a[k].x2 != b[k].x2 || a[k].y2 != b[k].y2 || a[k].text != b[k].text ||
            a[k].colour != b[k].colour || a[k].style != b[k].style)
            return false;
    return true;
}

// The bit each kept step screen shows, from the first line of its lesson ("Bitul 3: 1").
std::vector<int> bits_of_steps() {
    std::vector<int> at;
    for (const Screen &s : kept)
        if (!s.last) at.push_back(std::atoi(s.caption.text("lesson").c_str() + 6));
    return at;
}

std::vector<pc::Key> and_q(std::vector<pc::Key> keys) {
    keys.push_back(K('q'));
    return keys;
}

TEST(Step, KeysGoFromBitToBitPlayAndEnd) {
    const struct {
        const char *what;
        std::string bits;
        std::vector<pc::Key> keys;
        std::string input;
        std::vector<int> steps; // the bit of every step's screen, from 0
    } cases[] = {
        {"Q at once", "1011", {K('Q')}, "", {0}},
        {"Esc", "1011", {K(pc::key_escape), right}, "", {0}},
        {"the end of input", "1011", {right}, "", {0, 1}},
        {"Right", "1011", and_q({right, right}), "", {0, 1, 2}},
        {"Space, Enter and a newline", "1011", and_q({K(' '), K('\r'), K('\n')}), "", {0, 1, 2, 3}},
        {"Left back, never past the first",
         "1011",
         and_q({left, right, left, left}),
         "",
         {0, 1, 0}},
        {"Right stops at the last", "101", and_q({right, right, right, right}), "", {0, 1, 2}},
        {"Home and End", "1011", and_q({pc::end_key, pc::end_key, pc::home_key}), "", {0, 3, 0}},
        {"keys of no use",
         "1011",
         and_q({K('x'), K('0'), pc::delete_key, pc::click_key(100, 60),
                pc::view_key(int(ViewId::explore)), pc::view_key(int(ViewId::step)),
                pc::cell_key(3, 3)}),
         "",
         {0}},
        {"Up and Down move among the codes, never past them",
         "10",
         and_q({up, down, down, down, down, down, down, down, down, up}),
         "",
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the keys of the input, after the display's",
         "1011",
         {right},
         "\033[C\033[D  q",
         {0, 1, 2, 1, 2, 3}},
        {"a tick while paused goes by", "1011", and_q({tick, tick}), "", {0}},
        {"P plays a bit a tick", "1011", and_q({K('p'), tick, tick}), "", {0, 0, 1, 2}},
        {"the play pauses with P", "1011", and_q({K('P'), tick, K('P'), tick}), "", {0, 0, 1, 1}},
        {"the play stops at the last bit",
         "101",
         and_q({K('p'), tick, tick, tick, right}),
         "",
         {0, 0, 1, 2}},
        {"P at the last bit plays from the first",
         "101",
         and_q({pc::end_key, K('p'), tick}),
         "",
         {0, 2, 0, 1}},
        {"a key while playing", "10110", and_q({K('p'), right, tick, left}), "", {0, 0, 1, 2, 1}},
        {"one bit has nothing to play", "1", and_q({K('p'), tick}), "", {0, 0}},
    };
    for (const auto &c : cases) {
        step_run(c.bits, c.keys, c.input);
        EXPECT_EQ(bits_of_steps(), c.steps) << c.what;
        ASSERT_FALSE(kept.empty()) << c.what;
        EXPECT_TRUE(kept.back().last) << c.what << ": the whole screen kept at the end";
    }
}

// A bit is shown for 1 s at first; + and - go along 2 s, 1 s, 0.5 s and 0.25 s. Paused, the
// wait has no limit.
TEST(Step, ThePlayWaitsForItsSpeed) {
    step_run("10110001", and_q({K('+'), K('p'), K('+'), K('+'), K('+'), K('-'), K('-'), K('-'),
                                K('-'), tick, K('p')}));
    EXPECT_EQ(limits,
              (std::vector<int>{-1, -1, 500, 250, 250, 250, 500, 1000, 2000, 2000, 2000, -1}));
}

// The colours drawn in the rectangle, each pixel's index counted.
int count_colour(const pc::Framebuffer &fb, int colour, int x1, int y1, int x2, int y2) {
    int found = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) found += (fb.pixels[y][x] & 15) == colour;
    return found;
}

const Band &band_named(const std::string &name) {
    for (const Band &b : bands)
        if (name == b.name) return b;
    return bands[0];
}

// Every step hands on the screen of the code bands up to its bit, primitive for primitive and
// pixel for pixel what draw_screen draws of them, with what the bit does; shown, it carries
// the marks besides: the bit's box on the SECV. band and the code's label in yellow, the code's
// line for the bit under the bands and the keys under the title. The last step's screen is the
// whole one.
TEST(Step, EachStepIsTheBandsUpToItsBitWithTheMarksOverThem) {
    const std::string bits = "10110001";
    const short n = 8;
    step_run(bits, and_q({down, down, right, right, right, right, right, right, right}));
    ASSERT_EQ(kept.size(), 11u);
    ASSERT_EQ(shown.size(), kept.size());
    std::string lessons;
    for (size_t i = 0; i + 1 < kept.size(); i++) {
        const Screen &step = kept[i];
        const pc::Framebuffer &seen = shown[i];
        const short bit = static_cast<short>(i < 3 ? 0 : i - 2);
        SCOPED_TRACE("bit " + std::to_string(bit) + ", screen " + std::to_string(i));
        Screen alone = drawn_alone(bits, static_cast<short>(bit + 1));
        EXPECT_FALSE(step.last);
        EXPECT_EQ(std::memcmp(&step.fb, &alone.fb, sizeof(pc::Framebuffer)), 0);
        EXPECT_TRUE(same_primitives(step.drawn, alone.drawn));
        EXPECT_EQ(step.caption.description, alone.caption.description);
        EXPECT_EQ(step.caption.text("codes"), alone.caption.text("codes"));
        if (i >= 2) lessons += step.caption.text("lesson");

        // The marks: what differs is yellow, or in the rows of the two lines of text.
        int other = 0;
        for (int y = 0; y < pc::screen_height; y++)
            for (int x = 0; x < pc::screen_width; x++)
                if (seen.pixels[y][x] != step.fb.pixels[y][x] && (seen.pixels[y][x] & 15) != 14 &&
                    y > 40 && y < 460)
                    other++;
        EXPECT_EQ(other, 0);
        const Band &seq = sequence_band();
        int cell = (640 - cells_left) / n, cell_left = cells_left + bit * cell;
        EXPECT_GT(count_colour(seen, 14, cell_left, band_top(seq), cell_left + cell - 1,
                               band_bottom(seq)),
                  100);
        EXPECT_EQ(count_colour(seen, 14, cells_left, band_top(seq), 639, band_bottom(seq)),
                  count_colour(seen, 14, cell_left, band_top(seq), cell_left + cell - 1,
                               band_bottom(seq)))
            << "yellow in another cell";
        const char *code = i == 0 ? "NRZI" : i == 1 ? "FM" : "MFM";
        for (const Band &b : bands) {
            if (!b.encode) continue;
            int yellow = count_colour(seen, 14, 0, band_top(b), cells_left - 1, band_bottom(b));
            EXPECT_EQ(yellow > 0, b.name == std::string(code)) << b.name;
        }
    }
    // What each bit does, handed on with its screen, is the lesson of --step --print.
    fresh_stores({});
    for (short i = 0; i < n; i++) secv[i] = static_cast<short>(bits[i] - '0');
    for (const Band &b : bands)
        if (b.encode) b.encode(static_cast<short>(b.per_bit * n));
    EXPECT_EQ(lessons, lesson_text(n));
    // Shown, the line of the code chosen for the bit.
    EXPECT_NE(std::find(texts.begin(), texts.end(), lesson_line(band_named("NRZI"), 0)),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), lesson_line(band_named("MFM"), 7)),
              texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), lesson_line(band_named("NRZI"), 1)),
              texts.end());
}

// The screen the run ends on, kept and shown, is the one a run without --step draws.
TEST(Step, EndsOnTheWholeScreen) {
    for (const std::vector<pc::Key> &keys :
         {std::vector<pc::Key>{K('q')}, and_q({right, right, down}), and_q({pc::end_key})}) {
        step_run("1101100100", keys);
        ASSERT_FALSE(kept.empty());
        Screen whole = drawn_alone("1101100100", 10);
        EXPECT_TRUE(kept.back().last);
        EXPECT_EQ(kept.back().caption.text("lesson"), "");
        EXPECT_EQ(std::memcmp(&kept.back().fb, &whole.fb, sizeof(pc::Framebuffer)), 0);
        EXPECT_TRUE(same_primitives(kept.back().drawn, whole.drawn));
        EXPECT_EQ(std::memcmp(&shown.back(), &whole.fb, sizeof(pc::Framebuffer)), 0);
    }
}

// The wait with a time limit on standard input, a pipe here: no key in time, a key that comes,
// and the end of input, at once.
int pipe_in = -1;
int read_pipe(char *buf, int len) {
    ssize_t r = read(pipe_in, buf, static_cast<size_t>(len));
    return r > 0 ? static_cast<int>(r) : 0;
}
bool pipe_within(int ms) {
    pollfd p{pipe_in, POLLIN, 0};
    return poll(&p, 1, ms) != 0;
}

TEST(Step, StandardInputGivesNoKeyInTimeAKeyOrItsEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pipe_in = fds[0];
    pc::set_console_io({read_pipe, [](const char *, int) {}, [] { return false; },
                        [] { return false; }, pipe_within});
    pc::Deadline started(-1);
    EXPECT_FALSE(started.passed());
    pc::Deadline limit(40);
    EXPECT_EQ(pc::standard_input_key(false, 40), pc::timeout_key);
    EXPECT_TRUE(limit.passed());
    EXPECT_EQ(limit.left(10), 0);
    ASSERT_EQ(write(fds[1], "p", 1), 1);
    EXPECT_EQ(pc::standard_input_key(false, 1000), K('p'));
    close(fds[1]);
    pc::Deadline end(5000);
    EXPECT_EQ(pc::standard_input_key(false, 5000), pc::input_end);
    EXPECT_GT(end.left(10000), 4000) << "the end waited for";
    close(fds[0]);
    pc::set_console_io(pc::standard_io);
}

// The lesson as text, and the run as one with --print after it: the screen kept whole and
// saved, the codes not written again.
TEST(StepPrint, WritesTheLessonOfEveryBitAndSavesTheWholeScreen) {
    std::string dir = temp_dir();
    RunResult r =
        run_linecodes({"--bits=10110001", "--step", "--print", "--display=none",
                       "--save=" + dir + "/stepped.png", "--save=" + dir + "/stepped.svg"},
                      "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string first_bit = "Bitul 0: 1\n"
                                  "NRZI  la mijloc: un 1 schimba nivelul in mijlocul celulei\n"
                                  "FM    la mijloc: prima celula nu arata ceasul; un 1 schimba la "
                                  "mijloc\n"
                                  "MFM   la mijloc: un 1 schimba la mijloc, fara ceas\n"
                                  "M2FM  la mijloc: un 1 schimba la mijloc, fara ceas\n"
                                  "PE    la mijloc: un 1 e sus, apoi jos\n"
                                  "TB    niciun impuls: primul bit nu are niciun bit inainte\n"
                                  "DUO   niciun impuls: primul bit nu are niciun bit inainte\n"
                                  "BIP   impuls in sus la mijloc: primul 1 e in sus\n";
    EXPECT_EQ(r.out.substr(0, first_bit.size()), first_bit);
    // Then every bit in order, its line and one for each code, as said_of says it.
    fresh_stores({1, 0, 1, 1, 0, 0, 0, 1});
    for (const Band &b : bands)
        if (b.encode) b.encode(static_cast<short>(b.per_bit * 8));
    std::string expected;
    for (short k = 0; k < 8; k++) {
        expected += "Bitul " + std::to_string(k) + ": " + "10110001"[k] + "\n";
        for (const Band *b : bands_from_top())
            if (b->encode) expected += lesson_line(*b, k) + "\n";
    }
    EXPECT_EQ(r.out, expected);

    ASSERT_EQ(run_linecodes({"--bits=10110001", "--display=none", "--save=" + dir + "/given.png",
                             "--save=" + dir + "/given.svg"},
                            "")
                  .status,
              0);
    for (const char *kind : {".png", ".svg"}) {
        EXPECT_FALSE(read_file(dir + "/stepped" + kind).empty()) << kind;
        EXPECT_EQ(read_file(dir + "/stepped" + kind), read_file(dir + "/given" + kind)) << kind;
    }
}

TEST(StepPrint, InEnglish) {
    RunResult r =
        run_linecodes({"--bits=10110001", "--step", "--print", "--display=none", "--lang=en"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1) + 1),
              "Bit 0: 1\nNRZI  in the middle: a 1 changes the level in the middle of its cell\n");
}

// With no display the keys come from standard input, its end ends too, and what is saved is
// the whole screen.
TEST(Step, WithNoDisplayTakesTheKeysOfTheInputAndSavesTheWholeScreen) {
    std::string dir = temp_dir();
    ASSERT_EQ(
        run_linecodes({"--bits=10110001", "--display=none", "--save=" + dir + "/given.png"}, "")
            .status,
        0);
    for (const char *input : {"\033[C \033[Bp+ q", "  ", ""}) {
        RunResult r = run_linecodes(
            {"--bits=10110001", "--step", "--display=none", "--save=" + dir + "/stepped.png"},
            input);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(read_file(dir + "/stepped.png"), read_file(dir + "/given.png"))
            << testing::PrintToString(std::string(input));
    }
}

} // namespace
