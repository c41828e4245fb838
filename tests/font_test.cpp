// The stroked font: widths, the placement of text on the screen, the built-in table against the
// font file it was made from, and the reading of malformed font files.
#include "../tools/jhf_parse.h"
#include "picture/font.h"
#include "picture/font_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/shown.h"

namespace {

using pc::Segment;
using Ends = std::array<int, 4>; // x1, y1, x2, y2: comparable and printable

std::vector<Ends> ends_of(const std::vector<Segment> &segments) {
    std::vector<Ends> ends;
    for (const Segment &s : segments) ends.push_back({s.x1, s.y1, s.x2, s.y2});
    return ends;
}

std::vector<Segment> segments(const std::string &text, int x, int y, int size, int hjust,
                              int vjust) {
    std::vector<Segment> out;
    pc::text_segments(text.c_str(), x, y, size, hjust, vjust, out);
    return out;
}

std::vector<Ends> layout(const std::string &text, int x, int y, int size, int hjust, int vjust) {
    return ends_of(segments(text, x, y, size, hjust, vjust));
}

struct Box {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
};

Box box_of(const std::vector<Segment> &segments) {
    Box box;
    for (const Segment &s : segments) {
        box.left = std::min({box.left, int(s.x1), int(s.x2)});
        box.right = std::max({box.right, int(s.x1), int(s.x2)});
        box.top = std::min({box.top, int(s.y1), int(s.y2)});
        box.bottom = std::max({box.bottom, int(s.y1), int(s.y2)});
    }
    return box;
}

TEST(FontWidth, TextsInFontUnits) {
    const struct {
        std::string text;
        int units;
    } cases[] = {
        {"", 0},      {" ", 16},   {".", 10},   {"SECV.", 88},       {"NRZI", 71},
        {"M2FM", 86}, {"DUO", 65}, {"BIP", 50}, {shown::title, 829},
    };
    for (const auto &c : cases) EXPECT_EQ(pc::text_width(c.text.c_str()), c.units) << c.text;
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_EQ(pc::text_width(std::string(1, digit).c_str()), 20) << digit;
}

TEST(FontWidth, CharactersOutsideTheFontTakeTheRoomOfASpace) {
    for (const char *odd : {"\x01", "\t", "\n", "\x80", "\xe9", "\xff"}) {
        EXPECT_EQ(pc::text_width(odd), 16) << int(static_cast<unsigned char>(odd[0]));
        EXPECT_TRUE(layout(odd, 100, 100, 4, 0, 1).empty());
    }
    EXPECT_EQ(layout("A\xe9"
                     "B",
                     10, 50, 5, 0, 1),
              layout("A B", 10, 50, 5, 0, 1));
}

// One font unit per pixel at size 10, so every point can be read off the font line of "E":
// "H[LFL[ RLFYF RLPTP RL[Y[", bearings -10 and 9, x -6 to 7, y -12 (top), -2, 9 (foot).
TEST(FontLayout, CapitalEPlacedExactlyForEachVerticalJustification) {
    const struct {
        int vjust;
        short top, middle, foot;
    } cases[] = {
        {2, 200, 210, 221}, // top (-12) on y
        {1, 190, 200, 211}, // -1.5 on y: 189.5 and 210.5 round up, -0.5 below y rounds to y
        {0, 179, 189, 200}, // foot (+9) on y
    };
    for (const auto &c : cases) {
        const std::vector<Ends> expected = {{104, c.top, 104, c.foot},
                                            {104, c.top, 117, c.top},
                                            {104, c.middle, 112, c.middle},
                                            {104, c.foot, 117, c.foot}};
        EXPECT_EQ(layout("E", 100, 200, 10, 0, c.vjust), expected) << "vjust " << c.vjust;
    }
}

// Off the screen's top left corner, at half a pixel per unit: x -11.5 rounds up to -11,
// y -25.25 to -25, -14.75 to -15, -20.25 to -20.
TEST(FontLayout, NegativePositionsRoundToTheNearestPixel) {
    const std::vector<Ends> expected = {
        {-18, -25, -18, -15}, {-18, -25, -11, -25}, {-18, -20, -14, -20}, {-18, -15, -11, -15}};
    EXPECT_EQ(layout("E", -20, -20, 5, 0, 1), expected);
}

// Centring moves the text back by half its width, right justification by all of it; a half
// pixel rounds up, so "NRZI" (71 px at size 10) centred moves back by 35.
TEST(FontLayout, CentreAndRightShiftByTheWidth) {
    const struct {
        std::string text;
        int size, centre_shift, right_shift;
    } cases[] = {
        {"SECV.", 10, 44, 88},
        {"SECV.", 5, 22, 44},
        {"0", 4, 4, 8},
        {"NRZI", 10, 35, 71},
    };
    for (const auto &c : cases) {
        const std::vector<Ends> left = layout(c.text, 300, 100, c.size, 0, 1);
        ASSERT_FALSE(left.empty());
        for (auto [hjust, shift] : {std::pair{1, c.centre_shift}, std::pair{2, c.right_shift}}) {
            std::vector<Ends> moved = left;
            for (Ends &e : moved) e[0] -= shift, e[2] -= shift;
            EXPECT_EQ(layout(c.text, 300, 100, c.size, hjust, 1), moved)
                << c.text << " size " << c.size << " hjust " << hjust;
        }
    }
}

// Rounding does not depend on where a text lies: moved by whole pixels, every end moves by
// exactly as much, to the left and right of 0 alike, and beyond the range of short it is held
// at its ends.
TEST(FontLayout, MovedByWholePixelsEveryEndMovesAsMuchHeldWithinShort) {
    std::string all; // every glyph of the font
    for (int c = pc::font_data::first_char; c < pc::font_data::first_char + 95; ++c) all += char(c);
    const int moves[] = {-40000, -32800, -32768, -32700, -999, -1, 1, 17, 32700, 32767, 40000};
    for (int size : {1, 4, 5, 10, 33})
        for (int hjust = 0; hjust <= 2; ++hjust)
            for (int vjust = 0; vjust <= 2; ++vjust) {
                const std::vector<Ends> at_origin = layout(all, 0, 0, size, hjust, vjust);
                ASSERT_FALSE(at_origin.empty());
                for (int dx : moves) {
                    const int dy = -dx / 2;
                    std::vector<Ends> expected = at_origin;
                    for (Ends &e : expected)
                        for (int i = 0; i < 4; ++i)
                            e[i] = std::clamp(e[i] + (i % 2 ? dy : dx), SHRT_MIN, SHRT_MAX);
                    ASSERT_EQ(layout(all, dx, dy, size, hjust, vjust), expected)
                        << "size " << size << ", hjust " << hjust << ", vjust " << vjust
                        << ", moved by " << dx << ", " << dy;
                }
            }
}

TEST(FontLayout, SizeBelowOneDrawsAsSizeOne) {
    const std::vector<Ends> one = layout("M2FM", 50, 50, 1, 0, 1);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(layout("M2FM", 50, 50, 0, 0, 1), one);
    EXPECT_EQ(layout("M2FM", 50, 50, -3, 0, 1), one);
}

TEST(FontLayout, AppendsToWhatIsAlreadyThere) {
    std::vector<Segment> out = {{1, 2, 3, 4}};
    pc::text_segments("1", 0, 0, 4, 0, 1, out);
    std::vector<Ends> expected = layout("1", 0, 0, 4, 0, 1);
    ASSERT_FALSE(expected.empty());
    expected.insert(expected.begin(), Ends{1, 2, 3, 4});
    EXPECT_EQ(ends_of(out), expected);
}

// The screen's constraints at the program's sizes.
TEST(FontOnScreen, BandLabelsAtSize4LieLeftOfTheFirstCell) {
    for (const shown::Band &band : shown::bands) {
        const Box box = box_of(segments(band.label, 0, band.middle(), 4, 0, 1));
        EXPECT_GE(box.left, 0) << band.label;
        EXPECT_LT(box.right, shown::cells_left) << band.label;
    }
}

TEST(FontOnScreen, DigitsAtSize4FitInHalfACell) {
    for (const char *digit : {"0", "1"}) {
        const Box box = box_of(segments(digit, 55, 100, 4, 0, 1));
        EXPECT_GE(box.left, 55) << digit;
        EXPECT_LT(box.right, 55 + 15) << digit;
    }
}

TEST(FontOnScreen, CapitalsAtSize4AreAtLeast8PixelsAndCentred) {
    // Every capital but Q, whose tail goes below the foot.
    const Box box = box_of(segments("ABCDEFGHIJKLMNOPRSTUVWXYZ", 0, 60, 4, 0, 1));
    EXPECT_GE(box.bottom - box.top, 8);
    EXPECT_LE(std::abs(box.top + box.bottom - 2 * 60), 1); // centre within half a pixel of y
}

TEST(FontOnScreen, TitleAtSize5CentredFitsTheTopOfTheScreen) {
    const Box box = box_of(segments(shown::title, 319, 10, 5, 1, 1));
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, 639);
    EXPECT_GE(box.top, 0);
    EXPECT_LT(box.bottom, shown::bands[0].top());
}

