// --explore in-process: every key and click on sequences where it changes, cannot change or
// would break the run rule, the screen drawn again after each change, and the screen left at
// the end, the one a run given the last sequence draws.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/keys.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "support/tmux.h"
#include "support/wait.h"
#include "views/explore.h"
#include "views/program.h"

namespace {

constexpr pc::Key left = pc::left_key, right = pc::right_key;
constexpr pc::Key K(char c) {
    return pc::char_key(c);
}
constexpr uint8_t cursor_colour = 14;

// A click in the middle of bit k's cell of the SECV. band, of n bits.
pc::Key click_on(int k, int n) {
    int width = 600 / n;
    return pc::click_key(40 + k * width + width / 2, 60);
}

struct Explored {
    std::string bits; // the sequence at the end, as --print writes it
    std::vector<Beep> beeps;
};

// A run given bits and explored with keys, then with the keys of input.
Explored explore_run(const std::string &bits, const std::vector<pc::Key> &keys,
                     const std::string &input = "", long seed = 7) {
    fresh_stores({});
    FakePlatform fake(input);
    FakePlatform::keys = keys;
    EXPECT_EQ(
        program({.bits = bits, .seed = seed, .mode = Mode::explore, .texts = {.print = true}}), 0);
    const std::string &out = FakePlatform::output;
    EXPECT_EQ(out.rfind("SECV. ", 0), 0u) << out;
    return {out.substr(6, out.find('\n') - 6), FakePlatform::beeps};
}

const std::string zeros(20, '0');

struct KeyCase {
    const char *what;
    std::string before;
    std::vector<pc::Key> keys; // Q ends each
    std::string after;
    bool refused; // with one beep, the sequence as it was before that key
};

TEST(Explore, KeysAndClicksChangeTheSequenceOrAreRefused) {
    const KeyCase cases[] = {
        {"Q alone", "1011", {}, "1011", false},
        {"space flips the first bit", "1011", {K(' ')}, "0011", false},
        {"right, then space", "1001", {right, K(' ')}, "1101", false},
        {"left stops at the first bit", "1011", {left, K(' ')}, "0011", false},
        {"right stops at the last bit", "10", {right, right, right, K(' ')}, "11", false},
        {"0 and 1 set the bit", "1011", {K('0'), right, K('1')}, "0111", false},
        {"a bit set to what it is", "1011", {K('1')}, "1011", false},
        {"space to four equal", "1011", {right, K(' ')}, "1011", true},
        {"0 to four equal", "1000", {K('0')}, "1000", true},
        {"+ adds the opposite bit", "1011", {K('+')}, "10011", false},
        {"+ moves the cursor onto it", "1011", {K('+'), K(' ')}, "11011", false},
        {"+ adds the same where the opposite makes four", "0111", {K('+')}, "00111", false},
        {"+ where both make four", "000111", {right, right, K('+')}, "000111", true},
        {"+ past 20 bits", "10101010101010101010", {K('+')}, "10101010101010101010", true},
        {"- removes the bit under the cursor", "1011", {K('-')}, "011", false},
        {"- of the last bit moves the cursor back",
         "101",
         {right, right, K('-'), K(' ')},
         "11",
         false},
        {"- that joins four equal", "11011", {right, right, K('-')}, "11011", true},
        {"- of the only bit", "1", {K('-')}, "1", true},
        {"a click flips its bit", "1011", {click_on(2, 4)}, "1001", false},
        {"a click on the last cell", "1011", {click_on(3, 4)}, "1010", false},
        {"a refused click still moves the cursor", "1101", {click_on(2, 4), K('-')}, "111", true},
        {"a click off the band", "1011", {pc::click_key(200, 300)}, "1011", false},
        {"a click on the labels", "1011", {pc::click_key(10, 60)}, "1011", false},
        {"Home goes to the first bit", "1001", {right, right, pc::home_key, K(' ')}, "0001", false},
        {"End goes to the last bit", "1001", {pc::end_key, K(' ')}, "1000", false},
        {"Delete takes the bit out", "1011", {pc::delete_key}, "011", false},
        {"Backspace as terminals send it", "1011", {right, K(0x7F)}, "111", false},
        {"Backspace as the page sends it", "1011", {right, K('\b')}, "111", false},
        {"Up and Down do nothing", "1011", {pc::up_key, pc::down_key, K(' ')}, "0011", false},
        // Twenty 0 bits, as a menu answer other than 1 or 2 draws them: a change that shortens
        // the run, or leaves it as it is, is taken; one that makes a run longer or new is not.
        {"twenty 0 bits: a flip splits the run", zeros, {K(' ')}, "10000000000000000000", false},
        {"twenty 0 bits: one taken out", zeros, {K('-')}, "0000000000000000000", false},
        {"twenty 0 bits: a flip, and back",
         zeros,
         {right, K(' '), K(' ')},
         "01000000000000000000",
         true},
        {"twenty 0 bits: a bit set to what it is", zeros, {K('0')}, zeros, false},
        {"a run of four grown by a flip", "00001", {pc::end_key, K(' ')}, "00001", true},
        {"a run of four joined to another",
         "00001000",
         {right, right, right, right, K('-')},
         "00001000",
         true},
        {"another key does nothing", "1011", {K('x'), K('z')}, "1011", false},
    };
    for (const KeyCase &c : cases) {
        std::vector<pc::Key> keys = c.keys;
        keys.push_back(K('q'));
        Explored r = explore_run(c.before, keys);
        EXPECT_EQ(r.bits, c.after) << c.what;
        EXPECT_EQ(r.beeps.size(), c.refused ? 1u : 0u) << c.what;
        // The beep of every refusal: 1000 Hz for half a second.
        if (c.refused && r.beeps.size() == 1) {
            EXPECT_EQ(r.beeps[0].hertz, 1000) << c.what;
            EXPECT_EQ(r.beeps[0].milliseconds, 500) << c.what;
        }
    }
}

// The words that the screens kept so far hand on as a refusal's, in order; an empty one for a
// screen kept with none.
std::vector<std::string> refusals_kept;

// A refused key is said in the footer, in place of the keys, until the next key; the screen
// kept with it hands the words on (the page says them).
TEST(Explore, ARefusalIsSaidInTheFooterUntilTheNextKey) {
    const struct {
        const char *what;
        std::string bits;
        std::vector<pc::Key> keys;
        const char *said;
    } cases[] = {
        {"four equal", "1000", {K('0')}, "Nu se poate: ar face patru biti egali la rand"},
        {"a click to four equal",
         "1101",
         {click_on(2, 4)},
         "Nu se poate: ar face patru biti egali la rand"},
        {"past 20 bits",
         "10101010101010101010",
         {K('+')},
         "Nu se poate: secventa are deja 20 de biti"},
        {"the only bit", "1", {K('-')}, "Nu se poate: secventa pastreaza cel putin un bit"},
    };
    const std::string help = text(Text::explore_help);
    pc::set_keeper(
        [](const pc::Settled &s) { refusals_kept.push_back(s.caption.text("refused")); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        refusals_kept.clear();
        std::vector<pc::Key> keys = c.keys;
        keys.push_back(pc::right_key); // the next key, which takes the refusal away
        keys.push_back(K('q'));
        explore_run(c.bits, keys);
        const std::vector<std::string> &texts = FakePlatform::texts_shown;
        auto said = std::find(texts.begin(), texts.end(), c.said);
        ASSERT_NE(said, texts.end());
        // On the screen that says it the keys are not drawn; on the next, they are again.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.said), 1);
        EXPECT_EQ(std::count(texts.begin(), said, help), 1);
        EXPECT_NE(std::find(said, texts.end(), help), texts.end());
        EXPECT_NE(std::find(refusals_kept.begin(), refusals_kept.end(), c.said),
                  refusals_kept.end());
        EXPECT_EQ(refusals_kept.back(), "");
    }
    pc::set_keeper(nullptr);
    // In English too.
    fresh_stores({});
    FakePlatform fake("");
    FakePlatform::keys = {K('0'), K('q')};
    EXPECT_EQ(program({.bits = "1000", .lang = Lang::en, .mode = Mode::explore}), 0);
    EXPECT_NE(std::find(FakePlatform::texts_shown.begin(), FakePlatform::texts_shown.end(),
                        "Not possible: it would make four equal bits in a row"),
              FakePlatform::texts_shown.end());
}

// The keys of a terminal or a pipe, bytes as they come: the arrows as their escape sequences,
// and each way to end.
TEST(Explore, TypedKeysMoveFlipAndEnd) {
    struct Typed {
        std::string input, after;
    } cases[] = {
        {"\033[C q", "1110"},       // right, flip
        {"\033OC\033OC q", "1000"}, // right twice, the other form
        {"\033[C\033[D q", "0010"}, // right and back
        {"\033[1;5C q", "1110"},    // right with Ctrl
        {"\033 ", "1010"},          // Esc alone ends: the space after it is never taken
        {"\033\033[C q", "1010"},   // Esc alone, then right, never taken
        {"\033", "1010"},           // Esc, then the end of input
        {"\r ", "1010"},
        {"\n ", "1010"},
        {"Q ", "1010"},
        {" ", "0010"}, // the end of input ends too
        {"", "1010"},
        // Home, End, Delete in each of the forms terminals send them.
        {"\033[C\033[C\033[H q", "0010"},
        {"\033[C\033[C\033[1~ q", "0010"},
        {"\033[C\033[C\033OH q", "0010"},
        {"\033[C\033[C\033[7~ q", "0010"},
        {"\033[F q", "1011"},
        {"\033[4~ q", "1011"},
        {"\033OF q", "1011"},
        {"\033[3~q", "010"},
        {"\033[C\177q", "110"}, // Backspace
        // Keys the program has no use for are read whole and change nothing: Up, Down, Page Up,
        // Insert, F1, F5, Shift+Tab, Alt+x, a click of the mouse where nothing takes it, and a
        // sequence longer than any key's.
        {"\033[A\033[B\033[5~\033[2~\033OP\033[15~\033[Z\033x\033[<0;10;3M q", "0010"},
        {"\033[" + std::string(100, '1') + "~ q", "0010"},
        {"\033[1;1" + std::string(100, ';') + "C q", "1110"},
    };
    for (const Typed &c : cases) {
        Explored r = explore_run("1010", {}, c.input);
        EXPECT_EQ(r.bits, c.after) << testing::PrintToString(c.input);
        EXPECT_TRUE(r.beeps.empty());
    }
}

// From a pipe an arrow's bytes may fall across two reads of its buffer: read whole all the same.
TEST(Explore, AnArrowAcrossTwoReadsOfAPipeIsAnArrow) {
    for (size_t before : {4093, 4094, 4095}) {
        std::string input = std::string(before, 'x') + "\033[C q";
        RunResult r =
            run_linecodes({"--display=none", "--explore", "--print", "--bits=1010"}, input);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "SECV. 1110") << before;
    }
}

// On a terminal, with nothing shown: the keys as tmux sends them for a terminal of its own,
// those of no use read whole and ignored, and a sequence split by a slow link read whole.
TEST(Explore, OnATerminalEveryKeyIsReadWhole) {
    if (!on_path("tmux"))
        GTEST_SKIP() << "tmux is not installed (scripts/setup.sh test installs it)";
    struct Typed {
        const char *what;
        std::vector<std::vector<std::string>> sends; // each a send-keys, a moment apart
        const char *after;
    } cases[] = {
        {"keys of no use",
         {{"Up", "Down", "PPage", "NPage", "IC", "F1", "F5", "BTab", "M-x"}},
         "0010"},
        {"Home, End and Delete", {{"Right", "Right", "Home", "DC", "End"}}, "011"},
        {"an arrow split by a slow link", {{"-H", "1b", "5b"}, {"C"}}, "1110"},
        {"Esc alone, after a while", {{"Escape"}}, "1010"},
    };
    for (const Typed &c : cases) {
        std::string dir = temp_dir();
        ASSERT_TRUE(
            write_file(dir + "/run.sh", pane_script(dir, std::string(LINECODES_BINARY) +
                                                             " --display=none --explore --print "
                                                             "--bits=1010 > out")));
        Tmux tmux;
        ASSERT_EQ(tmux.new_session("sh '" + dir + "/run.sh'", {"-x", "200", "-y", "20"}).status, 0);
        // It says, on the terminal, once it waits for the keys.
        ASSERT_TRUE(
            eventually([&] { return tmux.capture().find("--explore") != std::string::npos; }, 5000))
            << c.what << ": " << tmux.capture();
        for (const std::vector<std::string> &send : c.sends) {
            tmux.send_keys(send);
            usleep(300 * 1000);
        }
        // A space flips the bit under the cursor, unless the keys before ended the run.
        tmux.send_keys({"Space", "q"});
        ASSERT_TRUE(eventually([&] { return !read_file(dir + "/status").empty(); }, 5000))
            << c.what;
        std::string out = read_file(dir + "/out");
        std::string after = c.after;
        EXPECT_EQ(out.substr(0, out.find('\n')), "SECV. " + after) << c.what;
    }
}

TEST(Explore, RDrawsTwentyBitsAsOptionOneDoesFromTheSeed) {
    fresh_stores({});
    std::string option_one;
    {
        FakePlatform fake("1\n");
        program({.bits = "", .seed = 1234, .texts = {.print = true}});
        option_one = FakePlatform::output.substr(FakePlatform::output.find("SECV. ") + 6, 20);
    }
    EXPECT_EQ(explore_run("1", {K('R'), K('q')}, "", 1234).bits, option_one);
    EXPECT_EQ(explore_run("1", {K('r'), K('q')}, "", 1234).bits, option_one);
    EXPECT_NE(explore_run("1", {K('R'), K('q')}, "", 1235).bits, option_one);
}

// Where on a shown screen the cursor's colour is, left to right; -1, -1 for nowhere.
std::pair<int, int> cursor_columns(const pc::Framebuffer &fb) {
    int first = -1, last = -1;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x)
            if (fb.pixels[y][x] == cursor_colour) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    return {first, last};
}

