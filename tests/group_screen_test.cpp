// The group codes' screen (--group): each band changes level in the middle of exactly the channel
// cells of its 1s, the cells laid over the data cells their words stand for, in the saved PNG's
// pixels and in the SVG's lines, the padding dotted in its own colour past the sequence; its
// padding said; explored, it is drawn again as a fresh run draws it; its table of costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codes/conventions.h"
#include "codes/group_tables.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

// A group code's band as the screen lays it out, worked out here from its channel bits alone.
struct Code {
    std::string name, channel;
    int data, per_word, row; // a unit of data bits to channel bits, and the band's row
};

struct Layout {
    int n, cell, end; // data cells' width, and the sequence's last grid line
    std::vector<Code> codes;
    std::vector<int> grid; // every grid line's x
    int longest;

    int top(const Code &c) const { return c.row * 47; }
    int bottom(const Code &c) const { return (c.row + 1) * 47 - 20; }
    // Channel cell j's left edge: units start on grid lines, the cells inside them rounded.
    int edge(const Code &c, int j) const {
        int width = c.data * cell, inside = j % c.per_word;
        return 40 + j / c.per_word * width + (2 * inside * width + c.per_word) / (2 * c.per_word);
    }
    int middle(const Code &c, int j) const { return (edge(c, j) + edge(c, j + 1)) / 2; }
    bool on_grid(int x) const { return std::find(grid.begin(), grid.end(), x) != grid.end(); }
    // The fine grid's columns: the edges between channel cells that no grid line stands on.
    std::set<int> fine(const Code &c) const {
        std::set<int> xs;
        for (int j = 1; j < int(c.channel.size()); j++)
            if (!on_grid(edge(c, j))) xs.insert(edge(c, j));
        return xs;
    }
};

std::string printed_line(const std::string &out, const std::string &label) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(label + " ", 0) == 0) return line.substr(6);
    return "";
}

Layout layout_of(const std::string &bits, const std::string &printed) {
    Layout l{};
    l.n = static_cast<int>(bits.size());
    l.codes = {{"GCR", printed_line(printed, "GCR"), 4, 5, 4},
               {"RLL27", printed_line(printed, "RLL27"), 1, 2, 5},
               {"RLL17", printed_line(printed, "RLL17"), 2, 3, 6}};
    l.longest = l.n;
    for (const Code &c : l.codes)
        l.longest = std::max(l.longest, int(c.channel.size()) * c.data / c.per_word);
    l.cell = 600 / l.longest;
    l.end = 40 + l.n * l.cell;
    for (int i = 0; i <= l.longest; i++) l.grid.push_back(40 + i * l.cell);
    return l;
}

struct Shown {
    const char *what;
    const char *bits;
    const char *theme;
};

class GroupBands : public testing::TestWithParam<Shown> {};

// The pixels of the band between x0 and x1 (grid columns left out) at its top and bottom lines:
// the level drawn there, lit at one of them only, in the colour of the sequence before its end
// and in the padding's dotted colour after it.
// The colours of a theme: the background, the lines, the padding's grey, the grid's.
struct Colours {
    uint32_t paper, ink, dim, grid;
};
Colours colours_of(const std::string &theme) {
    return theme == "light" ? Colours{0xFFFFFF, 0x000000, 0x808080, 0x808080}
                            : Colours{0x000000, 0xFFFFFF, 0xAAAAAA, 0xFFFFFF};
}

void expect_level(const RgbImage &png, const Colours &is, const Layout &l, const Code &c, int x0,
                  int x1, bool high, const std::string &where) {
    int top = l.top(c), bottom = l.bottom(c), seen = 0, dim = 0;
    for (int x = x0; x <= x1; x++) {
        if (l.on_grid(x) || x == l.end) continue;
        uint32_t at = png.at(x, high ? top : bottom), other = png.at(x, high ? bottom : top);
        EXPECT_EQ(other, is.paper) << where << " x " << x << ": nothing on the other level";
        if (x < l.end) {
            EXPECT_EQ(at, is.ink) << where << " x " << x;
        } else if (at != is.paper) {
            EXPECT_EQ(at, is.dim) << where << " x " << x << ": the padding";
        }
        seen += x > l.end ? 1 : 0;
        dim += x > l.end && at == is.dim ? 1 : 0;
    }
    if (seen >= 3) {
        EXPECT_GT(dim, 0) << where << ": the padding's dotted line";
    }
}