// The table built into the program holds exactly what the font file says.
TEST(FontTable, MatchesTheFontFile) {
    std::string text;
    ASSERT_TRUE(read_file(HERSHEY_FONT, text)) << HERSHEY_FONT;
    std::vector<jhf::Glyph> glyphs;
    std::string error;
    ASSERT_TRUE(jhf::parse(text, glyphs, error)) << error;

    ASSERT_EQ(pc::font_data::glyph_count, int(glyphs.size()));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const pc::font_data::Glyph &built = pc::font_data::glyphs[i];
        EXPECT_EQ(built.left, glyphs[i].left) << "char " << i + 32;
        EXPECT_EQ(built.right, glyphs[i].right) << "char " << i + 32;
        std::vector<std::vector<jhf::Point>> strokes;
        const signed char *p = pc::font_data::coords + built.offset;
        bool lifted = true;
        for (int k = 0; k < built.count; ++k, p += 2) {
            if (p[0] == pc::font_data::pen_up) {
                lifted = true;
                continue;
            }
            if (lifted) strokes.emplace_back();
            strokes.back().push_back({p[0], p[1]});
            lifted = false;
        }
        ASSERT_EQ(strokes.size(), glyphs[i].strokes.size()) << "char " << i + 32;
        for (size_t s = 0; s < strokes.size(); ++s) {
            ASSERT_EQ(strokes[s].size(), glyphs[i].strokes[s].size()) << "char " << i + 32;
            for (size_t k = 0; k < strokes[s].size(); ++k) {
                EXPECT_EQ(strokes[s][k].x, glyphs[i].strokes[s][k].x) << "char " << i + 32;
                EXPECT_EQ(strokes[s][k].y, glyphs[i].strokes[s][k].y) << "char " << i + 32;
            }
        }
    }
}