// The pixels where a marked screen differs from the same screen unmarked: in the strip under
// the BIP band (the help line) and elsewhere (the cursor's colour, or a fault).
struct Marks {
    int in_strip = 0, cursor = 0, other = 0;
};
Marks marks(const pc::Framebuffer &marked, const pc::Framebuffer &plain) {
    Marks m;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x) {
            if (marked.pixels[y][x] == plain.pixels[y][x]) continue;
            if (y >= 452)
                ++m.in_strip;
            else if (marked.pixels[y][x] == cursor_colour)
                ++m.cursor;
            else
                ++m.other;
        }
    return m;
}

TEST(Explore, TheScreenIsDrawnAgainAfterEachChangeWithTheCursorOnItsCell) {
    fresh_stores({});
    FakePlatform fake("");
    FakePlatform::keys = {right, K('x'), K(' '), K('q')};
    ASSERT_EQ(program({.bits = "1010", .mode = Mode::explore, .texts = {.print = true}}), 0);
    // At the start, after the move and after the flip; not after x, which changes nothing;
    // and the last, with neither the cursor nor the help line.
    ASSERT_EQ(FakePlatform::shown.size(), 4u);
    const std::pair<int, int> cells[] = {{43, 187}, {193, 337}, {193, 337}};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cursor_columns(FakePlatform::shown[k]), cells[k]) << k;
    EXPECT_NE(
        std::memcmp(&FakePlatform::shown[1], &FakePlatform::shown[2], sizeof(pc::Framebuffer)), 0)
        << "the flip did not change the screen";
    // The last, of the same sequence as the one before it, lacks only the marks.
    EXPECT_EQ(cursor_columns(FakePlatform::shown[3]), std::make_pair(-1, -1));
    Marks m = marks(FakePlatform::shown[2], FakePlatform::shown[3]);
    EXPECT_GT(m.in_strip, 100);
    EXPECT_GT(m.cursor, 100);
    EXPECT_EQ(m.other, 0);
}

