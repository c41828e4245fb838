/*
 * Measures each code's signal for a run of bits and sets the figures out as a table, either as
 * lines of text or on the graphics screen. Both outputs start from table_of, which takes raw
 * figures from costs_of and turns them into cells, so the two show the same numbers. The header
 * and the code rows are built separately there and must keep the same column order. The screen
 * form also holds the earlier picture from show until hide, which needs show to have run first.
 */
#include "views/stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "draw/graph.h"
#include "draw/layout.h"
#include "flow/program.h"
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
        // The width must be at least the cell's size, since the subtraction is unsigned and would
        // wrap to a huge count; table_text makes sure of it by measuring the same cells first.
        if (c + 1 < cells.size()) line += std::string(widths[c] - cells[c].size(), ' ');
    }
    return line + "\n";
}

using Table = std::vector<std::vector<std::string>>;

// The header, then a row a code.
Table table_of(std::span<const Code *const> codes, std::span<const short> bits) {
    Table table;
    std::vector<std::string> header;
    for (Text t : {Text::stats_code, Text::stats_events, Text::stats_per_bit, Text::stats_min,
                   Text::stats_max, Text::stats_gap, Text::stats_mean, Text::stats_rds_min,
                   Text::stats_rds_max})
        header.push_back(text(t));
    table.push_back(header);
    for (const Code *code : codes) {
        // The sequence's own record comes back from costs_of with 0 cells, which would leave the
        // events per bit nothing to divide by.
        if (code->kind == Kind::bits) continue;
        const Costs c = costs_of(*code, bits);
        const std::vector<double> &at = c.at;
        std::string least = "-", most = "-";
        // A distance needs two events, so with none or one both columns keep the dash. The
        // positions were pushed in rising order, so neighbouring differences are enough.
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
                         least, most, number(gap, 1), number(c.mean, 2), std::to_string(c.rds_min),
                         std::to_string(c.rds_max)});
    }
    return table;
}

// The running sum after one more step of value v: its least and most so far.
void walk(Costs &c, int &sum, int v, bool first) {
    // The first step sets both extremes, which keeps the starting 0 out: steps +1, +1 give a least
    // of 1, not 0.
    sum += v;
    c.rds_min = first ? sum : std::min(c.rds_min, sum);
    c.rds_max = first ? sum : std::max(c.rds_max, sum);
}

} // namespace

Costs costs_of(const Code &code, std::span<const short> bits) {
    const short n = static_cast<short>(bits.size());
    Costs c{label(code), {}, n, 0};
    if (code.kind == Kind::bits) return {c.label, {}, 0, 0};
    // The number of entries depends on the kind: the loops below read one a bit for an impulse
    // code, one a channel bit for a channel code, and two a bit for the rest.
    const std::vector<short> entries = code.encode(bits);
    double sum = 0;
    int rds = 0;
    if (code.kind == Kind::impulse) {
        for (short k = 0; k < n; k++) {
            if (entries[k] != 0) c.at.push_back(k + (code.mid_cell ? 0.5 : 0.0));
            sum += entries[k];
            walk(c, rds, entries[k], k == 0);
        }
        c.mean = sum / n;
        return c;
    }
    if (code.kind == Kind::channel) {
        const short count = static_cast<short>(entries.size());
        // Multiplying before dividing keeps the whole cells: 10 channel bits at 4 data to 5
        // channel make 40 / 5 = 8 cells.
        c.cells = static_cast<short>(count * code.data / code.channel);
        double per = double(code.data) / code.channel;
        bool high = false;
        for (short j = 0; j < count; j++) {
            // Each channel bit adds its level twice, before and after a possible change in its
            // middle, hence the division by 2 * count. Entries 1, 0 add -1 + 1 + 1 + 1 = 2, a mean
            // of 0.5, while the running sum takes only the later level and goes 1, 2.
            sum += high ? 1 : -1;
            if (entries[j] == 1) {
                c.at.push_back((j + 0.5) * per);
                high = !high;
            }
            sum += high ? 1 : -1;
            walk(c, rds, high ? 1 : -1, j == 0);
        }
        c.mean = count > 0 ? sum / (2 * count) : 0;
        return c;
    }
    // Half cells 0 1 1 0 of two bits change at 0.5 and 1.5; their running sum goes -1, 0, 1, 0 and
    // the mean is 0.
    for (short i = 0; i + 1 < 2 * n; i++)
        if (entries[i] != entries[i + 1]) c.at.push_back((i + 1) / 2.0);
    for (short i = 0; i < 2 * n; i++) {
        sum += entries[i] == 1 ? 1 : -1;
        walk(c, rds, entries[i] == 1 ? 1 : -1, i == 0);
    }
    c.mean = sum / (2 * n);
    return c;
}

std::string table_text(const std::vector<std::vector<std::string>> &table) {
    std::vector<size_t> widths;
    // Widths only grow here, so rows may differ in length and each column still gets an entry
    // before it is measured.
    for (const auto &cells : table) widths.resize(std::max(widths.size(), cells.size()), 0);
    for (const auto &cells : table)
        for (size_t c = 0; c < cells.size(); c++) widths[c] = std::max(widths[c], cells[c].size());
    std::string out;
    for (const auto &cells : table) out += row(cells, widths);
    return out;
}

std::string stats_text(std::span<const Code *const> codes, std::span<const short> bits) {
    return table_text(table_of(codes, bits));
}

void StatsOnScreen::show(std::span<const Code *const> codes, std::span<const short> bits) {
    // Taken before the screen is cleared, so that it holds the earlier picture; a second show
    // without hide between them would keep the table instead.
    before = pc::drawn();
    on = true;
    pc::cleardevice();
    pc::setviewport(0, 0, maxx, maxy, 1);
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    Layout at = layout_of(static_cast<short>(bits.size()));
    pc::outtextxy(at.centre_x(), Layout::title_y, text(Text::screen_title));
    // The labels from the left, each number ending at its column's right edge, a row a band.
    Table table = table_of(codes, bits);
    for (size_t r = 0; r < table.size(); r++)
        for (size_t c = 0; c < table[r].size(); c++) {
            // Column 0 is set flush left and the others flush right, so the numbers' decimals line
            // up.
            pc::settextjustify(c == 0 ? 0 : 2, 1);
            pc::outtextxy(Layout::table_right(static_cast<short>(c)),
                          at.table_y(static_cast<short>(r)), table[r][c].c_str());
        }
    pc::settextstyle(2, 0, 4);
    // The loop leaves right alignment set, and the footer needs centring again.
    pc::settextjustify(1, 1);
    pc::outtextxy(at.centre_x(), footer_line_y(at), text(Text::stats_back));
    draw_footer_note();
}

void StatsOnScreen::hide() {
    // The screen as it was, drawn again from what was drawn on it.
    pc::cleardevice();
    pc::replay(before);
    before.clear();
    on = false;
}