// A font of `count` blank glyphs, one per line, with line `at` (1-based) replaced by `line`.
std::string font_with(int count, int at = 0, const std::string &line = "",
                      const std::string &line_end = "\n") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i == at ? line : "  699  1JZ") + line_end;
    return text;
}

TEST(FontFile, ReadsStrokesAcrossPenLiftsAndContinuationLines) {
    const std::string one_line = "  501  6JZRFR[ RNFVF";
    const std::vector<std::vector<jhf::Point>> expected = {{{0, -12}, {0, 9}},
                                                           {{-4, -12}, {4, -12}}};
    const struct {
        std::string name, text;
    } cases[] = {
        {"one line", font_with(95, 34, one_line)},
        {"continued on the next line", font_with(95, 34, "  501  6JZRF\nR[ RNFVF")},
        {"CRLF, blank lines at the end", font_with(95, 34, one_line, "\r\n") + "\r\n\n"},
        {"96 glyphs", font_with(96, 34, one_line)},
    };
    for (const auto &c : cases) {
        std::vector<jhf::Glyph> glyphs;
        std::string error;
        ASSERT_TRUE(jhf::parse(c.text, glyphs, error)) << c.name << ": " << error;
        ASSERT_GE(glyphs.size(), 95u) << c.name;
        EXPECT_EQ(glyphs[33].number, 501) << c.name;
        EXPECT_EQ(glyphs[33].left, -8) << c.name;
        EXPECT_EQ(glyphs[33].right, 8) << c.name;
        ASSERT_EQ(glyphs[33].strokes.size(), expected.size()) << c.name;
        for (size_t s = 0; s < expected.size(); ++s)
            for (size_t k = 0; k < expected[s].size(); ++k) {
                EXPECT_EQ(glyphs[33].strokes[s][k].x, expected[s][k].x) << c.name;
                EXPECT_EQ(glyphs[33].strokes[s][k].y, expected[s][k].y) << c.name;
            }
    }
}

TEST(FontFile, MalformedFilesAreRefusedWithTheLineAndTheReason) {
    const struct {
        std::string text, error;
    } cases[] = {
        {"", "are 0 glife, trebuie 95 sau 96 (ASCII 32..126 sau 127)"},
        {font_with(94), "are 94 glife, trebuie 95 sau 96 (ASCII 32..126 sau 127)"},
        {font_with(97), "linia 97: mai mult de 96 glife (ASCII 32..127)"},
        {font_with(95, 3, "  699"), "linia 3: prea scurta pentru numarul glifei si al perechilor"},
        {font_with(95, 3, "  6x9  1JZ"), "linia 3: coloanele 1-5 nu sunt un numar de glifa"},
        {font_with(95, 3, "  699  0JZ"),
         "linia 3: coloanele 6-8 nu sunt un numar de perechi (cel putin 1)"},
        {font_with(95, 3, "  699 1 JZ"),
         "linia 3: coloanele 6-8 nu sunt un numar de perechi (cel putin 1)"},
        {font_with(95, 3, "  699  2JZ Q"), "linia 3: caracter nepermis codul 32 in perechea 2"},
        {font_with(95, 3, "  699  2JZR\t"), "linia 3: caracter nepermis codul 9 in perechea 2"},
        {font_with(95, 3, "  699  1 R"), "linia 3: caracter nepermis codul 32 in perechea 1"},
        {font_with(95, 3, "  699  1ZJ"), "linia 3: marginea stanga este dupa cea dreapta"},
        {font_with(95, 3, "  699  1JZRR"),
         "linia 3: caractere in plus dupa cele 1 perechi anuntate"},
        // A count too large swallows the next line and then finds it does not fit.
        {font_with(95, 3, "  699  2JZ"), "linia 4: caractere in plus dupa cele 2 perechi anuntate"},
        {font_with(94) + "  699  3JZRR", "linia 95: glifa anunta 3 perechi, dar fisierul se "
                                         "termina inainte"},
    };
    for (const auto &c : cases) {
        std::vector<jhf::Glyph> glyphs = {jhf::Glyph{1, 0, 0, {}}};
        std::string error;
        EXPECT_FALSE(jhf::parse(c.text, glyphs, error)) << c.error;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(glyphs.empty()) << c.error;
    }
}

} // namespace
