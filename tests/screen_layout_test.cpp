// The Layout every view takes its positions from, against the screen the program has always
// drawn: ten rows of 47 pixels, the cells from x = 40, the title at y = 10 and the line under
// the bands at y = 466.
#include <gtest/gtest.h>

#include "draw/layout.h"
#include "support/shown.h"

namespace {

TEST(ScreenLayout, IsTheScreenOfTheBands) {
    const Layout at{639, 479, 8, 8};
    EXPECT_EQ(at.row_height(), shown::row_height);
    for (const shown::Band &b : shown::bands) {
        EXPECT_EQ(at.top(short(b.row)), b.top()) << b.label;
        EXPECT_EQ(at.bottom(short(b.row)), b.bottom()) << b.label;
        EXPECT_EQ(at.middle(short(b.row)), b.middle()) << b.label;
    }
    EXPECT_EQ(Layout::cells_left, shown::cells_left);
    EXPECT_EQ(at.cells_right(), shown::cells_right);
    EXPECT_EQ(Layout::title_y, 10);
    EXPECT_EQ(at.centre_x(), 319);
    EXPECT_EQ(at.footer_y(), 466);
}

// A cell is the room right of the labels shared by the cells, truncated; the group screen's
// padding adds cells past the sequence's bits.
TEST(ScreenLayout, CellsShareTheRoomRightOfTheLabels) {
    const struct {
        short bits, cells, width, bits_end;
    } cases[] = {{8, 8, 75, 640},   {1, 1, 600, 640}, {7, 7, 85, 635},
                 {20, 20, 30, 640}, {5, 8, 75, 415},  {13, 16, 37, 521}};
    for (const auto &c : cases) {
        const Layout at{639, 479, c.bits, c.cells};
        EXPECT_EQ(at.cell_width(), c.width) << c.bits << " of " << c.cells;
        EXPECT_EQ(at.cell_x(0), 40);
        EXPECT_EQ(at.bits_end(), c.bits_end) << c.bits << " of " << c.cells;
        EXPECT_EQ(at.padding(), c.cells - c.bits);
    }
}

// A click finds the bit under it, and none left of the cells or past the sequence.
TEST(ScreenLayout, APointFallsInTheCellThatSpansIt) {
    const Layout at{639, 479, 5, 8};
    EXPECT_EQ(at.cell_at(39), -1);
    EXPECT_EQ(at.cell_at(40), 0);
    EXPECT_EQ(at.cell_at(114), 0);
    EXPECT_EQ(at.cell_at(115), 1);
    EXPECT_EQ(at.cell_at(414), 4);
    EXPECT_EQ(at.cell_at(415), -1); // the padding's first cell
}

} // namespace
