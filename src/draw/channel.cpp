/*
 * Draws a row of channel bits as a two-level line, with its cell grid, its code words and the
 * padding cells, on a horizontal scale where unit_channel channel cells take the width of
 * unit_data data cells. The band, its grid and its words take their x positions from channel_edge,
 * so they line up when given the same xi, cell and units. The pen's colour and line style are
 * shared state: the helpers put the caller's colour back and leave the line solid, which later
 * drawing here counts on.
 */
#include "draw/channel.h"

#include <string>

#include "console/numeric.h"
#include "draw/graph.h"
#include "graphics/graphics.h"

namespace {

// The left edge of channel cell j: unit j / unit_channel starts on a grid line, the cells
// inside it at their share of its width, rounded to the nearest pixel.
short channel_edge(short j, short unit_data, short unit_channel, short xi, short cell) {
    // With unit_data 4, unit_channel 7 and cell 10 a unit is 40 pixels wide; edge 9 is inside 2 of
    // unit 1, so xi + 40 + (160 + 7) / 14 = xi + 51. Rounding starts afresh in each unit, so
    // errors never add up along the band.
    int unit = j / unit_channel, inside = j % unit_channel, width = unit_data * cell;
    return static_cast<short>(xi + unit * width +
                              (2 * inside * width + unit_channel) / (2 * unit_channel));
}

// A line of the band, solid in the colour drawn so far before dim_from, dotted in the
// padding's colour from there on; the pixel at dim_from itself is the sequence's.
void level_line(short x1, short x2, short y, short dim_from) {
    short colour = pc::getcolor();
    if (x1 <= dim_from) {
        pc::setlinestyle(0, 0, 1);
        pc::line(x1, y, x2 < dim_from ? x2 : dim_from, y);
    }
    // A line that straddles dim_from is drawn in two parts, the dotted one starting a pixel later
    // so that they don't overlap.
    if (x2 > dim_from) {
        pc::setcolor(padding_colour);
        pc::setlinestyle(1, 0, 1);
        pc::line(x1 > dim_from ? x1 : static_cast<short>(dim_from + 1), y, x2, y);
        pc::setlinestyle(0, 0, 1);
        pc::setcolor(colour);
    }
}

// A vertical change between the levels, wholly in one style; left of dim_from it relies on the
// solid style already set.
void change_line(short x, short yi, short yf, short dim_from) {
    short colour = pc::getcolor();
    if (x >= dim_from) {
        pc::setcolor(padding_colour);
        pc::setlinestyle(1, 0, 1);
    }
    pc::line(x, yi, x, yf);
    pc::setlinestyle(0, 0, 1);
    pc::setcolor(colour);
}

} // namespace

// A 1 switches the level in the middle of its cell, a 0 keeps it. The line starts low, at yf: bits
// 0 1 0 0 1 rise in cell 1 and fall in cell 4. With no bits only the name is drawn.
void channel_band(const char *text, const short *bits, short count, short unit_data,
                  short unit_channel, short xi, short cell, short yi, short yf, short dim_from) {
    pc::band(text);
    pc::outtextxy(0, yi + (yf - yi) / 2, text);
    if (count < 1) return;
    pc::setlinestyle(0, 0, 1);
    bool high = false;
    short from = xi;
    for (short j = 0; j < count; j++) {
        if (bits[j] != 1) continue;
        short left = channel_edge(j, unit_data, unit_channel, xi, cell);
        short right = channel_edge(static_cast<short>(j + 1), unit_data, unit_channel, xi, cell);
        short middle = static_cast<short>((left + right) / 2);
        level_line(from, middle, high ? yi : yf, dim_from);
        change_line(middle, yi, yf, dim_from);
        high = !high;
        from = middle;
    }
    // The last level has no change to end it, so it runs to the end of the last cell.
    level_line(from, channel_edge(count, unit_data, unit_channel, xi, cell), high ? yi : yf,
               dim_from);
}

// With unit_data 2 and unit_channel 4, edges 1 and 3 are drawn, while 2 and 4 fall on data cell
// edges.
void channel_grid(short count, short unit_data, short unit_channel, short xi, short cell, short yi,
                  short yf) {
    short colour = pc::getcolor();
    pc::setcolor(padding_colour);
    pc::setlinestyle(2, 0, 1);
    for (short j = 1; j < count; j++) {
        // Inside a word, an edge on a data cell's grid line is that line's.
        if (j % unit_channel * unit_data % unit_channel == 0) continue;
        short x = channel_edge(j, unit_data, unit_channel, xi, cell);
        pc::line(x, static_cast<short>(yi + 2), x, static_cast<short>(yf - 2));
    }
    pc::setlinestyle(0, 0, 1);
    pc::setcolor(colour);
}

// The lengths must not add up to more than the bits there are, since j runs on from word to word
// unchecked.
void channel_words(const short *bits, const std::vector<short> &lengths, short unit_data,
                   short unit_channel, short xi, short cell, short y) {
    pc::settextjustify(1, 1);
    short j = 0;
    for (short length : lengths) {
        std::string word;
        for (short k = 0; k < length; k++) word += bits[j + k] == 1 ? '1' : '0';
        short left = channel_edge(j, unit_data, unit_channel, xi, cell);
        j = static_cast<short>(j + length);
        short right = channel_edge(j, unit_data, unit_channel, xi, cell);
        pc::outtextxy(static_cast<short>((left + right) / 2), y, word.c_str());
    }
    pc::settextjustify(0, 1);
}

void padding_cells(const short *bits, short count, short xi, short cell, short yi, short yf) {
    if (count < 1) return;
    int dec, sign;
    short zero = static_cast<short>(yi + (yf - yi) / 2), colour = pc::getcolor();
    for (short i = 0; i < count; i++)
        pc::outtextxy(static_cast<short>(xi + i * cell + cell / 2), zero,
                      pc::ecvt(bits[i], 1, &dec, &sign));
    pc::setcolor(pc::grid_colour());
    pc::setlinestyle(1, 0, 1);
    for (short i = 1; i <= count; i++)
        pc::line(static_cast<short>(xi + i * cell), yi, static_cast<short>(xi + i * cell), maxy);
    pc::setcolor(padding_colour);
    // Stops a pixel short at both ends, keeping off the vertical grid lines.
    pc::line(static_cast<short>(xi + 1), yf, static_cast<short>(xi + count * cell - 1), yf);
    pc::setlinestyle(0, 0, 1);
    pc::setcolor(colour);
}
