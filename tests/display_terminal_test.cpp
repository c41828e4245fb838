// The picture in the terminal, in a private tmux server: the texts as text in the cells under
// their points and block symbols exactly where the screen's lines are drawn, in each colour
// depth and at the sizes people use, and the terminal given back as it was on every way out.
// Terminals that take images are checked on a pseudo-terminal of our own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "flow/entry.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/case_name.h"
#include "support/child.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "support/tmux.h"
#include "support/wait.h"
#include "texts/texts.h"
#include "views/worksheet.h"

namespace {

using pc::Primitive;

const char three_bits[] = "2\n3\n1\n0\n1\n";

// ---- Reading the pane back: which quarters of each character cell are lit.

// The quarters a block symbol covers: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
int quarters(char32_t c) {
    switch (c) {
    case U' ':
        return 0;
    case U'\u2598':
        return 1;
    case U'\u259D':
        return 2;
    case U'\u2596':
        return 4;
    case U'\u2597':
        return 8;
    case U'\u2580':
        return 1 | 2;
    case U'\u2584':
        return 4 | 8;
    case U'\u258C':
        return 1 | 4;
    case U'\u2590':
        return 2 | 8;
    case U'\u259A':
        return 1 | 8;
    case U'\u259E':
        return 2 | 4;
    case U'\u2599':
        return 1 | 4 | 8;
    case U'\u259B':
        return 1 | 2 | 4;
    case U'\u259C':
        return 1 | 2 | 8;
    case U'\u259F':
        return 2 | 4 | 8;
    case U'\u2588':
        return 15;
    default:
        return -1; // not a quarter symbol
    }
}

// Whether a colour of the terminal is light: the 16 colours of xterm, its 6x6x6 cube and
// its greys, or red, green and blue.
bool light(int r, int g, int b) {
    return r + g + b >= 3 * 128;
}
bool light_index(int n) {
    static const int sixteen[16][3] = {
        {0, 0, 0},     {205, 0, 0},     {0, 205, 0},     {205, 205, 0},  {0, 0, 238}, {205, 0, 205},
        {0, 205, 205}, {229, 229, 229}, {127, 127, 127}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
        {92, 92, 255}, {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    if (n < 16) return light(sixteen[n][0], sixteen[n][1], sixteen[n][2]);
    if (n >= 232) return light(8 + 10 * (n - 232), 8 + 10 * (n - 232), 8 + 10 * (n - 232));
    static const int level[6] = {0, 95, 135, 175, 215, 255};
    n -= 16;
    return light(level[n / 36], level[n / 6 % 6], level[n % 6]);
}

// A cell of a pane captured with its colours (capture-pane -e): its character; its lit
// quarters, a symbol's own when its colour is light and the others when its background is, or
// -1 for a character that is no symbol; and whether its colour and background are light, as
// shown (reverse video undone). The terminal's default colours count as light on dark.
struct Cell {
    char32_t ch;
    int lit;
    bool fg_light, bg_light;
};
using Pane = std::vector<std::vector<Cell>>;

Pane read_pane(const std::string &pane) {
    Pane rows(1);
    bool fg = true, bg = false, reverse = false;
    for (size_t k = 0; k < pane.size();) {
        unsigned char c = pane[k];
        if (c == '\033' && k + 1 < pane.size() && pane[k + 1] == '[') {
            size_t end = pane.find_first_of("ABCDEFGHJKSTfhlmnsu", k + 2);
            if (end == std::string::npos) break;
            if (pane[end] == 'm') {
                std::vector<int> p;
                std::string args = pane.substr(k + 2, end - k - 2);
                for (size_t from = 0; from <= args.size();) {
                    size_t to = args.find_first_of(";:", from);
                    if (to == std::string::npos) to = args.size();
                    p.push_back(std::atoi(args.substr(from, to - from).c_str()));
                    from = to + 1;
                }
                for (size_t i = 0; i < p.size(); ++i) {
                    int v = p[i];
                    if (v == 0)
                        fg = true, bg = false, reverse = false;
                    else if (v == 7)
                        reverse = true;
                    else if (v == 27)
                        reverse = false;
                    else if (v >= 30 && v <= 37)
                        fg = light_index(v - 30);
                    else if (v >= 90 && v <= 97)
                        fg = light_index(v - 90 + 8);
                    else if (v == 39)
                        fg = true;
                    else if (v >= 40 && v <= 47)
                        bg = light_index(v - 40);
                    else if (v >= 100 && v <= 107)
                        bg = light_index(v - 100 + 8);
                    else if (v == 49)
                        bg = false;
                    else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
                        (v == 38 ? fg : bg) = light_index(p[i + 2]);
                        i += 2;
                    } else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
                        (v == 38 ? fg : bg) = light(p[i + 2], p[i + 3], p[i + 4]);
                        i += 4;
                    }
                }
            }
            k = end + 1;
            continue;
        }
        if (c == '\n') {
            rows.emplace_back();
            ++k;
            continue;
        }
        // One character in UTF-8.
        char32_t ch = c;
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (more) ch = c & (0x3F >> more);
        for (int i = 1; i <= more && k + i < pane.size(); ++i) ch = ch << 6 | (pane[k + i] & 0x3F);
        k += 1 + more;
        int q = quarters(ch);
        bool f = reverse ? bg : fg, b = reverse ? fg : bg;
        rows.back().push_back({ch, q < 0 ? -1 : (f ? q : 0) | (b ? 15 & ~q : 0), f, b});
    }
    return rows;
}

// The cell at row, col of a pane; a blank one past the end of its line.
Cell cell_at(const Pane &pane, int row, int col) {
    if (row < 0 || col < 0 || row >= int(pane.size()) || col >= int(pane[row].size()))
        return {U' ', 0, true, false};
    return pane[row][col];
}

// ---- What the pane should show.

// The screen of a sequence, drawn in this process as the program draws it.
struct Drawing {
    std::vector<Primitive> drawn;
    std::unique_ptr<pc::Framebuffer> screen = std::make_unique<pc::Framebuffer>();
};

// With worksheet, its code bands left empty and its guides and lines drawn.
Drawing drawing_of(const std::string &bits, bool worksheet = false) {
    FakePlatform fake("");
    fresh_stores({});
    short n = 0;
    secventa_gata(bits.c_str(), n);
    open_screen();
    draw_screen(n, worksheet ? 0 : n);
    if (worksheet) draw_worksheet(n);
    Drawing d;
    d.drawn = pc::drawn();
    *d.screen = pc::screen();
    pc::restorecrtmode();
    return d;
}

// Where the picture lies in a pane of width x height cells: in cells twice as high as wide the
// 4:3 screen takes as many of them as fit 8:3 (64 x 24 of 80 x 24, 133 x 50 of 160 x 50, 80 x 30
// of 80 x 50), centred.
struct View {
    int cols, rows, left, top;
    View(int width, int height)
        : cols(std::min(width, height * 8 / 3)), rows(std::min(height, width * 3 / 8)),
          left((width - cols) / 2), top((height - rows) / 2) {}
};

// The first pixel of cell (or quarter) k of n along a side of `pixels`: the screen's pixels
// are dealt to the cells in turn.
int first_pixel(int k, int n, int pixels) {
    return k * pixels / n;
}
// The cell of n that pixel p lies in.
int cell_of(int p, int n, int pixels) {
    int k = 0;
    while (k + 1 < n && first_pixel(k + 1, n, pixels) <= p) ++k;
    return k;
}

// A text as the pane should show it: from row, col of the pane.
struct Text {
    int row, col;
    std::string text;
};

// The title centred on the first row; each label from the first column of its band's middle
// row; each digit in the column of its bit cell's middle, on the SECV. band's middle row.
std::vector<Text> expected_texts(const std::string &bits, const View &v) {
    auto row = [&](int y) { return v.top + cell_of(y, v.rows, 480); };
    auto col = [&](int x) { return v.left + cell_of(x, v.cols, 640); };
    const int middle_x = 319; // of the screen, 0 to 639
    std::vector<Text> texts{{v.top, col(middle_x) - int(shown::title.size()) / 2, shown::title}};
    for (const shown::Band &b : shown::bands) texts.push_back({row(b.middle()), v.left, b.label});
    const int n = int(bits.size()), cell = (shown::cells_right - shown::cells_left) / n;
    const int secv = shown::band("SECV.").middle();
    for (int i = 0; i < n; ++i)
        texts.push_back(
            {row(secv), col(shown::cells_left + i * cell + cell / 2), std::string(1, bits[i])});
    return texts;
}

bool in_text(const std::vector<Text> &texts, int row, int col) {
    for (const Text &t : texts)
        if (t.row == row && col >= t.col && col < t.col + int(t.text.size())) return true;
    return false;
}

// The lit quarters of each cell of the pane, texts aside: the lines alone, a quarter lit when
// any pixel of a line under it is; the dotted grid on every other row of quarters, from the
// first, a worksheet's guides (dark grey) on every other column, and both only in cells that
// no other line lights. -1 in the cells of the texts.
std::vector<std::vector<int>> expected_quarters(const Drawing &d, const View &v, int width,
                                                int height, const std::vector<Text> &texts) {
    auto lines = std::make_unique<pc::Framebuffer>();
    pc::clear(*lines, 0);
    for (const Primitive &p : d.drawn)
        if (p.kind == Primitive::Kind::Line) {
            bool grid = p.style == pc::LineStyle::Dotted, guide = grid && p.colour == 8;
            pc::draw_line(*lines, p.x1, p.y1, p.x2, p.y2,
                          pc::Pen{p.style, p.thickness,
                                  uint8_t(guide  ? 4
                                          : grid ? 1
                                                 : 2)},
                          p.clip);
        }
    std::vector<std::vector<int>> line(height, std::vector<int>(width, 0)), grid = line;
    for (int Y = 0; Y < 2 * v.rows; ++Y)
        for (int X = 0; X < 2 * v.cols; ++X)
            for (int y = first_pixel(Y, 2 * v.rows, 480); y < first_pixel(Y + 1, 2 * v.rows, 480);
                 ++y)
                for (int x = first_pixel(X, 2 * v.cols, 640);
                     x < first_pixel(X + 1, 2 * v.cols, 640); ++x) {
                    int bit = 1 << (Y % 2 * 2 + X % 2);
                    if (lines->pixels[y][x] & 2) line[v.top + Y / 2][v.left + X / 2] |= bit;
                    if ((lines->pixels[y][x] & 1 && Y % 2 == 0) ||
                        (lines->pixels[y][x] & 4 && X % 2 == 0))
                        grid[v.top + Y / 2][v.left + X / 2] |= bit;
                }
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (in_text(texts, r, c))
                line[r][c] = -1;
            else if (line[r][c] == 0)
                line[r][c] = grid[r][c];
        }
    return line;
}