// After changes that leave codes of every kind behind them, in longer and shorter sequences,
// the screen at the end is the one a run given the last sequence draws, every primitive and
// pixel.
TEST(Explore, TheLastScreenIsTheScreenOfTheLastSequence) {
    Explored r = explore_run("1101100100", {K('R'), K('-'), K('-'), K('-'), right, K('+'), K(' '),
                                            K('1'), right, K('0')});
    pc::Framebuffer explored_screen = pc::screen();
    std::vector<pc::Primitive> explored_drawn = pc::drawn();

    fresh_stores({});
    FakePlatform fake("");
    ASSERT_EQ(program({.bits = r.bits}), 0);
    EXPECT_EQ(std::memcmp(&explored_screen, &pc::screen(), sizeof(pc::Framebuffer)), 0);
    ASSERT_EQ(explored_drawn.size(), pc::drawn().size());
    for (size_t k = 0; k < explored_drawn.size(); ++k) {
        const pc::Primitive &a = explored_drawn[k], &b = pc::drawn()[k];
        EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
                    a.y2 == b.y2 && a.text == b.text)
            << k;
    }
}

// The program itself with no display: the keys from standard input, and the files saved at
// the end those that --bits with the last sequence saves, byte for byte.
TEST(Explore, WithNoDisplayTakesTheKeysOfTheInputAndSavesTheLastSequence) {
    std::string dir = temp_dir();
    auto saves = [&](const std::string &name) {
        return std::vector<std::string>{"--save=" + dir + "/" + name + ".png",
                                        "--save=" + dir + "/" + name + ".svg"};
    };
    std::vector<std::string> args{"--display=none", "--explore", "--print", "--bits=10110001"};
    for (const std::string &save : saves("explored")) args.push_back(save);
    // Right twice, a flip, left, a bit added after it.
    RunResult r = run_linecodes(args, "\033[C\033[C \033[D+q");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "SECV. 101010001");

    args = {"--display=none", "--bits=101010001"};
    for (const std::string &save : saves("given")) args.push_back(save);
    ASSERT_EQ(run_linecodes(args, "").status, 0);
    for (const char *kind : {".png", ".svg"}) {
        std::string explored = read_file(dir + "/explored" + kind);
        EXPECT_FALSE(explored.empty()) << kind;
        EXPECT_EQ(explored, read_file(dir + "/given" + kind)) << kind;
    }
}

// The menu's other answers draw twenty 0 bits; exploring them takes a change that splits the
// run, and refuses the one that would make it whole again.
TEST(Explore, TwentyZerosFromTheMenuCanBeEdited) {
    RunResult r = run_linecodes({"--display=none", "--explore", "--print"}, "3\n  q");
    ASSERT_EQ(r.status, 0) << r.err;
    size_t at = r.out.find("SECV. ");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(at, r.out.find('\n', at) - at), "SECV. 10000000000000000000");
}

TEST(Explore, IsNamedInTheHelp) {
    RunResult help = run_linecodes({"--help"}, "");
    EXPECT_NE(help.out.find("\n  --explore "), std::string::npos) << help.out;
}

} // namespace
