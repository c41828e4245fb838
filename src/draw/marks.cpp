/*
 * Draws marks over a band as thin solid lines, taking positions from Layout. Each mark sets its
 * own colour and leaves colour 15 behind, whatever was set before.
 */
#include "draw/marks.h"

#include "graphics/graphics.h"

void rectangle(short colour, short left, short top, short right, short bottom) {
    pc::setcolor(colour);
    pc::setlinestyle(0, 0, 1);
    pc::line(left, top, right, top);
    pc::line(left, bottom, right, bottom);
    pc::line(left, top, left, bottom);
    pc::line(right, top, right, bottom);
    pc::setcolor(15);
}

void box_cell(const Layout &at, short row, short i) {
    short left = at.cell_x(i), right = static_cast<short>(left + at.cell_width());
    rectangle(mark_colour, static_cast<short>(left + 3), static_cast<short>(at.top(row) + 3),
              static_cast<short>(right - 3), static_cast<short>(at.bottom(row) - 3));
}

// Sideways the frame stays 2 pixels inside the cell, so a 20-pixel cell at x = 40 gets edges at 42
// and 58; vertically it stands 4 pixels outside both levels.
void frame_cell(const Layout &at, short row, short i) {
    short left = static_cast<short>(at.cell_x(i) + 2);
    rectangle(wrong_colour, left, static_cast<short>(at.top(row) - 4),
              static_cast<short>(left + at.cell_width() - 4),
              static_cast<short>(at.bottom(row) + 4));
}

void underline_label(const Layout &at, short row) {
    underline_label(at.top(row), at.bottom(row));
}

void underline_label(short top, short bottom) {
    // Labels are drawn at the band's middle, so top 48 and bottom 76 give lines at 69 and 70.
    short under = static_cast<short>(top + (bottom - top) / 2 + 7);
    pc::setcolor(mark_colour);
    pc::setlinestyle(0, 0, 1);
    pc::line(0, under, Layout::cells_left - 5, under);
    pc::line(0, static_cast<short>(under + 1), Layout::cells_left - 5,
             static_cast<short>(under + 1));
    pc::setcolor(15);
}
