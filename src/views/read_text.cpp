/*
 * Turns codes and their readings into plain text: a line of peaks a code, and two tables whose
 * cells are built as strings and laid out by table_text. Codes and readings travel as two parallel
 * lists matched by index, so the caller keeps them in the same order. A code that is not readable
 * is passed over in the text but still holds its place in the lists. Nothing is kept between
 * calls.
 */
#include "views/read_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codes/merit.h"
#include "flow/bands.h"
#include "views/stats.h"

namespace {

// snprintf stops at 31 characters and the ending zero, so a huge value is cut short rather than
// written past the buffer.
std::string fixed(double value, int decimals) {
    char out[32];
    std::snprintf(out, sizeof out, "%.*f", decimals, value);
    return out;
}

// A header's words, a blank between two (no string streams: the page would carry their
// library's hundreds of kilobytes).
std::vector<std::string> words_of(Text header) {
    std::vector<std::string> words;
    std::string word;
    // The loop has no end test of its own: the ending zero is treated like a blank first, so that
    // the last word is stored before the return. Blanks in a row add no empty words.
    for (const char *c = text(header);; c++) {
        if (*c && *c != ' ') {
            word += *c;
            continue;
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
        if (!*c) return words;
    }
}

// The row of a reading: the largest |shift| and the smallest margin over the changes paired.
std::vector<std::string> reading_row(const Code &code, const Reading &r,
                                     const ReadSettings &settings) {
    bool any = false;
    double most = 0, least = 0;
    for (const Paired &p : r.pairs) {
        if (p.peak < 0) continue;
        most = any ? std::max(most, std::fabs(p.shift)) : std::fabs(p.shift);
        // The first paired change sets the minimum outright; starting from the 0 above, margins of
        // 0.30 and 0.20 would give 0.00 instead of 0.20.
        least = any ? std::min(least, p.margin) : p.margin;
        any = true;
    }
    return {label(code),
            fixed(settings.pw50, 2),
            fixed(settings.sigma, 2),
            std::to_string(r.peaks.size()),
            any ? fixed(most, 3) : "-",
            any ? fixed(least, 2) : "-",
            std::to_string(r.errors),
            r.bits};
}

// k, or a length of (k+1) R, where k may be unbounded.
std::string bounded(int k, const std::string &shown) {
    return k == unbounded ? "inf" : shown;
}

} // namespace

std::vector<Reading> readings_of(std::span<const Code *const> codes, std::span<const short> bits,
                                 const ReadSettings &settings) {
    std::vector<Reading> readings;
    // An unreadable code gets an empty reading rather than none, which keeps readings[k] the
    // reading of codes[k].
    for (const Code *code : codes)
        readings.push_back(readable(*code) ? read_back(*code, bits, settings) : Reading{});
    return readings;
}

std::string peaks_text(std::span<const Code *const> codes, std::span<const Reading> readings) {
    std::string out;
    for (size_t k = 0; k < codes.size() && k < readings.size(); k++) {
        if (!readable(*codes[k])) continue;
        const std::vector<Peak> &peaks = readings[k].peaks;
        // A label with no peaks after it has no blanks after it either.
        std::string line = peaks.empty() ? label(*codes[k]) : padded(label(*codes[k]));
        for (size_t p = 0; p < peaks.size(); p++) {
            if (p > 0) line += ' ';
            // This sign is the peak's polarity, not the time's: v = -0.9 at t = 1.5 gives -1.500.
            line += peaks[p].v > 0 ? '+' : '-';
            line += fixed(peaks[p].t, 3);
        }
        out += line + '\n';
    }
    return out;
}

std::string reading_table(std::span<const Code *const> codes, std::span<const Reading> readings,
                          const ReadSettings &settings) {
    std::vector<std::vector<std::string>> table{words_of(Text::read_columns)};
    for (size_t k = 0; k < codes.size() && k < readings.size(); k++)
        if (readable(*codes[k])) table.push_back(reading_row(*codes[k], readings[k], settings));
    return table_text(table);
}

std::string merit_table(std::span<const Code *const> codes) {
    std::vector<std::vector<std::string>> table{words_of(Text::merit_columns)};
    for (const Code *code : codes) {
        if (!readable(*code)) continue;
        const Merit m = merit_of(*code);
        const int d = m.runs.d, k = m.runs.k;
        const double r = m.rate;
        // Some columns repeat a figure: DR and Tmin are both (d+1)R, and Tw is R itself. With d =
        // 1, k = 7 and R = 2/3 they are 1.333 and 0.667, and Tmax is 8 * 2/3 = 5.333.
        table.push_back({label(*code), std::to_string(d), bounded(k, std::to_string(k)),
                         fixed(r, 3), fixed(m.capacity, 4), fixed(r / m.capacity, 3),
                         fixed((d + 1) * r, 3), fixed(r, 3), fixed((d + 1) * r, 3),
                         bounded(k, fixed((k + 1) * r, 3))});
    }
    return table_text(table);
}
