// Every position on a screen of bands, from one value: ten rows of a tenth of the screen's
// height, the title in the first and a band in each other with 20 pixels kept clear under it,
// the cells from x = 40 to the screen's right edge, the line under the title and the footer
// line under the last band. Every view takes its positions from here.
#pragma once

struct Layout {
    short maxx, maxy; // the screen's largest x and y
    short bits;       // the sequence's bits
    short cells;      // the cells across: the bits, and a group screen's padding after them
    short bands = 0;  // the bands (the sequence's too) spread over the nine rows' height under
                      // the title, for a screen of codes chosen (--codes); 0 for a band a row

    static constexpr short cells_left = 40; // the cells' left edge; the labels stand left of it
    static constexpr short title_y = 10;    // the title's middle
    static constexpr short keys_y = 30;     // a line of keys under the title

    short row_height() const { return static_cast<short>(maxy / 10); }
    // A band's top and bottom line in its row (1 to 9, or to bands). Spread, the rows share
    // the nine rows' height and the 20 pixels clear under each band shrink or grow with them,
    // so that nine bands stand where they always did.
    short top(short row) const {
        if (bands == 0) return static_cast<short>(row * row_height());
        return static_cast<short>(row_height() + (row - 1) * 9 * row_height() / bands);
    }
    short bottom(short row) const {
        if (bands == 0) return static_cast<short>((row + 1) * row_height() - 20);
        return static_cast<short>(top(row) + (9 * row_height() - 9 * 20) / bands);
    }
    short middle(short row) const { return static_cast<short>((top(row) + bottom(row)) / 2); }
    // The cells, from the left edge to the screen's right edge, whole pixels each.
    short cells_right() const { return static_cast<short>(maxx + 1); }
    short cell_width() const {
        return cells > 0 ? static_cast<short>((cells_right() - cells_left) / cells) : 0;
    }
    short cell_x(short i) const { return static_cast<short>(cells_left + i * cell_width()); }
    // The grid line after the sequence's last bit: past it lies the padding.
    short bits_end() const { return cell_x(bits); }
    short padding() const { return static_cast<short>(cells - bits); }
    // The bit cell under x, or -1 for none.
    short cell_at(int x) const {
        if (x < cells_left || cell_width() == 0) return -1;
        int i = (x - cells_left) / cell_width();
        return i < bits ? static_cast<short>(i) : -1;
    }
    short centre_x() const { return static_cast<short>(maxx / 2); }
    // The line under the last band, clear of the grid's end.
    short footer_y() const { return static_cast<short>(maxy - 13); }
    // Line k of text under a short screen of three bands (the exercises').
    short text_line_y(short k) const { return static_cast<short>(4 * row_height() + 16 + 26 * k); }
    // Row r of a table drawn in place of the bands (0 its header), and the right edge of its
    // column c (the first column, its labels, from the cells' left edge).
    short table_y(short r) const { return static_cast<short>(row_height() + r * (maxy / 15)); }
    static short table_right(short c) {
        constexpr short right[] = {0, 170, 230, 290, 350, 410, 470, 550, 630};
        return c == 0 ? cells_left : right[c];
    }
};

// The layout of a screen of that many bits, and cells when a padding follows them, on the
// graphics screen open now (its extents in maxx and maxy), its bands spread as last asked.
Layout layout_of(short bits, short cells = 0);
// The bands of every layout from now on spread over the rows: count of them, or 0 for a band
// a row, as a run starts.
void spread_bands(short count);
