// The row renderer on the real graphics layer: where labels, digits, grid, cells and impulses go.
#include <gtest/gtest.h>

#include <vector>

#include "codes/stores.h"
#include "draw/graph.h"
#include "graphics/graphics.h"
#include "support/band_screen.h"
#include "support/case_name.h"
#include "support/fakes.h"
#include "support/shown.h"

namespace {

using pc::LineStyle;
using pc::Primitive;
using Kind = pc::Primitive::Kind;

// The bands are drawn where the program draws those of SECV. (level lines between 47 and 74)
// and BIP (impulses about 436), their cells from x = 40.
const shown::Band &secv = shown::band("SECV."), &bip = shown::band("BIP");
constexpr int left = shown::cells_left;

// A graphics screen opened as the program opens it, with the band text style set.
class Graph : public testing::Test {
  protected:
    // As a member it is built before SetUp runs and destroyed after TearDown, so the fake platform
    // is in place both when the screen opens and when it closes.
    FakePlatform fake{""};
    void SetUp() override { open_band_screen(); }
    void TearDown() override { pc::restorecrtmode(); }

    // What one call of graph drew, for a band where that one lies.
    std::vector<Primitive> band(const short *sir, short n, const shown::Band &where, short dot,
                                short tip, short dfz) {
        // The drawn list keeps growing over the calls of one test, so its length beforehand marks
        // where this call's primitives begin. An index stays valid while the list grows, where an
        // iterator might not.
        size_t from = pc::drawn().size();
        graph("X", sir, n, left, where.top(), maxx + 1, where.bottom(), dot, tip, dfz);
        // The slice is returned as a copy, so a test can hold one band's primitives while it draws
        // the next.
        return {pc::drawn().begin() + from, pc::drawn().end()};
    }
};

// Keeps the drawing order, which the tests rely on: the label comes at index 0 and digit k at
// index k + 1.
std::vector<Primitive> texts(const std::vector<Primitive> &ps) {
    std::vector<Primitive> r;
    for (const Primitive &p : ps)
        if (p.kind == Kind::Text) r.push_back(p);
    return r;
}
// Separates the grid from the waveform by line style alone. A grid drawn solid would be missing
// here and would turn up in verticals() instead.
std::vector<Primitive> dotted(const std::vector<Primitive> &ps) {
    std::vector<Primitive> r;
    for (const Primitive &p : ps)
        if (p.kind == Kind::Line && p.style == LineStyle::Dotted) r.push_back(p);
    return r;
}
// Horizontal solid strokes, one per drawn cell.
std::vector<Primitive> strokes(const std::vector<Primitive> &ps) {
    std::vector<Primitive> r;
    for (const Primitive &p : ps)
        if (p.kind == Kind::Line && p.style == LineStyle::Solid && p.y1 == p.y2) r.push_back(p);
    return r;
}
// Vertical solid lines: the edges of a waveform, or impulses.
std::vector<Primitive> verticals(const std::vector<Primitive> &ps) {
    // The y1 != y2 test drops lines of a single point, which have x1 == x2 as well and would
    // otherwise count as edges.
    std::vector<Primitive> r;
    for (const Primitive &p : ps)
        if (p.kind == Kind::Line && p.style == LineStyle::Solid && p.x1 == p.x2 && p.y1 != p.y2)
            r.push_back(p);
    return r;
}

// Expected positions for one entry count. With dot 1 the cell width is 600 / count rounded down: 7
// entries give 85, so the first digit is at 40 + 42 = 82 and the last grid line at 40 + 7 * 85 =
// 635. With dot 0 there are neither digits nor grid, and first_digit and last_grid stay 0 and
// unread.
struct CellCase {
    const char *what;
    short count, dot;
    int sx;          // cell width
    int first_digit; // x of digit 0, when dot is 1
    int last_grid;   // x of the last grid line
    // Both ends of the cell after the last entry. It may run past the screen: a single bit has a
    // cell of 600, so cell 1 goes from 640 to 1240.
    int cell_n_from, cell_n_to;
};

class GraphCells : public Graph, public testing::WithParamInterface<CellCase> {};

TEST_P(GraphCells, DigitsGridAndCellsStandWhereTheCellWidthPutsThem) {
    const CellCase &c = GetParam();
    // Longer than the largest count of 40, because cell n is drawn too and each cell is judged
    // with the entry after it: cell 40 needs entries 40 and 41.
    static const short zeros[44] = {};
    auto ps = band(zeros, c.count, secv, c.dot, 0, 0);

    auto digits = texts(ps);
    // ASSERT rather than EXPECT, since the lines below index into digits and must not run on a
    // list that is too short.
    ASSERT_EQ(digits.size(), c.dot == 1 ? c.count + 1u : 1u) << "the label, then the digits";
    EXPECT_EQ(digits[0].text, "X");
    EXPECT_EQ(digits[0].x1, 0);
    EXPECT_EQ(digits[0].y1, secv.middle());
    // Starts at 1 to step over the label, hence the i - 1 wherever a digit's own number is meant.
    for (size_t i = 1; i < digits.size(); ++i) {
        EXPECT_EQ(digits[i].text, "0");
        EXPECT_EQ(digits[i].x1, c.first_digit + int(i - 1) * c.sx) << c.what << ", digit " << i - 1;
        EXPECT_EQ(digits[i].y1, secv.middle());
    }

    auto grid = dotted(ps);
    if (c.dot == 1) {
        // One line more than there are cells, as the right edge of the last cell gets its line
        // too: 20 cells, 21 lines.
        ASSERT_EQ(grid.size(), c.count + 1u) << c.what;
        for (size_t k = 0; k < grid.size(); ++k) {
            EXPECT_EQ(grid[k].x1, left + int(k) * c.sx) << c.what << ", grid line " << k;
            EXPECT_EQ(grid[k].x2, grid[k].x1);
            EXPECT_EQ(grid[k].y1, shown::grid_top);
            EXPECT_EQ(grid[k].y2, shown::grid_bottom);
            EXPECT_EQ(grid[k].thickness, 1);
        }
        EXPECT_EQ(grid.back().x1, c.last_grid);
    } else {
        EXPECT_TRUE(grid.empty());
    }

    auto cells = strokes(ps);
    ASSERT_EQ(cells.size(), c.count + 1u) << "cells 0 to n, all low";
    for (size_t i = 0; i < cells.size(); ++i) {
        // The recorded primitives keep their full coordinates, so cells beyond the screen edge can
        // be compared like the others.
        EXPECT_EQ(cells[i].x1, left + int(i) * c.sx) << c.what << ", cell " << i;
        EXPECT_EQ(cells[i].x2, left + int(i + 1) * c.sx) << c.what << ", cell " << i;
        EXPECT_EQ(cells[i].y1, secv.bottom());
    }
    EXPECT_EQ(cells.back().x1, c.cell_n_from);
    EXPECT_EQ(cells.back().x2, c.cell_n_to);
    EXPECT_TRUE(verticals(ps).empty()) << "no level change, no edge";
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GraphCells,
    testing::Values(CellCase{"SECV. band, 20 bits", 20, 1, 30, 55, 640, 640, 670},
                    CellCase{"level band, 20 bits", 40, 0, 15, 0, 0, 640, 655},
                    CellCase{"SECV. band, 7 bits", 7, 1, 85, 82, 635, 635, 720},
                    CellCase{"SECV. band, 1 bit", 1, 1, 600, 340, 640, 640, 1240}),
    case_name<CellCase>);

// A code band has two half cells a bit, laid on the grid of the SECV. band above it: every bit
// starts on its grid line and changes level, where it does, in the middle of its grid cell, where
// its digit stands. Lengths whose grid cells are an odd number of pixels wide are the ones a
// division of the span by the half cells would drift.
struct GridCase {
    // Names the test case and leads its failure messages.
    const char *what;
    short bits;
    // The half cell starts on the last grid line and is half a grid cell wide, rounded down: for 7
    // bits 40 + 7 * 85 = 635, and 635 + 42 = 677. Dividing 600 by 14 half cells would give 42 each
    // and start it at 40 + 14 * 42 = 628, seven pixels off the grid.
    int cell_n_from, cell_n_to; // the half cell after the last bit
};

class CodeBandOnTheGrid : public Graph, public testing::WithParamInterface<GridCase> {};

TEST_P(CodeBandOnTheGrid, EveryBitStartsOnItsGridLineAndHalvesAtItsDigit) {
    const GridCase &c = GetParam();
    static const short zeros[44] = {};
    // The same band rectangle serves for both drawings. This one, with dot 1, supplies the grid
    // and digits that the half cells are then measured against.
    auto above = band(zeros, c.bits, secv, 1, 0, 0);
    auto grid = dotted(above);
    auto digits = texts(above);
    ASSERT_EQ(grid.size(), c.bits + 1u);
    ASSERT_EQ(digits.size(), c.bits + 1u) << "the label, then the digits";

    // Two entries a bit and dot 0, as for a code band. The largest case, 20 bits, passes 40
    // entries and still fits in zeros.
    auto cells = strokes(band(zeros, 2 * c.bits, secv, 0, 0, 0));
    ASSERT_EQ(cells.size(), 2u * c.bits + 1) << "half cells 0 to 2n";
    // Runs to c.bits inclusive: half cell 2n, the one after the last bit, has to start on the last
    // grid line.
    for (int k = 0; k <= c.bits; ++k)
        EXPECT_EQ(cells[2 * k].x1, grid[k].x1) << c.what << ": bit " << k << " off its grid line";
    // Digit k is at index k + 1, behind the label. For 7 bits the first cell spans 40 to 125 and
    // both its digit and its second half stand at 82.
    for (int k = 0; k < c.bits; ++k)
        EXPECT_EQ(cells[2 * k + 1].x1, digits[k + 1].x1)
            << c.what << ": bit " << k << " does not halve at its digit";
    // The two halves of an odd cell differ by a pixel, 42 and 43 for a width of 85, so neighbours
    // are checked to meet without gap or overlap.
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        EXPECT_EQ(cells[i].x2, cells[i + 1].x1) << c.what << ": half cell " << i << " ends apart";
    EXPECT_EQ(cells.back().x1, c.cell_n_from) << c.what;
    EXPECT_EQ(cells.back().x2, c.cell_n_to) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Lengths, CodeBandOnTheGrid,
                         testing::Values(GridCase{"7 bits, cells of 85", 7, 635, 677},
                                         GridCase{"8 bits, cells of 75", 8, 640, 677},
                                         GridCase{"16 bits, cells of 37", 16, 632, 650},
                                         GridCase{"17 bits, cells of 35", 17, 635, 652},
                                         GridCase{"18 bits, cells of 33", 18, 634, 650},
                                         GridCase{"19 bits, cells of 31", 19, 629, 644},
                                         GridCase{"14 bits, cells of 42", 14, 628, 649},
                                         GridCase{"20 bits, cells of 30", 20, 640, 655},
                                         GridCase{"1 bit, one cell of 600", 1, 640, 940}),
                         case_name<GridCase>);

TEST_F(Graph, SevenBitBandShowsItsLastCellUpToTheScreenEdge) {
    // The entries after the seventh are 0, so cell 6 pairs 1 with 0 and the level falls where cell
    // 7 begins.
    short sir[22] = {0, 1, 0, 0, 1, 1, 1}; // bit 6 is 1: a falling edge at 635
    band(sir, 7, secv, 1, 0, 0);
    // Reads pixels instead of primitives, because cell 7 is recorded as running to 720 and what
    // matters here is the part that lands on the screen.
    const pc::Framebuffer &fb = pc::screen();
    for (int x = 636; x <= 639; ++x)
        EXPECT_EQ(fb.pixels[secv.bottom()][x], 15) << "low stroke at x " << x;
    for (int y = secv.top(); y <= secv.bottom(); ++y)
        EXPECT_EQ(fb.pixels[y][635], 15) << "edge at y " << y;
}

TEST_F(Graph, LevelsGoToTopAndBottomAndEachChangeIsOneEdge) {
    // Five entries for n = 4, since cell 4 is drawn as well. The level changes after entries 0 and
    // 2, which makes two edges.
    short sir[44] = {0, 1, 1, 0, 0};
    auto ps = band(sir, 4, secv, 0, 0, 0);
    auto cells = strokes(ps);
    ASSERT_EQ(cells.size(), 5u);
    const int high = secv.top(), low = secv.bottom();
    const int y_of[5] = {low, high, high, low, low};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[i].y1, y_of[i]) << "cell " << i;
    auto edges = verticals(ps);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].x1, left + 150); // between cells 0 and 1, drawn by cell 0
    EXPECT_EQ(edges[1].x1, left + 450);
    // Rising and falling edges alike are recorded from the top line down to the bottom one.
    for (auto &e : edges) {
        EXPECT_EQ(e.y1, high);
        EXPECT_EQ(e.y2, low);
    }
}

