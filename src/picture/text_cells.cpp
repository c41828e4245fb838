/*
 * Deals the screen's pixels out to character cells and back, using integer arithmetic. cell_start
 * and cell_of are inverse views of one division; pixel_under_cell turns a cell into a pixel, while
 * text_cells turns the points of drawn texts into cells. Placement is greedy: a text yields only
 * to those placed earlier, so the order of the drawn list decides which keeps its spot.
 */
#include "picture/text_cells.h"

#include <algorithm>
#include <climits>

#include "picture/raster.h"

namespace pc {

int cell_start(int cell, int cells, int pixels) {
    return static_cast<int>(static_cast<long long>(cell) * pixels / cells);
}

// The last cell that begins at or before the pixel.
int cell_of(int pixel, int cells, int pixels) {
    // The clamp keeps the result within 0 to cells - 1, even for a point off the screen.
    pixel = std::clamp(pixel, 0, pixels - 1);
    // Largest c with c * pixels < (pixel + 1) * cells. For 100 cells on 640 pixels, cell 1 begins
    // at 6: pixel 5 gives 599 / 640 = 0, pixel 6 gives 699 / 640 = 1.
    return static_cast<int>((static_cast<long long>(pixel + 1) * cells - 1) / pixels);
}

namespace {

// The middle of cell c of a picture of `cells` along one direction, in the screen's pixels.
int middle(int c, int cells, int pixels, int scale, int cell_pixels) {
    if (scale > 0)
        return static_cast<int>((static_cast<long long>(c) * cell_pixels + cell_pixels / 2) /
                                scale);
    return (cell_start(c, cells, pixels) + cell_start(c + 1, cells, pixels) - 1) / 2;
}

} // namespace

// On false, x and y keep their old values.
bool pixel_under_cell(const PictureCells &picture, int column, int row, int &x, int &y) {
    int c = column - picture.left, r = row - picture.top;
    if (c < 0 || r < 0 || c >= picture.cols || r >= picture.rows) return false;
    int at_x = middle(c, picture.cols, screen_width, picture.scale, picture.cell_width);
    int at_y = middle(r, picture.rows, screen_height, picture.scale, picture.cell_height);
    if (at_x >= screen_width || at_y >= screen_height) return false;
    x = at_x;
    y = at_y;
    return true;
}

namespace {

// What a terminal can show of a text: printable ASCII, every other byte a '?', never a control
// byte that the terminal would obey.
std::string printable(const std::string &text) {
    // Bytes are replaced one for one, so a multibyte character becomes several '?'.
    std::string out = text;
    for (char &c : out)
        if (c < ' ' || c > '~') c = '?';
    return out;
}

// Spans are half-open: texts may touch without a gap.
bool overlaps(const std::vector<CellText> &placed, int row, int col, int length) {
    for (const CellText &t : placed)
        if (t.row == row && col < t.col + int(t.text.size()) && t.col < col + length) return true;
    return false;
}

} // namespace

std::vector<CellText> text_cells(const std::vector<Primitive> &drawn, int cols, int rows,
                                 int first_col, int last_col) {
    std::vector<CellText> placed;
    if (cols < 1 || rows < 1 || last_col < first_col) return placed;
    int top_line = INT_MAX;
    for (const Primitive &p : drawn)
        if (p.kind == Primitive::Kind::Line) top_line = std::min({top_line, p.y1, p.y2});

    const int width = last_col - first_col + 1;
    bool titled = false;
    for (const Primitive &p : drawn) {
        if (p.kind != Primitive::Kind::Text || p.text.empty()) continue;
        std::string text = printable(p.text).substr(0, width);
        const int length = int(text.size());
        bool title = !titled && top_line != INT_MAX && p.y1 < top_line;
        titled = titled || title;
        int row = title ? 0 : cell_of(p.y1, rows, screen_height);
        int at = cell_of(p.x1, cols, screen_width);
        // With at 40 and length 5, centred starts at 38, right-aligned at 36.
        int col = p.hjust == 1 ? at - length / 2 : p.hjust == 2 ? at - length + 1 : at;
        // The cut to width above keeps the upper bound from falling below first_col, as std::clamp
        // requires.
        col = std::clamp(col, first_col, last_col - length + 1);
        // The first free place rightwards, else leftwards.
        int found = INT_MIN;
        // INT_MIN marks "none yet", since margin columns can be negative.
        for (int c = col; c <= last_col - length + 1 && found == INT_MIN; ++c)
            if (!overlaps(placed, row, c, length)) found = c;
        for (int c = col - 1; c >= first_col && found == INT_MIN; --c)
            if (!overlaps(placed, row, c, length)) found = c;
        if (found != INT_MIN) placed.push_back({row, found, std::move(text)});
    }
    return placed;
}

} // namespace pc