TEST_P(GroupBands, ChangeLevelAtTheMiddleOfTheChannelOnesInThePngAndTheSvg) {
    const std::string bits = GetParam().bits, dir = temp_dir();
    RunResult r = run_linecodes({"--bits=" + bits, "--group", "--display=none", "--print",
                                 std::string("--theme=") + GetParam().theme,
                                 "--save=" + dir + "/g.png", "--save=" + dir + "/g.svg"},
                                "");
    ASSERT_EQ(r.status, 0) << r.err;
    Layout l = layout_of(bits, r.out);
    RgbImage png;
    ASSERT_TRUE(read_png(dir + "/g.png", png));
    const Colours is = colours_of(GetParam().theme);
    const std::string svg = read_file(dir + "/g.svg");
    for (const Code &c : l.codes) {
        ASSERT_FALSE(c.channel.empty()) << c.name;
        bool high = false;
        std::set<std::pair<std::string, bool>> changes; // x of each change, and dotted
        std::set<int> change_xs;
        for (int j = 0; j < int(c.channel.size()); j++) {
            std::string where = c.name + " channel bit " + std::to_string(j);
            int left = l.edge(c, j), mid = l.middle(c, j), right = l.edge(c, j + 1);
            bool one = c.channel[j] == '1';
            expect_level(png, is, l, c, left + 1, mid - 1, high, where + ", first half");
            if (one) {
                high = !high;
                int y = (l.top(c) + l.bottom(c)) / 2;
                bool lit = false;
                for (int dy = -1; dy <= 1; dy++)
                    lit = lit || png.at(mid, y + dy) == (mid < l.end ? is.ink : is.dim);
                EXPECT_TRUE(lit) << where << ": the change at x " << mid;
                changes.insert({std::to_string(mid) + ".5", mid >= l.end});
                change_xs.insert(mid);
            }
            expect_level(png, is, l, c, mid + 1, right - 1, high, where + ", second half");
        }
        // The grid of the data cells runs through the band, dotted in its colour, where no
        // change stands on it.
        for (int x : l.grid) {
            // The last, where 600 divides evenly, lies off the screen.
            if (x >= 640 || change_xs.count(x)) continue;
            int dots = 0;
            for (int y = l.top(c) + 1; y < l.bottom(c); y++) dots += png.at(x, y) == is.grid;
            EXPECT_GE(dots, (l.bottom(c) - l.top(c)) / 2 - 2) << c.name << " grid at x " << x;
        }
        // The fine grid: a pixel in four, from two under the top line to two over the bottom
        // one, touching neither level; in the padding's grey, a dimmer colour than the lines'.
        std::set<std::string> fine;
        for (int x : l.fine(c)) {
            fine.insert(std::to_string(x) + ".5");
            for (int y = l.top(c) + 1; y <= l.bottom(c) - 1; y++) {
                const bool dot =
                    y >= l.top(c) + 2 && y <= l.bottom(c) - 2 && (y - l.top(c) - 2) % 4 == 0;
                EXPECT_EQ(png.at(x, y), dot ? is.dim : is.paper)
                    << c.name << " fine grid at x " << x << ", y " << y;
            }
        }
        // The SVG's upright lines in the code's group: the changes, solid or dotted, and the
        // fine grid, sparse; no others.
        size_t from = svg.find("<g id=\"" + c.name + "\"");
        ASSERT_NE(from, std::string::npos) << c.name;
        std::string group = svg.substr(from, svg.find("</g>", from) - from);
        std::set<std::pair<std::string, bool>> lines;
        std::set<std::string> sparse;
        const std::regex upright(R"re(<line x1="([0-9.]+)" y1="[0-9.]+" x2="([0-9.]+)"[^>]*>)re");
        for (std::sregex_iterator m(group.begin(), group.end(), upright), none; m != none; ++m) {
            if ((*m)[1] != (*m)[2]) continue;
            if (m->str().find("stroke-dasharray=\"1 3\"") != std::string::npos)
                sparse.insert((*m)[1]);
            else
                lines.insert({(*m)[1], m->str().find("stroke-dasharray") != std::string::npos});
        }
        EXPECT_EQ(lines, changes) << c.name;
        EXPECT_EQ(sparse, fine) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, GroupBands,
    testing::Values(Shown{"one bit", "1", "dark"}, Shown{"three bits", "101", "light"},
                    Shown{"the worked example", "10110001", "dark"},
                    Shown{"nine bits", "011010011", "dark"},
                    Shown{"thirteen bits", "1101001100101", "light"},
                    Shown{"eighteen bits", "011001110100110111", "dark"},
                    Shown{"nineteen bits padded by two", "0110011101001101110", "dark"},
                    Shown{"twenty bits", "01100011101001101110", "light"}),
    [](const testing::TestParamInfo<Shown> &info) {
        return std::string(info.param.bits) + "_" + info.param.theme;
    });

// The texts of the screen a run of bits draws, in the language.
std::vector<pc::Primitive> texts_drawn(const std::string &bits, Lang lang = Lang::ro,
                                       std::vector<std::string> conventions = {}) {
    fresh_stores({});
    FakePlatform fake("");
    EXPECT_EQ(
        program(
            {.bits = bits, .lang = lang, .screen = ScreenId::group, .conventions = conventions}),
        0);
    std::vector<pc::Primitive> texts;
    for (const pc::Primitive &p : pc::drawn())
        if (p.kind == pc::Primitive::Kind::Text) texts.push_back(p);
    set_lang(Lang::ro);
    apply_conventions({});
    return texts;
}

// The texts drawn on the line y, from left to right.
std::vector<std::string> texts_on(const std::vector<pc::Primitive> &texts, int y) {
    std::vector<pc::Primitive> on;
    for (const pc::Primitive &p : texts)
        if (p.y1 == y) on.push_back(p);
    std::sort(on.begin(), on.end(), [](const auto &a, const auto &b) { return a.x1 < b.x1; });
    std::vector<std::string> said;
    for (const pc::Primitive &p : on) said.push_back(p.text);
    return said;
}

// The padding's sentence sits in the middle of the row under the last band, 342.
TEST(GroupScreen, SaysInASentenceHowManyBitsEachCodeAdded) {
    const struct {
        const char *bits;
        Lang lang;
        const char *said;
    } cases[] = {
        {"101", Lang::ro,
         "GCR adauga un bit 0, RLL27 1 si RLL17 1 (punctat), pana la un cuvant de cod intreg."},
        {"0", Lang::ro,
         "GCR adauga 3 biti 0, RLL27 2 si RLL17 1 (punctat), pana la un cuvant de cod intreg."},
        {"101110", Lang::ro, "GCR adauga 2 biti 0 (punctat), pana la un cuvant de cod intreg."},
        {"1000", Lang::ro, "RLL27 adauga un bit 0 (punctat), pana la un cuvant de cod intreg."},
        {"0", Lang::en,
         "GCR adds 3 zero bits, RLL27 2 and RLL17 1 (dotted) to end on a whole "
         "code word."},
        {"1", Lang::en,
         "GCR adds 3 zero bits, RLL27 1 and RLL17 1 (dotted) to end on a whole "
         "code word."},
        {"110", Lang::en,
         "GCR adds one zero bit, RLL27 2 and RLL17 1 (dotted) to end on a whole "
         "code word."},
        {"10110001", Lang::en, "RLL27 adds one zero bit (dotted) to end on a whole code word."},
        {"1010", Lang::ro, nullptr},
    };
    for (const auto &c : cases) {
        std::vector<std::string> said = texts_on(texts_drawn(c.bits, c.lang), 342);
        if (!c.said) {
            EXPECT_TRUE(said.empty()) << c.bits << ": nothing added, nothing said";
            continue;
        }
        EXPECT_EQ(said, std::vector<std::string>{c.said}) << c.bits;
    }
    // The padding's digits stand in the SECV. band after the sequence's own.
    std::vector<std::string> secv = texts_on(texts_drawn("0"), 60);
    EXPECT_EQ(std::count(secv.begin(), secv.end(), "0"), 4) << "the bit and three added";
}

// d and k of the channel bits of every run of three words of a table that may follow each other.
struct Runs {
    int d = 1 << 20, k = 0;
};
Runs runs_of(
    const std::vector<std::string> &words,
    bool (*may_follow)(size_t, size_t) = [](size_t, size_t) { return true; }) {
    Runs r;
    for (size_t a = 0; a < words.size(); a++)
        for (size_t b = 0; b < words.size(); b++)
            for (size_t c = 0; c < words.size(); c++) {
                if (!may_follow(a, b) || !may_follow(b, c)) continue;
                const std::string bits = words[a] + words[b] + words[c];
                for (size_t i = bits.find('1'), j; (j = bits.find('1', i + 1)) != bits.npos;
                     i = j) {
                    r.d = std::min(r.d, int(j - i - 1));
                    r.k = std::max(r.k, int(j - i - 1));
                }
            }
    return r;
}

// RLL(1,7)'s words, the pairs then the fours, and the data bits each stands for.
std::vector<std::string> rll17_data() {
    std::vector<std::string> data;
    for (const char *xy : {"00", "01", "10", "11"}) data.push_back(xy);
    for (const char *xy : {"00", "01", "10", "11"})
        data.push_back(std::string(1, xy[0]) + "00" + xy[1]);
    return data;
}

// The title, each code word's bits under its band, and a line a code with its rate and its
// (d,k), these worked out here from the tables alone: GCR's and RLL(2,7)'s words follow each
// other freely, RLL(1,7)'s too except a pair ending in 0 before a word starting with 0, which
// is one of its fours.
TEST(GroupScreen, HasItsTitleEachWordsBitsAndEachCodesRateAndRuns) {
    std::vector<std::string> gcr(std::begin(gcr_words), std::end(gcr_words)), rll27, rll17;
    for (const Rll27Word &w : rll27_words) rll27.push_back(w.channel);
    for (const char *w : rll17_pairs) rll17.push_back(w);
    for (const char *w : rll17_fours) rll17.push_back(w);
    const Runs runs[] = {runs_of(gcr), runs_of(rll27), runs_of(rll17, [](size_t a, size_t b) {
                             static const std::vector<std::string> data = rll17_data();
                             return !(a < 4 && data[a].back() == '0' && data[b][0] == '0');
                         })};
    const char *names[] = {"GCR", "RLL27", "RLL17"}, *words[] = {"4/5", "1/2", "2/3"};
    for (Lang lang : {Lang::ro, Lang::en}) {
        SCOPED_TRACE(lang == Lang::en ? "en" : "ro");
        const std::vector<pc::Primitive> texts = texts_drawn("10110001", lang);
        EXPECT_EQ(texts_on(texts, 10),
                  std::vector<std::string>{lang == Lang::en ? "Group codes" : "Coduri de grup"});
        // The worked example's words: GCR 1011 0001, RLL(2,7) 10 11 000 1(0), RLL(1,7) 10 11
        // 0001, under the bands of rows 4, 5 and 6.
        EXPECT_EQ(texts_on(texts, 225), (std::vector<std::string>{"01011", "11011"}));
        EXPECT_EQ(texts_on(texts, 272),
                  (std::vector<std::string>{"0100", "1000", "000100", "0100"}));
        EXPECT_EQ(texts_on(texts, 319), (std::vector<std::string>{"001", "010", "100000"}));
        const char *rates_ro[] = {"0,8", "0,5", "0,667"}, *rates_en[] = {"0.8", "0.5", "0.667"};
        for (int c = 0; c < 3; c++) {
            const std::string d = std::to_string(runs[c].d), k = std::to_string(runs[c].k);
            const std::string rate = lang == Lang::en ? rates_en[c] : rates_ro[c];
            const std::string line =
                std::string(names[c]) + " " + words[c] +
                (lang == Lang::en ? ": rate " : ": rata ") + rate + ", (d,k) = (" + d + "," + k +
                ")" +
                (lang == Lang::en ? ": from " + d + " to " + k + " zeros between two channel 1s"
                                  : ": intre doi 1 de canal, de la " + d + " la " + k + " biti 0");
            EXPECT_EQ(texts_on(texts, 385 + 18 * c), std::vector<std::string>{line});
        }
    }
}

// By the other controllers' RLL(2,7) table the words are that table's, cut where its words
// end, and its runs the same.
TEST(GroupScreen, ByTheOtherTableWritesThatTablesWords) {
    const std::vector<pc::Primitive> texts = texts_drawn("10110001", Lang::en, {"rll27-wd"});
    EXPECT_EQ(texts_on(texts, 272), (std::vector<std::string>{"0100", "1000", "100100", "0100"}));
    EXPECT_EQ(texts_on(texts, 403),
              std::vector<std::string>{"RLL27 1/2: rate 0.5, (d,k) = (2,7): from 2 to 7 zeros "
                                       "between two channel 1s"});
}

// Every text lies on the screen, and between neighbouring words under a band there is at least
// a digit's width, also at 20 bits, whose cells are the narrowest, and with the most padding.
TEST(GroupScreen, EveryTextFitsTheScreenWithRoomBetweenTheWords) {
    for (const char *bits :
         {"0", "10110001", "01100011101001101110", "0110011101001101110", "01100011101001101100"})
        for (Lang lang : {Lang::ro, Lang::en}) {
            std::map<int, std::vector<std::pair<int, int>>> rows; // the words' extents a row
            for (const pc::Primitive &p : texts_drawn(bits, lang)) {
                std::vector<pc::Segment> strokes;
                pc::text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes);
                int left = 640, right = -1;
                for (const pc::Segment &s : strokes) {
                    left = std::min({left, int(s.x1), int(s.x2)});
                    right = std::max({right, int(s.x1), int(s.x2)});
                }
                EXPECT_GE(left, 0) << bits << ": " << p.text;
                EXPECT_LE(right, 639) << bits << ": " << p.text;
                if (p.y1 == 225 || p.y1 == 272 || p.y1 == 319) rows[p.y1].push_back({left, right});
            }
            ASSERT_EQ(rows.size(), 3u) << bits;
            for (auto &[y, words] : rows) {
                std::sort(words.begin(), words.end());
                for (size_t w = 1; w < words.size(); w++)
                    EXPECT_GE(words[w].first - words[w - 1].second, 8) << bits << " at y " << y;
            }
        }
}