TEST_F(Graph, EntriesOtherThanZeroAndOneLeaveTheirCellsUndrawn) {
    short sir[44] = {1, 2, 1, 0};
    auto cells = strokes(band(sir, 4, secv, 0, 0, 0));
    ASSERT_EQ(cells.size(), 3u) << "cells 0 and 1 pair the 2; cells 2, 3 and 4 are drawn";
    EXPECT_EQ(cells[0].x1, left + 2 * 150);
    EXPECT_EQ(cells[0].y1, secv.top()) << "cell 2 from its own pair (1, 0): high";
}

// With dfz 0 the first impulse stands on the first grid line, x = 40. With dfz 1 it moves right by
// half a cell, rounded down: 40 + 15 = 55 for 20 bits, 40 + 42 = 82 for 7.
struct ImpulseCase {
    const char *what;
    short n, dfz;
    int first_x, step;
};

class GraphImpulses : public Graph, public testing::WithParamInterface<ImpulseCase> {};

TEST_P(GraphImpulses, StandOnTheGridOrInTheCellMiddles) {
    const ImpulseCase &c = GetParam();
    short sir[21];
    // Every entry is nonzero, entry n included, so the count checked below also shows that nothing
    // is drawn for the entry after the last bit.
    for (int i = 0; i < 21; ++i) sir[i] = i % 2 ? -1 : 1;
    auto ps = band(sir, c.n, bip, 0, 1, c.dfz);
    auto v = verticals(ps);
    ASSERT_EQ(v.size(), size_t(c.n)) << c.what;
    for (int i = 0; i < c.n; ++i) {
        EXPECT_EQ(v[i].x1, c.first_x + i * c.step) << c.what << ", impulse " << i;
        EXPECT_EQ(v[i].thickness, 3);
        EXPECT_EQ(v[i].y1, bip.middle());
        EXPECT_EQ(v[i].y2, i % 2 ? bip.bottom() - 1 : bip.top())
            << "up to the top, down to one above the bottom";
    }
    // The impulses are upright, so the single horizontal stroke left is the axis, drawn in one
    // piece across all cells.
    auto axis = strokes(ps);
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_EQ(axis[0].x1, left);
    EXPECT_EQ(axis[0].x2, shown::cells_right);
    EXPECT_EQ(axis[0].y1, bip.middle());
    EXPECT_EQ(axis[0].thickness, 1);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, GraphImpulses,
                         testing::Values(ImpulseCase{"20 bits, dfz 0", 20, 0, 40, 30},
                                         ImpulseCase{"20 bits, dfz 1", 20, 1, 55, 30},
                                         ImpulseCase{"7 bits, dfz 0", 7, 0, 40, 85},
                                         ImpulseCase{"7 bits, dfz 1 (odd cell width)", 7, 1, 82,
                                                     85}),
                         case_name<ImpulseCase>);