// What differs between the pane and the texts and quarters it should show, for the first few
// cells; empty when nothing does. A text must stand whole at its place, light on dark.
std::string differences(const Pane &pane, const std::vector<Text> &texts,
                        const std::vector<std::vector<int>> &want) {
    std::string out;
    int count = 0;
    auto differs = [&](const std::string &what) {
        if (++count <= 8) out += what + "  ";
    };
    for (const Text &t : texts)
        for (int k = 0; k < int(t.text.size()); ++k) {
            Cell c = cell_at(pane, t.row, t.col + k);
            if (c.ch != char32_t(t.text[k]) || !c.fg_light || c.bg_light) {
                char what[96];
                std::snprintf(what, sizeof what, "\"%s\" at %d,%d: U+%04X%s", t.text.c_str(), t.row,
                              t.col + k, unsigned(c.ch), c.bg_light ? " on light" : "");
                differs(what);
            }
        }
    for (size_t r = 0; r < want.size(); ++r)
        for (size_t c = 0; c < want[r].size(); ++c) {
            if (want[r][c] < 0) continue;
            int g = cell_at(pane, r, c).lit;
            if (g == want[r][c]) continue;
            char what[64];
            std::snprintf(what, sizeof what, "%zu,%zu: %d/%d", r, c, g, want[r][c]);
            differs(what);
        }
    if (count) {
        char total[32];
        std::snprintf(total, sizeof total, "(%d cells differ)", count);
        out += total;
    }
    return out;
}

// ---- The program in a tmux pane.

class Terminal : public testing::Test {
  protected:
    void SetUp() override {
        if (!on_path("tmux"))
            GTEST_SKIP() << "tmux is not installed (scripts/setup.sh test installs it)";
        dir = temp_dir();
    }
    // Before the server is killed with the fixture: a program left stopped by a failed test
    // would outlive its terminal.
    void TearDown() override {
        if (!started) return;
        std::error_code error;
        if (pid() > 0 && !ended() &&
            std::filesystem::equivalent("/proc/" + std::to_string(pid()) + "/exe", LINECODES_BINARY,
                                        error))
            kill(pid(), SIGKILL);
    }

    // Starts the program in a pane of width x height, with no desktop, through a script that keeps
    // the terminal's settings before and after it, its process id and its exit status. With
    // job_control the script runs as a job of an interactive shell, which can stop it: the
    // script and the program are then the two processes of that job.
    void start(const std::string &args, const std::string &term = "", bool job_control = false) {
        std::string program = std::string(LINECODES_BINARY) + " " + args;
        if (!term.empty()) program = "TERM=" + term + " " + program;
        // The program records its own process id, for the test to stop or kill it.
        program =
            "sh -c 'echo $$ > pid; exec \"$@\"' sh env -u DISPLAY -u WAYLAND_DISPLAY " + program;
        ASSERT_TRUE(write_file(dir + "/run.sh", pane_script(dir, program)));
        std::string command = job_control ? "env -u DISPLAY -u WAYLAND_DISPLAY bash --norc -i"
                                          : "sh '" + dir + "/run.sh'";
        RunResult r =
            tmux.new_session(command, {"-x", std::to_string(width), "-y", std::to_string(height)});
        ASSERT_EQ(r.status, 0) << r.err;
        started = true;
        if (job_control) tmux.send_keys({"sh '" + dir + "/run.sh'", "Enter"});
        ASSERT_TRUE(eventually([&] { return !read_file(dir + "/pid").empty(); }, 5000));
    }

    // Starts the program as the only process of a job of an interactive shell, as a user who
    // types its name does: the shell sees the job stopped only once the program has stopped
    // itself. The shell keeps the terminal's settings before it; continue_job those after it.
    void start_job(const std::string &args) {
        RunResult r = tmux.new_session("env -u DISPLAY -u WAYLAND_DISPLAY bash --norc -i",
                                       {"-x", "160", "-y", "50", "-c", dir});
        ASSERT_EQ(r.status, 0) << r.err;
        started = true;
        tmux.send_keys({"stty -g > before", "Enter"});
        tmux.send_keys(
            {"(echo $BASHPID > pid; exec " + std::string(LINECODES_BINARY) + " " + args + ")",
             "Enter"});
        ASSERT_TRUE(eventually([&] { return !read_file(dir + "/pid").empty(); }, 5000));
    }
    // fg, then the exit status and the terminal's settings once the job has ended.
    void continue_job() { tmux.send_keys({"fg; echo $? > status; stty -g > after", "Enter"}); }

