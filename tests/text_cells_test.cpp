// Where the terminal's symbol view writes the texts: the cell under each text's point, the title
// on the first row, texts moved by whole cells off one another and inside the columns given.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "picture/raster.h"
#include "picture/text_cells.h"

namespace {

using pc::CellText;
using pc::Primitive;

// The cells are dealt the pixels in turn and without a gap: each pixel lies in the one cell
// that begins at or before it and ends after it, for the picture's widths and heights in cells
// at 80x24, 120x40, 160x50 and 200x60, and at the extremes of one cell and a cell a pixel.
TEST(CellOf, EachPixelLiesInTheCellThatSpansIt) {
    for (int pixels : {pc::screen_width, pc::screen_height})
        for (int cells : {1, 24, 30, 40, 45, 50, 60, 64, 106, 133, 160, pixels}) {
            int previous = 0;
            for (int p = 0; p < pixels; ++p) {
                int c = pc::cell_of(p, cells, pixels);
                ASSERT_TRUE(c >= 0 && c < cells) << p << " in " << cells;
                ASSERT_LE(pc::cell_start(c, cells, pixels), p) << p << " in " << cells;
                ASSERT_GT(pc::cell_start(c + 1, cells, pixels), p) << p << " in " << cells;
                ASSERT_TRUE(c == previous || c == previous + 1) << p << " in " << cells;
                previous = c;
            }
            EXPECT_EQ(previous, cells - 1) << "the last cell gets no pixel, " << cells;
            EXPECT_EQ(pc::cell_of(-5, cells, pixels), 0);
            EXPECT_EQ(pc::cell_of(pixels + 5, cells, pixels), cells - 1);
        }
}

Primitive text(int x, int y, int hjust, const std::string &s) {
    Primitive p{};
    p.kind = Primitive::Kind::Text;
    p.x1 = x;
    p.y1 = y;
    p.text = s;
    p.size = 4;
    p.hjust = hjust;
    p.vjust = 1;
    return p;
}
Primitive level_line(int y) {
    Primitive p{};
    p.kind = Primitive::Kind::Line;
    p.x1 = 40;
    p.x2 = 639;
    p.y1 = p.y2 = y;
    return p;
}

struct Layout {
    const char *what;
    std::vector<Primitive> drawn;
    int cols, rows, first_col, last_col;
    std::vector<CellText> want;
};

std::string shown(const std::vector<CellText> &texts) {
    std::string s;
    for (const CellText &t : texts) {
        s += '(';
        s += std::to_string(t.row);
        s += ',';
        s += std::to_string(t.col);
        s += " \"" + t.text + "\") ";
    }
    return s;
}

TEST(TextCells, StandWhereTheirPointsAreMovedOffOneAnotherAndInsideTheColumns) {
    // At 64 x 24 cells a cell is 10 x 20 pixels; at 160 x 60, 4 x 8; at 20 x 12, 32 x 40.
    const std::vector<Layout> cases{
        {"left aligned from the cell under its point",
         {text(0, 60, 0, "SECV."), text(55, 60, 0, "1"), text(639, 479, 0, "X")},
         64,
         24,
         0,
         63,
         {{3, 0, "SECV."}, {3, 5, "1"}, {23, 63, "X"}}},
        {"centred and right aligned on it",
         {text(319, 200, 1, "abcde"), text(319, 240, 1, "ab"), text(319, 300, 2, "xyz")},
         64,
         24,
         0,
         63,
         {{10, 29, "abcde"}, {12, 30, "ab"}, {15, 29, "xyz"}}},
        {"a text above every line on the first row, others on their own",
         {level_line(47), text(319, 10, 1, "Titlu"), text(0, 60, 0, "NRZI")},
         160,
         60,
         0,
         159,
         {{0, 77, "Titlu"}, {7, 0, "NRZI"}}},
        {"only the first text above every line is the title, the next on its own row",
         {level_line(47), text(319, 10, 1, "Titlu"), text(319, 30, 1, "taste")},
         160,
         60,
         0,
         159,
         {{0, 77, "Titlu"}, {3, 77, "taste"}}},
        {"with no line at all every text on its own row",
         {text(319, 10, 1, "Titlu")},
         160,
         60,
         0,
         159,
         {{1, 77, "Titlu"}}},
        {"digits that would overlap the label and each other moved right, in order",
         {text(0, 60, 0, "SECV."), text(55, 60, 0, "1"), text(85, 60, 0, "0"),
          text(115, 60, 0, "1")},
         20,
         12,
         0,
         19,
         {{1, 0, "SECV."}, {1, 5, "1"}, {1, 6, "0"}, {1, 7, "1"}}},
        {"moved left where no room is left on the right",
         {text(620, 100, 0, "ab"), text(620, 100, 0, "cd")},
         64,
         24,
         0,
         63,
         {{5, 62, "ab"}, {5, 60, "cd"}}},
        {"left out where its row has no room at all",
         {text(0, 100, 0, "abcd"), text(0, 100, 0, "ef")},
         4,
         24,
         0,
         3,
         {{5, 0, "abcd"}}},
        {"a text wider than the picture into the margins, then cut to them",
         {text(319, 10, 1, "0123456789"), text(319, 100, 1, "0123456789abcdefghij")},
         8,
         24,
         -4,
         11,
         {{0, -2, "0123456789"}, {5, -4, "0123456789abcdef"}}},
        {"a byte that is no printable ASCII shown as '?'",
         {text(0, 100, 0, "a\033[2J\x7f\xc8\x9b")},
         64,
         24,
         0,
         63,
         {{5, 0, "a?[2J???"}}},
    };
    for (const Layout &c : cases) {
        auto got = pc::text_cells(c.drawn, c.cols, c.rows, c.first_col, c.last_col);
        EXPECT_EQ(shown(got), shown(c.want)) << c.what;
    }
}

// A click on a terminal's cell is one on the screen's pixel in the middle of that cell, for
// symbols (the pixels dealt to the cells) and for an image at a whole scale, whose last cells
// reach past the screen; a cell that shows none of the screen gives no click.
TEST(PixelUnderCell, IsTheMiddleOfTheCellOnThePictureAndNothingOffIt) {
    // Symbols: 64 x 24 cells of 10 x 20 pixels, from column 8 of the terminal.
    const pc::PictureCells symbols{8, 0, 64, 24, 0, 0, 0};
    // Twice the screen in cells of 9 x 20 terminal pixels: 143 x 48 cells, the last column
    // holding 7 of the screen's 1280 pixels and 2 of black; from (10, 3).
    const pc::PictureCells image{10, 3, 143, 48, 2, 9, 20};
    struct Case {
        const char *what;
        const pc::PictureCells &picture;
        int column, row;
        bool on;
        int x, y;
    };
    const Case cases[] = {
        {"the first cell of symbols", symbols, 8, 0, true, 4, 9},
        {"the last cell of symbols", symbols, 71, 23, true, 634, 469},
        {"left of the picture", symbols, 7, 5, false, 0, 0},
        {"right of the picture", symbols, 72, 5, false, 0, 0},
        {"below the picture", symbols, 20, 24, false, 0, 0},
        {"the first cell of the image", image, 10, 3, true, 2, 5},
        {"a cell in the image", image, 10 + 70, 3 + 24, true, (70 * 9 + 4) / 2, (24 * 20 + 10) / 2},
        {"the last column, its middle on black", image, 152, 10, false, 0, 0},
        {"above the image", image, 20, 2, false, 0, 0},
    };
    for (const Case &c : cases) {
        int x = -1, y = -1;
        bool on = pc::pixel_under_cell(c.picture, c.column, c.row, x, y);
        EXPECT_EQ(on, c.on) << c.what;
        if (on && c.on) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.what;
        }
    }
}

} // namespace
