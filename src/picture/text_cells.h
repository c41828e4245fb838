// Where the texts of the screen stand on a grid of character cells, for a view that shows the
// lines as symbols and writes the texts over them as characters: a label that is a few pixels
// high can be read as letters where its strokes could not.
#pragma once
#include <string>
#include <vector>

#include "picture/primitive.h"

namespace pc {

// The screen's pixels dealt to cells along one direction: cell c of `cells` begins at pixel
// c * pixels / cells. The symbols are laid out by these, so that a line at x lies in the cell
// column cell_of(x, cols, screen_width).
int cell_start(int cell, int cells, int pixels);
int cell_of(int pixel, int cells, int pixels);

// Where a picture stands on the terminal: its top left cell and its size in cells, from 0. At
// a whole scale (scale > 0) each cell is cell_width x cell_height of the terminal's pixels and
// a screen pixel scale x scale of them, the last cells reaching past the screen; else the
// screen's pixels are dealt to the cells as cell_start deals them.
struct PictureCells {
    int left = 0, top = 0, cols = 0, rows = 0;
    int scale = 0, cell_width = 0, cell_height = 0;
};

// The screen pixel shown in the middle of the terminal's cell (column, row), from 0, for a
// click there; false when the cell shows no pixel of the screen.
bool pixel_under_cell(const PictureCells &picture, int column, int row, int &x, int &y);

// A text as characters, from cell (row, col) rightwards; cells count from the picture's top
// left cell.
struct CellText {
    int row, col;
    std::string text;
};

// The texts drawn, in the order drawn, on a picture of cols x rows cells. Each stands in the
// cell row under its point, and from the cell column under it: starting there when aligned
// left, centred on it or ending on it when centred or aligned right. The first text above every
// line of the picture, its title, stands on the first row. Columns first_col to last_col may take
// text (a terminal wider than the picture gives its margins too): a text is moved inside them,
// and one that would overlap a text placed before it is moved by whole cells to the first free
// place rightwards on its row, so that texts keep their order, else leftwards. One longer than
// the columns is cut to them; one with no free place left on its row is left out. Bytes that
// are no printable ASCII character show as '?'.
std::vector<CellText> text_cells(const std::vector<Primitive> &drawn, int cols, int rows,
                                 int first_col, int last_col);

} // namespace pc