    pid_t pid() { return std::atoi(read_file(dir + "/pid").c_str()); }
    // A field of /proc/PID/stat after the command's name: 0 the state, 1 the parent, 5 the
    // terminal's foreground process group; empty when the process is gone.
    static std::string stat_field(pid_t process, int field) {
        std::string stat = read_file("/proc/" + std::to_string(process) + "/stat");
        size_t at = stat.rfind(')');
        if (at == std::string::npos) return "";
        for (int k = 0; k <= field; ++k) {
            at = stat.find_first_not_of(' ', at + 1);
            if (at == std::string::npos) return "";
            if (k < field) at = stat.find(' ', at);
        }
        return stat.substr(at, stat.find(' ', at) - at);
    }
    bool stopped(pid_t process) { return stat_field(process, 0) == "T"; }
    bool ended() { return !read_file(dir + "/after").empty(); }
    std::string status() {
        std::string s = read_file(dir + "/status");
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }

    // Waits for the saved screen and for the pane, of width x height, to show it: its texts
    // as text and its lines as symbols, from the screen drawn here for the sequence the file
    // names, which must be the one saved. The differences left if not.
    std::string shows_saved_screen(int width = 160, int height = 50) {
        Image screen;
        if (!eventually([&] { return read_png(dir + "/screen.png", screen); }, 5000))
            return "no screen was saved";
        std::string named = png_texts(read_file(dir + "/screen.png"))["Description"];
        std::string bits = named.substr(named.rfind(' ') + 1);
        Drawing d = drawing_of(bits);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (screen.at(x, y) != d.screen->pixels[y][x])
                    return "the screen saved is not the one drawn here for " + bits;
        View v(width, height);
        std::vector<Text> texts = expected_texts(bits, v);
        auto want = expected_quarters(d, v, width, height, texts);
        std::string diff;
        eventually(
            [&] {
                diff = differences(read_pane(tmux.capture(true)), texts, want);
                return diff.empty();
            },
            5000);
        return diff;
    }

    // After the program: the terminal as it was before it, and the text screen back.
    void expect_terminal_given_back() {
        ASSERT_TRUE(eventually([&] { return ended(); }, 10000)) << "the program did not end";
        EXPECT_EQ(read_file(dir + "/after"), read_file(dir + "/before"));
        EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
        EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
    }

    Tmux tmux;
    std::string dir;
    bool started = false;
    int width = 160, height = 50; // of the pane that start opens
};

struct Depth {
    const char *what;
    const char *term;
};

class TerminalDepth : public Terminal, public testing::WithParamInterface<Depth> {};

// No --display and no desktop: auto picks the terminal, both ends being terminals.
TEST_P(TerminalDepth, ShowsTheScreenInBlockSymbolsUntilAKeyThenGivesTheTerminalBack) {
    start("--save=screen.png", GetParam().term);
    tmux.send_keys({"2", "Enter", "3", "Enter", "1", "Enter", "0", "Enter", "1", "Enter"});
    EXPECT_EQ(shows_saved_screen(), "");
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "0");
    EXPECT_FALSE(ended());

    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
    // The text screen of the dialogue is back, and the key was not echoed on it.
    std::string text = tmux.capture();
    EXPECT_NE(text.find(" secv[ 2] ="), std::string::npos) << text;
    EXPECT_EQ(text.find('q'), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Colours, TerminalDepth,
                         testing::Values(Depth{"256 colours", "tmux-256color"},
                                         Depth{"direct colour", "xterm-256color"},
                                         Depth{"16 colours", "linux"}),
                         case_name<Depth>);

// The light theme, in each colour depth: the texts dark on light, the cells of no line light
// all over, and in the cells of the solid lines the quarters of the lines alone dark.
TEST_P(TerminalDepth, ShowsTheLightThemeDarkOnLight) {
    start("--theme=light", GetParam().term);
    tmux.send_keys({"2", "Enter", "3", "Enter", "1", "Enter", "0", "Enter", "1", "Enter"});
    Drawing whole = drawing_of("101"), solid;
    for (const Primitive &p : whole.drawn)
        if (p.style != pc::LineStyle::Dotted) solid.drawn.push_back(p);
    View v(width, height);
    std::vector<Text> texts = expected_texts("101", v);
    auto any_line = expected_quarters(whole, v, width, height, texts);
    auto solid_line = expected_quarters(solid, v, width, height, texts);
    std::string diff;
    eventually(
        [&] {
            // With the blanks at the ends of the lines, white ones here.
            Pane pane = read_pane(tmux({"capture-pane", "-p", "-e", "-N", "-t", "t"}).out);
            diff.clear();
            for (const Text &t : texts)
                for (int k = 0; k < int(t.text.size()); ++k) {
                    Cell c = cell_at(pane, t.row, t.col + k);
                    if (c.ch != char32_t(t.text[k]) || c.fg_light || !c.bg_light)
                        diff += "text \"" + t.text + "\" ";
                }
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c) {
                    // Cells of the grid alone, grey, are left out; and the margins, which are
                    // the terminal's own.
                    int want = any_line[r][c] == 0    ? 15
                               : solid_line[r][c] > 0 ? 15 & ~solid_line[r][c]
                                                      : -1;
                    bool margin =
                        r < v.top || r >= v.top + v.rows || c < v.left || c >= v.left + v.cols;
                    if (want >= 0 && !margin && cell_at(pane, r, c).lit != want)
                        diff += std::to_string(r) + "," + std::to_string(c) + " ";
                }
            return diff.empty();
        },
        5000);
    EXPECT_EQ(diff.substr(0, 300), "");
    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

struct Size {
    int width, height;
};
struct Sequence {
    const char *what;
    const char *bits;
};
using Sized = std::tuple<Size, Depth, Sequence>;

class TerminalSize : public Terminal, public testing::WithParamInterface<Sized> {};

std::string sized_name(const testing::TestParamInfo<Sized> &info) {
    const auto &[size, depth, sequence] = info.param;
    std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    for (const char *what : {depth.what, sequence.what}) {
        name += '_';
        for (const char *c = what; *c; ++c) name += std::isalnum((unsigned char)*c) ? *c : '_';
    }
    return name;
}

// Legible where most people see it, in terminals that show no images: the texts as text, and
// every upright line of the bands (an edge of a waveform, an impulse) in the cell column of its
// x, so that the bit cells can be counted in cells.
TEST_P(TerminalSize, ShowsTheTextsAsTextAndEachEdgeInTheColumnOfItsX) {
    const auto &[size, depth, sequence] = GetParam();
    width = size.width;
    height = size.height;
    start(std::string("--display=terminal --save=screen.png --bits=") + sequence.bits, depth.term);
    EXPECT_EQ(shows_saved_screen(width, height), "");

    View v(width, height);
    Drawing d = drawing_of(sequence.bits);
    std::vector<Text> texts = expected_texts(sequence.bits, v);
    Pane pane = read_pane(tmux.capture(true));
    std::string band, missing;
    int edges = 0;
    for (const Primitive &p : d.drawn) {
        if (p.kind == Primitive::Kind::Band) band = p.text;
        if (p.kind != Primitive::Kind::Line || p.style != pc::LineStyle::Solid || p.x1 != p.x2 ||
            p.x1 < p.clip.left || p.x1 > p.clip.right)
            continue; // only upright lines that show; the screen's right edge, x = 640, does not
        ++edges;
        int X = cell_of(p.x1, 2 * v.cols, 640), col = v.left + X / 2;
        for (int Y = 0; Y < 2 * v.rows; ++Y) {
            bool crosses = first_pixel(Y, 2 * v.rows, 480) <= std::max(p.y1, p.y2) &&
                           first_pixel(Y + 1, 2 * v.rows, 480) > std::min(p.y1, p.y2);
            int row = v.top + Y / 2;
            if (!crosses || in_text(texts, row, col)) continue;
            if (!(cell_at(pane, row, col).lit & 1 << (Y % 2 * 2 + X % 2)))
                missing += band + " x=" + std::to_string(p.x1) + " row " + std::to_string(row) +
                           " col " + std::to_string(col) + "; ";
        }
    }
    EXPECT_GT(edges, 0);
    EXPECT_EQ(missing, "") << "edges not in the column of their x";

    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TerminalSize,
    testing::Combine(testing::Values(Size{80, 24}, Size{120, 40}, Size{200, 60}),
                     testing::Values(Depth{"16 colours", "linux"},
                                     Depth{"direct colour", "xterm-256color"}),
                     testing::Values(Sequence{"1 bit", "1"}, Sequence{"7 bits", "1011000"},
                                     Sequence{"20 bits", "10110001101100011011"})),
    sized_name);

