#include "flow/stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "draw/graph.h"
#include "draw/layout.h"
#include "flow/bands.h"
#include "flow/group.h"
#include "graphics/graphics.h"

namespace {

std::string number(double value, int decimals) {
    char out[32];
    std::snprintf(out, sizeof out, "%.*f", decimals, value);
    return out;
}

// The columns' words, then the cells of one code, each padded to its column's width.
std::string row(const std::vector<std::string> &cells, const std::vector<size_t> &widths) {
    std::string line;
    for (size_t c = 0; c < cells.size(); c++) {
        if (c > 0) line += ' ';
        line += cells[c];
        if (c + 1 < cells.size()) line += std::string(widths[c] - cells[c].size(), ' ');
    }
    return line + "\n";
}

using Table = std::vector<std::vector<std::string>>;

// The rows of the eight codes, from the top of the screen down.
std::vector<Costs> eight_costs(short n) {
    std::vector<Costs> rows;
    for (const Band *b : bands_from_top())
        if (b->encode) rows.push_back(band_costs(*b, n));
    return rows;
}

// The header, then a row a code.
Table table_of(short n, bool group) {
    Table table;
    std::vector<std::string> header;
    for (Text t : {Text::stats_code, Text::stats_events, Text::stats_per_bit, Text::stats_min,
                   Text::stats_max, Text::stats_gap, Text::stats_mean})
        header.push_back(text(t));
    table.push_back(header);
    for (const Costs &c : group ? group_costs(n) : eight_costs(n)) {
        const std::vector<double> &at = c.at;
        std::string least = "-", most = "-";
        if (at.size() >= 2) {
            double lo = at[1] - at[0], hi = lo;
            for (size_t k = 2; k < at.size(); k++) {
                lo = std::min(lo, at[k] - at[k - 1]);
                hi = std::max(hi, at[k] - at[k - 1]);
            }
            least = number(lo, 1);
            most = number(hi, 1);
        }
        // The stretches before the first event and after the last count, from the band's start
        // to its end after its last cell.
        double gap = at.empty() ? c.cells : std::max(at.front(), c.cells - at.back());
        for (size_t k = 1; k < at.size(); k++) gap = std::max(gap, at[k] - at[k - 1]);
        table.push_back({c.label, std::to_string(at.size()), number(double(at.size()) / c.cells, 2),
                         least, most, number(gap, 1), number(c.mean, 2)});
    }
    return table;
}

} // namespace

// Where the band's events stand, in bit cells from the band's start: a level code's changes
// between neighbouring half cells of the 2n it draws, on the half-cell boundary; an impulse at
// its cell's start, or in its middle for a band that draws it there (BIP). The mean: high as +1
// and low as -1 over the 2n half cells, or the symbols' sum, divided by their count.
Costs band_costs(const Band &b, short n) {
    Costs c{label(b), {}, n, 0};
    double sum = 0;
    if (impulses(b)) {
        for (short k = 0; k < n; k++) {
            if (b.store[k] != 0) c.at.push_back(k + (b.dfz ? 0.5 : 0.0));
            sum += b.store[k];
        }
        c.mean = sum / n;
        return c;
    }
    for (short i = 0; i + 1 < 2 * n; i++)
        if (b.store[i] != b.store[i + 1]) c.at.push_back((i + 1) / 2.0);
    for (short i = 0; i < 2 * n; i++) sum += b.store[i] == 1 ? 1 : -1;
    c.mean = sum / (2 * n);
    return c;
}

std::string stats_text(short n, bool group) {
    Table table = table_of(n, group);
    std::vector<size_t> widths(table[0].size(), 0);
    for (const auto &cells : table)
        for (size_t c = 0; c < cells.size(); c++) widths[c] = std::max(widths[c], cells[c].size());
    std::string out;
    for (const auto &cells : table) out += row(cells, widths);
    return out;
}

pc::Key stats_on_screen(short n, bool group) {
    std::vector<pc::Primitive> before = pc::drawn();
    pc::cleardevice();
    pc::setviewport(0, 0, maxx, maxy, 1);
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    Layout at = layout_of(n);
    pc::outtextxy(at.centre_x(), Layout::title_y, text(Text::screen_title));
    // The labels from the left, each number ending at its column's right edge, a row a band.
    Table table = table_of(n, group);
    for (size_t r = 0; r < table.size(); r++)
        for (size_t c = 0; c < table[r].size(); c++) {
            pc::settextjustify(c == 0 ? 0 : 2, 1);
            pc::outtextxy(Layout::table_right(static_cast<short>(c)),
                          at.table_y(static_cast<short>(r)), table[r][c].c_str());
        }
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    pc::outtextxy(at.centre_x(), at.footer_y(), text(Text::stats_back));
    pc::Key key = pc::getch();
    // The screen as it was, drawn again from what was drawn on it.
    pc::cleardevice();
    pc::replay(before);
    return key;
}