// Explored, a click lands on the cell of the group screen's grid, and the screen it ends on is
// the one a fresh run of the last sequence draws.
TEST(GroupScreen, ExploredIsDrawnAgainAsAFreshRunDrawsIt) {
    fresh_stores({});
    std::vector<uint8_t> explored;
    {
        FakePlatform fake("");
        // 101 is laid over 4 cells of 150 pixels: the middle of the third is 415.
        FakePlatform::keys = {pc::click_key(415, 60), pc::char_key('+'), pc::char_key('q')};
        ASSERT_EQ(program({.bits = "101",
                           .screen = ScreenId::group,
                           .mode = Mode::explore,
                           .texts = {.print = true}}),
                  0);
        EXPECT_EQ(FakePlatform::output.substr(0, FakePlatform::output.find('\n')), "SECV. 1001");
        const pc::Framebuffer &fb = pc::screen();
        explored.assign(&fb.pixels[0][0], &fb.pixels[0][0] + sizeof fb.pixels);
    }
    fresh_stores({});
    FakePlatform fake("");
    ASSERT_EQ(program({.bits = "1001", .screen = ScreenId::group}), 0);
    const pc::Framebuffer &fb = pc::screen();
    EXPECT_TRUE(std::equal(explored.begin(), explored.end(), &fb.pixels[0][0]));
}