TEST_F(Graph, ImpulsesOnlyForPlusAndMinusOne) {
    // Five entries make cells of 120, and the lone 1 at index 3 belongs at 40 + 360 = 400. The 2
    // and the -2 must leave no line.
    short sir[21] = {0, 2, -2, 1, 0};
    auto v = verticals(band(sir, 5, bip, 0, 1, 0));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].x1, left + 3 * 120);
}

TEST_F(Graph, AnyOtherTipDrawsLabelDigitsAndGridOnly) {
    short sir[22] = {1, 0, 1};
    // Three entries with dot 1 give the label and three digits, and four grid lines around three
    // cells.
    auto ps = band(sir, 3, secv, 1, 2, 0);
    EXPECT_EQ(texts(ps).size(), 4u);
    EXPECT_EQ(dotted(ps).size(), 4u);
    EXPECT_TRUE(strokes(ps).empty());
    EXPECT_TRUE(verticals(ps).empty());
}

TEST_F(Graph, LeavesTheLineStyleSolidAndThinOnEveryPath) {
    short sir[44] = {1, 0, 1, 1};
    struct Path {
        short dot, tip, dfz;
    };
    // Covers the waveform with and without digits and grid, the impulses in both dfz positions,
    // and a tip that draws neither.
    for (Path p : {Path{1, 0, 0}, Path{0, 0, 0}, Path{1, 1, 1}, Path{0, 1, 0}, Path{1, 2, 0}}) {
        // Sets a different style and a thickness of 3 first, so a path that never touches the line
        // style fails instead of passing on what the previous round left.
        pc::setlinestyle(1, 0, 3);
        band(sir, 4, secv, p.dot, p.tip, p.dfz);
        pc::line(0, 0, 1, 0); // a probe drawn in whatever style graph left
        // The probe has to be the newest primitive, so it is read before anything else is drawn.
        const Primitive &probe = pc::drawn().back();
        EXPECT_EQ(probe.style, LineStyle::Solid) << "dot " << p.dot << ", tip " << p.tip;
        EXPECT_EQ(probe.thickness, 1) << "dot " << p.dot << ", tip " << p.tip;
    }
}

} // namespace