// The codes chosen: their labels, and no other code's, stand as text on the terminal, in
// English, in the light theme.
TEST_F(Terminal, ShowsTheCodesChosen) {
    start("--display=terminal --bits=1011 --lang=en --theme=light --codes=GCR,fm", "linux");
    std::string text;
    EXPECT_TRUE(eventually(
        [&] {
            text = tmux.capture();
            return text.find("GCR") != std::string::npos;
        },
        5000));
    for (const char *label : {"SEQ.", "GCR", "FM"}) EXPECT_NE(text.find(label), std::string::npos);
    EXPECT_EQ(text.find("NRZI"), std::string::npos) << text;
    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

struct Stop {
    const char *what;
    int sig;        // sent to the program, or 0 for Ctrl+C typed in the terminal
    int exit_code;  // as the shell sees it
    bool into_file; // standard output redirected: the picture is on /dev/tty
};

class TerminalStop : public Terminal, public testing::WithParamInterface<Stop> {};

TEST_P(TerminalStop, DuringTheWaitGivesTheTerminalBack) {
    start(GetParam().into_file ? "--display=terminal > out.txt" : "--display=terminal");
    tmux.send_keys({"1", "Enter"});
    ASSERT_TRUE(eventually([&] { return tmux.format("#{alternate_on}") == "1"; }, 5000));
    if (GetParam().sig)
        kill(pid(), GetParam().sig);
    else
        tmux.send_keys({"C-c"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), std::to_string(GetParam().exit_code));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalStop,
                         testing::Values(Stop{"SIGTERM", SIGTERM, 128 + SIGTERM, false},
                                         Stop{"Ctrl C", 0, 128 + SIGINT, false},
                                         Stop{"SIGHUP", SIGHUP, 128 + SIGHUP, false},
                                         Stop{"SIGTERM into a file", SIGTERM, 128 + SIGTERM, true},
                                         Stop{"Ctrl C into a file", 0, 128 + SIGINT, true}),
                         case_name<Stop>);

// Ctrl+Z hands the shell the terminal as it was; fg gives the program its screen again.
TEST_F(Terminal, StoppedGivesTheTerminalBackAndContinuedDrawsAgain) {
    if (!on_path("bash")) GTEST_SKIP() << "bash is not installed";
    start_job("--display=terminal --save=screen.png");
    tmux.send_keys({"2", "Enter", "3", "Enter", "1", "Enter", "0", "Enter", "1", "Enter"});
    ASSERT_EQ(shows_saved_screen(), "");

    tmux.send_keys({"C-z"});
    ASSERT_TRUE(eventually([&] { return stopped(pid()); }, 5000)) << "Ctrl+Z did not stop it";
    EXPECT_TRUE(
        eventually([&] { return tmux.capture().find("Stopped") != std::string::npos; }, 5000))
        << tmux.capture();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");

    continue_job();
    EXPECT_TRUE(eventually([&] { return tmux.format("#{alternate_on}") == "1"; }, 5000));
    EXPECT_EQ(shows_saved_screen(), "");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "0");

    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

// SIGSTOP is seen by no handler: the shell takes the terminal back in its own settings, with
// echo and whole lines. Continued, the program takes it again as after Ctrl+Z: single keys,
// the alternate screen and the picture drawn anew.
TEST_F(Terminal, StoppedBySigstopTakesTheTerminalAgainWhenContinued) {
    if (!on_path("bash")) GTEST_SKIP() << "bash is not installed";
    start_job("--display=terminal --save=screen.png");
    tmux.send_keys({"2", "Enter", "3", "Enter", "1", "Enter", "0", "Enter", "1", "Enter"});
    ASSERT_EQ(shows_saved_screen(), "");

    kill(pid(), SIGSTOP);
    ASSERT_TRUE(eventually([&] { return stopped(pid()); }, 5000)) << "SIGSTOP did not stop it";
    EXPECT_TRUE(
        eventually([&] { return tmux.capture().find("Stopped") != std::string::npos; }, 5000))
        << tmux.capture();

    continue_job();
    EXPECT_EQ(shows_saved_screen(), "") << "the picture is not drawn again";
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    tmux.send_keys({"q"}); // a single key, with no Enter after it
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

// Started by a script, the program shares its job with it: the shell sees the job stopped as
// soon as the script is, and may take the terminal back before the program has given it
// back. Here the script is stopped first on purpose: the program, stopped after it, still
// leaves the alternate screen, and goes on when the job is continued.
TEST_F(Terminal, StoppedAfterTheShellTookTheTerminalBackGoesOnWhenContinued) {
    if (!on_path("bash")) GTEST_SKIP() << "bash is not installed";
    start("--display=terminal --save=screen.png", "", true);
    tmux.send_keys({"2", "Enter", "3", "Enter", "1", "Enter", "0", "Enter", "1", "Enter"});
    ASSERT_EQ(shows_saved_screen(), "");

    pid_t program = pid(), script = std::atoi(stat_field(program, 1).c_str());
    std::string job = stat_field(program, 2); // the job's process group
    ASSERT_GT(script, 1);
    ASSERT_EQ(kill(script, SIGSTOP), 0);
    ASSERT_TRUE(eventually([&] { return stat_field(program, 5) != job; }, 5000))
        << "the shell did not take the terminal back";
    EXPECT_FALSE(stopped(program));
    ASSERT_EQ(kill(program, SIGTSTP), 0);
    ASSERT_TRUE(eventually([&] { return stopped(program); }, 5000)) << "SIGTSTP did not stop it";
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");

    tmux.send_keys({"fg", "Enter"});
    EXPECT_TRUE(eventually([&] { return tmux.format("#{alternate_on}") == "1"; }, 5000))
        << "stopped again when continued";
    EXPECT_EQ(shows_saved_screen(), "");

    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

struct Typed {
    const char *what;
    std::vector<std::string> keys; // sent at once
    bool ends_alone;               // without a key after the picture
};

class TerminalTyped : public Terminal, public testing::WithParamInterface<Typed> {};

TEST_P(TerminalTyped, OnlyAKeyAfterTheLastNumberEndsTheWait) {
    start("--display=terminal --save=screen.png");
    tmux.send_keys(GetParam().keys);
    if (!GetParam().ends_alone) {
        EXPECT_EQ(shows_saved_screen(), "");
        // A change of size is drawn from within the wait: once the pane shows the screen at
        // its new size, the wait has begun and the rest of the line did not end it.
        tmux({"resize-window", "-t", "t", "-x", "80", "-y", "50"});
        EXPECT_EQ(shows_saved_screen(80, 50), "") << "not drawn again at the new size";
        EXPECT_FALSE(ended()) << "the rest of the line ended the wait";
        tmux.send_keys({"k"});
    }
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalTyped,
    testing::Values(Typed{"rest of the line is no key", {"1 5", "Enter"}, false},
                    Typed{"key typed ahead ends the wait", {"1", "Enter", "z"}, true}),
    case_name<Typed>);

// ---- Terminals that take images, on a pseudo-terminal of our own.

struct ImageTerminal {
    const char *what;
    const char *term;
    int rows, cols, width, height; // of the terminal, in cells and in pixels
    const char *starts;            // what the image begins with
};

class TerminalImage : public testing::TestWithParam<ImageTerminal> {};

TEST_P(TerminalImage, GetsTheScreenAsAnImageAtTheLargestWholeScale) {
    Pty pty;
    ASSERT_TRUE(pty.open(GetParam().rows, GetParam().cols, GetParam().width, GetParam().height))
        << pty.error;
    Child child(
        Spawn({LINECODES_BINARY, "--display=terminal"},
              environment({"TERM", "COLORTERM", "TMUX*"}, {std::string("TERM=") + GetParam().term}))
            .in(Stream::terminal(pty.theirs))
            .out(Stream::terminal(pty.theirs))
            .err(Stream::terminal(pty.theirs))
            .own_session());
    ASSERT_TRUE(child.started()) << child.error();

    // Everything it writes is read as it comes, so that it never waits on a full terminal.
    std::string out;
    ASSERT_EQ(write(pty.ours, "1\n", 2), 2);
    eventually(
        [&] {
            read_ready(pty.ours, out, 20);
            return out.find(GetParam().starts) != std::string::npos;
        },
        10000);
    EXPECT_NE(out.find(GetParam().starts), std::string::npos)
        << out.substr(0, 200) << " ... " << out.size() << " bytes";
    ASSERT_EQ(write(pty.ours, "q", 1), 1);
    bool ended = eventually(
        [&] {
            read_ready(pty.ours, out, 20);
            return !child.running();
        },
        10000);
    int status = child.wait(0);
    read_ready(pty.ours, out, 0);
    ASSERT_TRUE(ended);
    EXPECT_EQ(status, 0);
    // The cursor and the text screen come back last.
    std::string back = "\033[?25h\033[?1049l";
    EXPECT_TRUE(out.size() >= back.size() &&
                out.compare(out.size() - back.size(), back.size(), back) == 0)
        << out.substr(out.size() > 40 ? out.size() - 40 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Images, TerminalImage,
    // 200 x 60 cells of 8 x 20 pixels: the screen fits twice, in 160 x 48
    // cells; at 400 x 200 cells it would fit five times, and is drawn at
    // four, 2560 x 1920 in 320 x 96 cells.
    testing::Values(ImageTerminal{"kitty", "xterm-kitty", 60, 200, 1600, 1200,
                                  "\033_Ga=T,f=32,s=1280,v=960,c=160,r=48"},
                    ImageTerminal{"sixels", "foot", 60, 200, 1600, 1200, "\"1;1;1280;960"},
                    ImageTerminal{"kitty at most four times", "xterm-kitty", 200, 400, 3200, 4000,
                                  "\033_Ga=T,f=32,s=2560,v=1920,c=320,r=96"},
                    ImageTerminal{"sixels at most four times", "foot", 200, 400, 3200, 4000,
                                  "\"1;1;2560;1920"}),
    case_name<ImageTerminal>);

// ---- Runs read back byte for byte, on a pseudo-terminal of our own.

struct PtyRun {
    std::string out, err; // what the terminal got; standard error apart
    int status = -1;
};

// Runs program --display=terminal on a terminal of 50 x 160 cells with env added, standard
// error apart. Types `typed`, leaves the terminal unread for unread_ms when asked (as one that
// nobody reads, which then fills up), reads what comes until it is quiet, then types a key and
// reads until the program ends.
PtyRun run_on_pty(const std::string &program, const std::vector<std::string> &env,
                  const std::string &typed, bool nonblocking = false, int unread_ms = 0,
                  const std::vector<std::string> &options = {}) {
    PtyRun result;
    Pty pty;
    if (!pty.open(50, 160)) {
        result.err = pty.error;
        return result;
    }
    Stream terminal = Stream::terminal(pty.theirs);
    if (nonblocking) terminal = terminal.left_nonblocking();
    std::vector<std::string> vars{"TERM=xterm-256color"};
    vars.insert(vars.end(), env.begin(), env.end());
    std::vector<std::string> argv{program, "--display=terminal"};
    argv.insert(argv.end(), options.begin(), options.end());
    Child child(Spawn(argv, environment({"TERM", "COLORTERM", "TMUX*", "LANG", "LC_*"}, vars))
                    .in(terminal)
                    .out(terminal)
                    .err(Stream::pipe())
                    .own_session());
    if (!child.started()) {
        result.err = child.error();
        return result;
    }
    if (write(pty.ours, typed.data(), typed.size()) != ssize_t(typed.size())) return result;
    if (unread_ms > 0) usleep(unread_ms * 1000);
    read_ready(pty.ours, result.out, 500);
    if (write(pty.ours, "q", 1) != 1) return result;
    eventually(
        [&] {
            read_ready(pty.ours, result.out, 20);
            return !child.running();
        },
        10000);
    result.status = child.wait(0);
    read_ready(pty.ours, result.out, 0);
    read_ready(child.errors(), result.err, 0);
    return result;
}

const std::string enter_alternate = "\033[?1049h", back = "\033[?25h\033[?1049l";

bool ends_with(const std::string &s, const std::string &end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Without chafa there is nothing to draw with: that is said on the text screen, which the
// program has not left, and the run goes on as with no display.
TEST(TerminalPty, WithoutChafaSaysSoOnTheTextScreenAndRunsOn) {
    std::string program = linecodes_without("libchafa.so.0", temp_dir());
    ASSERT_FALSE(program.empty()) << "the program names no chafa library";
    PtyRun r = run_on_pty(program, {}, three_bits);
    EXPECT_EQ(r.err.rfind("linecodes: nu se poate incarca libchafa.so.9: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out.find(enter_alternate), std::string::npos) << "the alternate screen was used";
    EXPECT_NE(r.out.find("Optiune : "), std::string::npos) << "the dialogue is there";
    EXPECT_EQ(r.status, 0);
}

// A terminal left non-blocking by the caller and read late: everything is written all the
// same, the picture and the sequences that give the text screen back.
TEST(TerminalPty, AnOutputLeftNonBlockingLosesNothing) {
    PtyRun plain = run_on_pty(LINECODES_BINARY, {}, three_bits);
    PtyRun late = run_on_pty(LINECODES_BINARY, {}, three_bits, true, 500);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_GT(plain.out.size(), 8192u) << "a picture too small to fill the terminal";
    EXPECT_TRUE(ends_with(plain.out, back));
    EXPECT_EQ(late.err, "");
    EXPECT_EQ(late.status, 0);
    // The typed input's echo comes first, in its own time; the picture comes after it.
    auto picture = [](const std::string &out) {
        size_t at = out.find(enter_alternate);
        return at == std::string::npos ? "" : out.substr(at);
    };
    EXPECT_EQ(late.out.size(), plain.out.size());
    EXPECT_TRUE(picture(late.out) == picture(plain.out)) << "what the late terminal got differs";
    EXPECT_TRUE(ends_with(late.out, back));
}

struct Locale {
    const char *what;
    const char *lang;
    bool unicode; // block symbols; else ASCII alone
};

class TerminalLocale : public testing::TestWithParam<Locale> {};

TEST_P(TerminalLocale, SymbolsAreInTheLocalesCharacterSet) {
    PtyRun r = run_on_pty(LINECODES_BINARY, {std::string("LANG=") + GetParam().lang}, three_bits);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_NE(r.out.find(enter_alternate), std::string::npos);
    std::string picture = r.out.substr(r.out.find(enter_alternate));
    // The picture's symbols, escape sequences left out.
    size_t symbols = 0, beyond_ascii = 0;
    for (size_t k = 0; k < picture.size(); ++k) {
        unsigned char c = picture[k];
        if (c == 0x1b) {
            while (++k < picture.size() && !std::isalpha(static_cast<unsigned char>(picture[k]))) {
            }
            continue;
        }
        if (c >= 0x80) ++beyond_ascii;
        if (c > ' ' && c != 0x7f) ++symbols;
    }
    EXPECT_GT(symbols, 200u) << "no picture drawn";
    EXPECT_EQ(beyond_ascii > 0, GetParam().unicode) << beyond_ascii << " bytes beyond ASCII";
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalLocale,
                         testing::Values(Locale{"Latin 2", "ro_RO.ISO-8859-2", false},
                                         Locale{"UTF-8 installed", "C.UTF-8", true},
                                         Locale{"UTF-8 not installed here", "xx_XX.utf8", true},
                                         Locale{"none named", "", true}),
                         case_name<Locale>);

// The codes as text would be lost on the alternate screen: they come once the text screen is
// back, after the sequences that give it back.
TEST(TerminalPty, PrintedCodesComeAfterTheTextScreenIsBack) {
    PtyRun r = run_on_pty(LINECODES_BINARY, {}, "", false, 0, {"--bits=101", "--print"});
    ASSERT_EQ(r.status, 0) << r.err;
    size_t leave = r.out.rfind(back), codes = r.out.find("SECV. 101");
    ASSERT_NE(leave, std::string::npos);
    ASSERT_NE(codes, std::string::npos)
        << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
    EXPECT_GT(codes, leave);
    EXPECT_NE(r.out.find("BIP   +0-", codes), std::string::npos);
}

} // namespace

namespace {

// A click of the terminal's mouse, as the terminal reports it, on a bit's cell of the SECV.
// band: the bit under it flips, as a click in the window does.
TEST_F(Terminal, ExploredTakesAClickOfTheMouse) {
    start("--display=terminal --explore --print --bits=1010");
    ASSERT_TRUE(
        eventually([&] { return tmux.capture().find("Q: gata") != std::string::npos; }, 5000))
        << tmux.capture();
    std::string before = tmux.capture(true);
    // Row 7 and column 81 of 160 x 50, from 1: the middle of the band, on the second bit.
    tmux.send_keys({"-l", "\033[<0;81;7M"});
    EXPECT_TRUE(eventually([&] { return tmux.capture(true) != before; }, 5000)) << "not drawn";
    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_NE(tmux.capture().find("SECV. 1110"), std::string::npos) << tmux.capture();
}

// The group screen in the terminal, in either theme: its title, each code word's channel bits
// and each code's rate and runs written as text, and the terminal given back.
class TerminalGroup : public Terminal, public testing::WithParamInterface<const char *> {};

TEST_P(TerminalGroup, ShowsItsWordsAndRatesAsText) {
    start(std::string("--display=terminal --group --lang=en --bits=10110001 --theme=") +
          GetParam());
    std::string text;
    ASSERT_TRUE(eventually(
        [&] {
            text = tmux.capture();
            return text.find("Group codes") != std::string::npos &&
                   text.find("RLL17 2/3: rate 0.667") != std::string::npos;
        },
        5000))
        << text;
    for (const char *shown :
         {"01011", "11011", "000100", "100000", "GCR 4/5: rate 0.8, (d,k) = (0,2)",
          "RLL27 adds one zero bit (dotted) to end on a whole code word."})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

INSTANTIATE_TEST_SUITE_P(Themes, TerminalGroup, testing::Values("dark", "light"));

// --explore in the terminal: the arrows as the terminal sends them, a flip, each drawn again,
// q, and the terminal given back with the codes of the last sequence printed on the text
// screen and the screen of that sequence saved.
TEST_F(Terminal, ExploredTakesArrowsAndAFlipThenGivesTheTerminalBack) {
    start("--display=terminal --explore --print --save=screen.png --bits=1010");
    ASSERT_TRUE(
        eventually([&] { return tmux.capture().find("Q: gata") != std::string::npos; }, 5000))
        << tmux.capture();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    std::string first = tmux.capture(true);

    tmux.send_keys({"Right", "Right", "Left", "Space"});
    EXPECT_TRUE(eventually([&] { return tmux.capture(true) != first; }, 5000)) << "not drawn again";
    EXPECT_FALSE(ended());

    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
    std::string text = tmux.capture();
    EXPECT_NE(text.find("SECV. 1110"), std::string::npos) << text;
    EXPECT_EQ(png_texts(read_file(dir + "/screen.png"))["Description"],
              std::string(shown::title) + ": 1110");
}

// A worksheet in the terminal: over the empty code bands, each guide dotted along its row, a
// quarter lit on every other column; the name's line under the title and the instruction under
// the bands as text, centred as the title is.
TEST_P(TerminalDepth, ShowsAWorksheetsGuidesDottedAndItsLinesAsText) {
    const std::string bits = "10110001";
    start("--display=terminal --worksheet --save=screen.png --bits=" + bits, GetParam().term);
    Drawing d = drawing_of(bits, true);
    Image screen;
    ASSERT_TRUE(eventually([&] { return read_png(dir + "/screen.png", screen); }, 5000));
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(screen.at(x, y), d.screen->pixels[y][x]) << x << "," << y;
    View v(width, height);
    std::vector<Text> texts = expected_texts(bits, v);
    for (auto [line, y] : {std::pair{::Text::worksheet_name_date, 30},
                           std::pair{::Text::worksheet_instruction, 466}}) {
        std::string said = text(line);
        texts.push_back({v.top + cell_of(y, v.rows, 480),
                         v.left + cell_of(319, v.cols, 640) - int(said.size()) / 2, said});
    }
    auto want = expected_quarters(d, v, width, height, texts);
    // The guides light cells of their own, where the answer key's bands would be: NRZI's high
    // level, under the sequence's band, across the cells.
    int nrzi_top = v.top + cell_of(2 * (479 / 10), v.rows, 480), guided = 0;
    for (int c = v.left + cell_of(60, v.cols, 640); c < v.left + v.cols; ++c)
        guided += want[nrzi_top][c] > 0;
    EXPECT_GT(guided, v.cols / 2);
    std::string diff;
    eventually(
        [&] {
            diff = differences(read_pane(tmux.capture(true)), texts, want);
            return diff.empty();
        },
        5000);
    EXPECT_EQ(diff, "");
    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
}

// --step in the terminal: P plays on with no key, the picture sent again as each time limit
// runs out, and q gives the terminal back with the whole screen saved.
TEST_F(Terminal, SteppedPlaysOnWithNoKeyThenGivesTheTerminalBack) {
    start("--display=terminal --step --save=screen.png --bits=1010");
    ASSERT_TRUE(
        eventually([&] { return tmux.capture().find("Q: gata") != std::string::npos; }, 5000))
        << tmux.capture();
    tmux.send_keys({"+", "+", "p"});
    // Each bit's words on the line under the bands, the last one's among them, with no key.
    EXPECT_TRUE(eventually(
        [&] { return tmux.capture().find("nicio schimbare: un 0 pastreaza") != std::string::npos; },
        5000))
        << tmux.capture();
    EXPECT_FALSE(ended());
    tmux.send_keys({"q"});
    expect_terminal_given_back();
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(png_texts(read_file(dir + "/screen.png"))["Description"],
              std::string(shown::title) + ": 1010");
}

} // namespace

namespace {

// ---- The limits of the picture and when it is sent, on a pseudo-terminal of our own.

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

const std::string kitty_image = "\033_Ga=T";
const std::string mouse_on = "\033[?1000h\033[?1006h", mouse_off = "\033[?1006l\033[?1000l";

size_t count_of(const std::string &s, const std::string &part, size_t from = 0) {
    size_t n = 0;
    for (size_t at = s.find(part, from); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

// The program --display=terminal on a terminal of rows x cols cells and width x height
// pixels that takes kitty images, everything it writes read as it comes.
struct ImageRun {
    Pty pty;
    std::unique_ptr<Child> child;
    std::string out;

    // With memory_limited its address space is held to 1 GB (not under AddressSanitizer,
    // whose shadow memory alone is more); with no_input its standard input is /dev/null.
    bool start(int rows, int cols, int width, int height, const std::vector<std::string> &args,
               bool memory_limited = false, bool no_input = false) {
        if (!pty.open(rows, cols, width, height)) return false;
        std::vector<std::string> argv{LINECODES_BINARY, "--display=terminal"};
        argv.insert(argv.end(), args.begin(), args.end());
        if (memory_limited && !address_sanitizer)
            argv.insert(argv.begin(), {"sh", "-c", "ulimit -v 1048576 && exec \"$@\"", "sh"});
        Stream terminal = Stream::terminal(pty.theirs);
        child = std::make_unique<Child>(
            Spawn(argv, environment({"TERM", "COLORTERM", "TMUX*"}, {"TERM=xterm-kitty"}))
                .in(no_input ? Stream::null() : terminal)
                .out(terminal)
                .err(terminal)
                .own_session());
        return child->started();
    }
    // Reads until what came holds `part` count times, for 10 s at the most.
    bool seen(const std::string &part, size_t count = 1) {
        return eventually(
            [&] {
                read_ready(pty.ours, out, 20);
                return count_of(out, part) >= count;
            },
            10000);
    }
    void type(const std::string &keys) {
        ASSERT_EQ(write(pty.ours, keys.data(), keys.size()), ssize_t(keys.size()));
    }
    void resize(int rows, int cols, int width, int height) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        ws.ws_xpixel = static_cast<unsigned short>(width);
        ws.ws_ypixel = static_cast<unsigned short>(height);
        ASSERT_EQ(ioctl(pty.ours, TIOCSWINSZ, &ws), 0);
    }
    // Its exit status once it has ended, everything it wrote read; -1 if it did not end.
    int ended() {
        bool done = eventually(
            [&] {
                read_ready(pty.ours, out, 20);
                return !child->running();
            },
            10000);
        int status = child->wait(0);
        read_ready(pty.ours, out, 0);
        return done ? status : -1;
    }
};

struct HugeTerminal {
    const char *what;
    int rows, cols;
    const char *starts; // what the image begins with
};

class TerminalHuge : public testing::TestWithParam<HugeTerminal> {};

// A terminal that says it is 65535 x 65535 pixels: the picture is at most four times the
// screen, however many cells that takes, or chafa's own size where a cell would be larger
// than the whole screen; drawn and saved within 1 GB.
TEST_P(TerminalHuge, DrawsAndSavesWithinAGigabyte) {
    std::string png = temp_dir() + "/screen.png";
    ImageRun r;
    ASSERT_TRUE(r.start(GetParam().rows, GetParam().cols, 65535, 65535,
                        {"--bits=1011", "--save=" + png}, true))
        << r.pty.error;
    EXPECT_TRUE(r.seen(GetParam().starts)) << r.out.substr(0, 300);
    r.type("q");
    EXPECT_EQ(r.ended(), 0) << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
    Image screen;
    EXPECT_TRUE(read_png(png, screen)) << "nothing saved";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TerminalHuge,
    testing::Values(HugeTerminal{"cells of 257 pixels", 255, 255, "s=2570,v=2056,c=10,r=8"},
                    HugeTerminal{"cells larger than the screen", 24, 80, "\033_Ga=T"},
                    HugeTerminal{"one cell", 1, 1, "\033_Ga=T"}),
    case_name<HugeTerminal>);

// Exploring: a key that changes nothing sends nothing; one that changes the screen sends it
// once; a storm of changes of size is drawn once, at the size it ends at.
TEST(TerminalSent, OnlyAChangedScreenAndTheLastOfAStormOfSizes) {
    ImageRun r;
    ASSERT_TRUE(r.start(60, 200, 1600, 1200, {"--explore", "--bits=1011"})) << r.pty.error;
    ASSERT_TRUE(r.seen(kitty_image)) << r.out.substr(0, 300);
    read_ready(r.pty.ours, r.out, 300);
    size_t before = r.out.size();
    r.type("\033[D"); // Left, with the box on the first bit already
    read_ready(r.pty.ours, r.out, 500);
    EXPECT_EQ(count_of(r.out, kitty_image, before), 0u) << "sent again unchanged";

    r.type(" ");
    EXPECT_TRUE(r.seen(kitty_image, 2)) << "the flipped bit not drawn";
    read_ready(r.pty.ours, r.out, 300);
    EXPECT_EQ(count_of(r.out, kitty_image), 2u);

    before = r.out.size();
    for (int k = 0; k < 40; ++k) {
        r.resize(60 + k % 3, 200 + k, 1600 + 8 * k, 1200);
        usleep(2000);
    }
    r.resize(30, 100, 800, 600); // the screen fits once, in 80 x 24 cells
    ASSERT_TRUE(r.seen("s=640,v=480,c=80,r=24")) << r.out.substr(before, 300);
    read_ready(r.pty.ours, r.out, 500);
    EXPECT_EQ(count_of(r.out, kitty_image, before), 1u) << "the storm was drawn more than once";

    r.type("q");
    EXPECT_EQ(r.ended(), 0);
    EXPECT_TRUE(ends_with(r.out, mouse_off + back))
        << r.out.substr(r.out.size() > 60 ? r.out.size() - 60 : 0);
}

struct Mouse {
    const char *what;
    std::vector<std::string> args;
    int end_signal; // 0: ends on q
    bool reports;   // mouse reporting switched on
};

class TerminalMouse : public testing::TestWithParam<Mouse> {};

// The mouse reports a click only while a wait takes clicks, and is the user's again on every
// way out, before the text screen comes back.
TEST_P(TerminalMouse, ReportsOnlyWhileClicksAreTakenAndIsGivenBack) {
    ImageRun r;
    ASSERT_TRUE(r.start(60, 200, 1600, 1200, GetParam().args)) << r.pty.error;
    ASSERT_TRUE(r.seen(kitty_image)) << r.out.substr(0, 300);
    read_ready(r.pty.ours, r.out, 300);
    if (GetParam().end_signal)
        r.child->signal(GetParam().end_signal);
    else
        r.type("q");
    int status = r.ended();
    EXPECT_EQ(status, GetParam().end_signal ? 128 + GetParam().end_signal : 0);
    EXPECT_EQ(count_of(r.out, mouse_on), GetParam().reports ? 1u : 0u);
    EXPECT_EQ(count_of(r.out, mouse_off), GetParam().reports ? 1u : 0u);
    EXPECT_TRUE(ends_with(r.out, (GetParam().reports ? mouse_off : "") + back))
        << r.out.substr(r.out.size() > 60 ? r.out.size() - 60 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TerminalMouse,
    testing::Values(Mouse{"exploring ended by q", {"--explore", "--bits=1011"}, 0, true},
                    Mouse{
                        "exploring ended by SIGTERM", {"--explore", "--bits=1011"}, SIGTERM, true},
                    Mouse{"exploring ended by SIGHUP", {"--explore", "--bits=1011"}, SIGHUP, true},
                    Mouse{"a screen that any key ends", {"--bits=1011"}, 0, false}),
    case_name<Mouse>);

// With standard input at its end (/dev/null), the view takes its keys from the terminal it
// draws on: the end of standard input does not end the wait, a key of the terminal's does.
TEST(TerminalKeys, ComeFromTheTerminalDrawnOnWhenStandardInputIsNotIt) {
    std::string png = temp_dir() + "/screen.png";
    ImageRun r;
    ASSERT_TRUE(r.start(60, 200, 1600, 1200,
                        {"--explore", "--bits=1011", "--print", "--save=" + png}, false, true))
        << r.pty.error;
    ASSERT_TRUE(r.seen(kitty_image)) << r.out.substr(0, 300);
    read_ready(r.pty.ours, r.out, 500);
    EXPECT_TRUE(r.child->running()) << "the end of standard input ended the wait: "
                                    << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
    r.type(" ");
    EXPECT_TRUE(r.seen(kitty_image, 2)) << "a key of the terminal's was not taken";
    r.type("q");
    EXPECT_EQ(r.ended(), 0);
    EXPECT_NE(r.out.find("SECV. 0011"), std::string::npos);
    Image screen;
    EXPECT_TRUE(read_png(png, screen)) << "nothing saved";
}

// Standard output redirected, to a file or a pipe: the picture and the bell go to the
// program's own terminal, /dev/tty, with the keys from there or from standard input when that
// is the terminal, and the terminal is given back there; standard output gets the codes alone,
// the bytes a run with no display writes.
struct Redirected {
    const char *what;
    bool keys_on_input; // standard input is the terminal; else /dev/null
    bool into_pipe;     // else into a file
};

class TerminalRedirected : public testing::TestWithParam<Redirected> {};

TEST_P(TerminalRedirected, DrawsOnItsOwnTerminalAndLeavesTheCodesToStandardOutput) {
    const Redirected &c = GetParam();
    Pty pty;
    ASSERT_TRUE(pty.open(50, 160)) << pty.error;
    std::string file = temp_dir() + "/codes.txt";
    Child child(
        Spawn({LINECODES_BINARY, "--display=terminal", "--explore", "--print", "--bits=1000"},
              environment({"TERM", "COLORTERM", "TMUX*", "LANG", "LC_*", "SDL_AUDIODRIVER"},
                          {"TERM=xterm-256color", "SDL_AUDIODRIVER=no-such"}))
            .in(c.keys_on_input ? Stream::terminal(pty.theirs) : Stream::null())
            .out(c.into_pipe ? Stream::pipe() : Stream::file(file))
            .err(Stream::pipe())
            .controlling_terminal(pty.theirs));
    ASSERT_TRUE(child.started()) << child.error();
    std::string shown;
    const std::string drawing = "\033[0m\033[2J"; // each picture begins so
    auto seen = [&](const std::string &part, size_t times) {
        return eventually(
            [&] {
                read_ready(pty.ours, shown, 20);
                return count_of(shown, part) >= times;
            },
            10000);
    };
    ASSERT_TRUE(seen(drawing, 1)) << "no picture on the terminal: " << shown.substr(0, 300);
    // Space would make 0000 and is refused with the bell; + adds a 1 after the first bit.
    ASSERT_EQ(write(pty.ours, " ", 1), 1);
    ASSERT_TRUE(seen("\a", 1)) << "no bell on the terminal";
    ASSERT_EQ(write(pty.ours, "+", 1), 1);
    ASSERT_TRUE(seen(drawing, 2)) << "the added bit was not drawn";
    ASSERT_EQ(write(pty.ours, "q", 1), 1);
    bool ended = eventually(
        [&] {
            read_ready(pty.ours, shown, 20);
            return !child.running();
        },
        10000);
    int status = child.wait(0);
    read_ready(pty.ours, shown, 0);
    std::string out, err;
    read_ready(child.errors(), err, 0);
    if (c.into_pipe)
        read_ready(child.output(), out, 0);
    else
        out = read_file(file);

    ASSERT_TRUE(ended);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(shown.rfind(enter_alternate, 0), 0u) << shown.substr(0, 100);
    EXPECT_TRUE(ends_with(shown, back)) << shown.substr(shown.size() > 40 ? shown.size() - 40 : 0);
    EXPECT_EQ(count_of(shown, "\a"), 1u);
    EXPECT_EQ(shown.find("NRZI  "), std::string::npos) << "the codes went to the terminal";
    RunResult none =
        run_linecodes({"--display=none", "--explore", "--print", "--bits=1000"}, " +q");
    ASSERT_EQ(none.out.rfind("SECV. 11000\n", 0), 0u) << none.out;
    EXPECT_EQ(out, none.out);
    // The keys' terminal back in lines, with echo.
    int fd = open(pty.theirs.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios settings{};
    EXPECT_EQ(tcgetattr(fd, &settings), 0);
    close(fd);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO), tcflag_t(ICANON | ECHO));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, TerminalRedirected,
    testing::Values(Redirected{"into a file, keys on standard input", true, false},
                    Redirected{"into a pipe, keys from the terminal", false, true}),
    case_name<Redirected>);

// --display=auto takes the terminal only when standard input and output are both terminals:
// with the output redirected the screen is shown nowhere, though /dev/tty is there.
TEST(TerminalPty, AutoWithTheOutputRedirectedDrawsNowhere) {
    Pty pty;
    ASSERT_TRUE(pty.open(50, 160)) << pty.error;
    Child child(Spawn({LINECODES_BINARY, "--bits=101", "--print"},
                      environment({"TERM", "COLORTERM", "TMUX*", "DISPLAY", "WAYLAND_DISPLAY",
                                   "XDG_RUNTIME_DIR"},
                                  {"TERM=xterm-256color"}))
                    .in(Stream::terminal(pty.theirs))
                    .out(Stream::pipe())
                    .err(Stream::pipe())
                    .controlling_terminal(pty.theirs));
    ASSERT_TRUE(child.started()) << child.error();
    std::string out, shown;
    // The codes are printed at once; then the run waits for its key.
    EXPECT_TRUE(eventually(
        [&] {
            read_ready(child.output(), out, 20);
            return out.find("BIP") != std::string::npos;
        },
        10000))
        << out;
    ASSERT_EQ(write(pty.ours, "q", 1), 1);
    EXPECT_EQ(child.wait(10000), 0);
    read_ready(pty.ours, shown, 0);
    read_ready(child.output(), out, 0);
    EXPECT_EQ(shown.find(enter_alternate), std::string::npos) << shown.substr(0, 200);
    EXPECT_EQ(out, run_linecodes({"--display=none", "--bits=101", "--print"}, "").out);
}

// The line of keys under the BIP band: whole where the terminal is wide enough for it, in
// fewer words where it is not, so that how to end always shows.
struct HelpWidth {
    const char *what;
    int width, height;
    const char *lang;
    const char *shown; // the whole line of keys, as the pane shows it
};

class TerminalHelp : public Terminal, public testing::WithParamInterface<HelpWidth> {};

TEST_P(TerminalHelp, ShowsHowToEndAtEveryWidth) {
    width = GetParam().width;
    height = GetParam().height;
    start(std::string("--display=terminal --explore --bits=1010 --lang=") + GetParam().lang,
          "xterm-256color");
    std::string line = GetParam().shown;
    EXPECT_TRUE(eventually(
        [&] {
            std::string pane = tmux.capture();
            size_t at = pane.find(line);
            return at != std::string::npos &&
                   (at == 0 || pane[at - 1] == '\n' || pane[at - 1] == ' ');
        },
        5000))
        << tmux.capture();
    tmux.send_keys({"q"});
    expect_terminal_given_back();
}

INSTANTIATE_TEST_SUITE_P(
    Widths, TerminalHelp,
    testing::Values(
        HelpWidth{"80 columns", 80, 24, "ro",
                  "<- ->: bit  spatiu 0 1 clic: schimba  + -: adauga sterge  R: oarecare  Q: gata"},
        HelpWidth{"80 columns in English", 80, 24, "en",
                  "<- ->: bit  space 0 1 click: change  + -: add remove  R: random  Q: done"},
        HelpWidth{"160 columns", 160, 50, "ro",
                  "<- ->: bitul  spatiu, 0, 1, clic: il schimba  + -: adauga, sterge  R: oarecare  "
                  "Esc, Q: gata"}),
    case_name<HelpWidth>);

} // namespace