// The changes of the worked example, counted by hand in data cells: RLL(2,7)'s 1s at channel
// bits 1, 4, 11 and 15 stand at 0.75, 2.25, 5.75 and 7.75 of its 9 data cells.
TEST(GroupScreen, ItsCostsAreCountedInDataCells) {
    RunResult r =
        run_linecodes({"--bits=10110001", "--group", "--display=none", "--stats", "--lang=en"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "code  events per_bit min max gap mean  rds_min rds_max\n"
                     "NRZI  4      0.50    1.0 4.0 4.0 0.50  -1      9\n"
                     "MFM   6      0.75    1.0 2.0 2.0 0.25  -1      5\n"
                     "GCR   7      0.88    0.8 1.6 1.6 0.10  -1      2\n"
                     "RLL27 4      0.44    1.5 3.5 3.5 -0.22 -5      2\n"
                     "RLL17 3      0.38    1.3 1.3 3.7 0.25  -2      4\n");
}

// The group screen is explored, but never stepped through, asked about or left empty: such a
// pair is refused in one line, status 2, before anything runs.
TEST(GroupScreen, TheViewsItHasNoneOfAreRefused) {
    const struct {
        std::vector<std::string> args;
        const char *said;
    } cases[] = {
        {{"--group", "--step"}, "optiunile --group si --step"},
        {{"--quiz=2", "--group"}, "optiunile --group si --quiz"},
        {{"--worksheet", "--group"}, "optiunile --group si --worksheet"},
    };
    for (const auto &c : cases) {
        RunResult r = run_linecodes(c.args, "");
        EXPECT_EQ(r.status, 2) << c.said;
        EXPECT_TRUE(r.out.empty()) << c.said;
        EXPECT_EQ(r.err, std::string("linecodes: ") + c.said + " nu se pot da impreuna\n");
    }
    RunResult explored =
        run_linecodes({"--group", "--explore", "--bits=101", "--display=none", "--print"}, "+q");
    EXPECT_EQ(explored.status, 0) << explored.err;
    EXPECT_EQ(explored.out.substr(0, explored.out.find('\n')), "SECV. 1001");
}

} // namespace
