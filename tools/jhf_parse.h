// Reads the Hershey .jhf text format: one glyph per line, for ASCII 32 to 126 (or 127) in order.
// Columns 1-5 hold the glyph number, 6-8 the count of coordinate pairs (the bearing pair
// included), then come the pairs, each character's value its code minus 'R'. The first pair is
// the left and right bearing; the pair " R" lifts the pen. A glyph whose pairs do not fit on its
// line goes on over the next lines; the count says where it ends.
// Errors are returned as one line of text, never printed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jhf {

struct Point {
    int x, y;
};

struct Glyph {
    int number;                              // Hershey's number for the glyph
    int left, right;                         // bearings: the advance is right - left
    std::vector<std::vector<Point>> strokes; // each stroke is drawn pen down, point to point
};

inline constexpr int first_char = 32;
inline constexpr int min_glyphs = 95; // ASCII 32..126
inline constexpr int max_glyphs = 96; // ASCII 32..127

namespace detail {

// Value of a right-aligned field of digits padded with spaces; -1 if it holds anything else.
inline int field_number(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return -1;
    int value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') return -1;
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

inline std::string shown(char c) {
    if (c >= '!' && c <= '~') return std::string("'") + c + "'";
    return "codul " + std::to_string(static_cast<unsigned char>(c));
}

// Splits text into lines, dropping the line ends (LF or CRLF).
inline std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace detail

// Parses the whole text of a .jhf file into glyphs (glyphs[0] is ASCII 32). On malformed input
// returns false, leaves glyphs empty and puts the reason, with its line number, in error.
inline bool parse(std::string_view text, std::vector<Glyph> &glyphs, std::string &error) {
    glyphs.clear();
    std::vector<std::string_view> lines = detail::split_lines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back(); // blank lines at the end
    auto fail = [&](size_t line, const std::string &why) {
        glyphs.clear();
        error = "linia " + std::to_string(line + 1) + ": " + why;
        return false;
    };

    size_t next = 0;
    while (next < lines.size()) {
        const size_t first = next;
        std::string_view head = lines[next++];
        if (head.size() < 8)
            return fail(first, "prea scurta pentru numarul glifei si al perechilor");
        const int number = detail::field_number(head.substr(0, 5));
        const int pairs = detail::field_number(head.substr(5, 3));
        if (number < 0) return fail(first, "coloanele 1-5 nu sunt un numar de glifa");
        if (pairs < 1)
            return fail(first, "coloanele 6-8 nu sunt un numar de perechi (cel putin 1)");

        // Gather the pairs' characters, across continuation lines when the count asks for more.
        std::string chars(head.substr(8));
        const size_t wanted = 2 * static_cast<size_t>(pairs);
        while (chars.size() < wanted && next < lines.size()) chars += lines[next++];
        if (chars.size() < wanted)
            return fail(first, "glifa anunta " + std::to_string(pairs) +
                                   " perechi, dar fisierul se termina inainte");
        if (chars.size() > wanted)
            return fail(next - 1, "caractere in plus dupa cele " + std::to_string(pairs) +
                                      " perechi anuntate");

        Glyph glyph{number, 0, 0, {}};
        bool pen_down = false;
        for (size_t i = 0; i < wanted; i += 2) {
            const char cx = chars[i], cy = chars[i + 1];
            if (cx == ' ' && cy == 'R' && i > 0) {
                pen_down = false;
                continue;
            }
            for (char c : {cx, cy})
                if (c < '!' || c > '~')
                    return fail(first, "caracter nepermis " + detail::shown(c) + " in perechea " +
                                           std::to_string(i / 2 + 1));
            const Point p{cx - 'R', cy - 'R'};
            if (i == 0) {
                if (p.x > p.y) return fail(first, "marginea stanga este dupa cea dreapta");
                glyph.left = p.x;
                glyph.right = p.y;
                continue;
            }
            if (!pen_down) glyph.strokes.emplace_back();
            glyph.strokes.back().push_back(p);
            pen_down = true;
        }
        glyphs.push_back(std::move(glyph));
        if (glyphs.size() > max_glyphs)
            return fail(first,
                        "mai mult de " + std::to_string(max_glyphs) + " glife (ASCII 32..127)");
    }
    if (glyphs.size() < min_glyphs) {
        const size_t found = glyphs.size();
        glyphs.clear();
        error = "are " + std::to_string(found) + " glife, trebuie " + std::to_string(min_glyphs) +
                " sau " + std::to_string(max_glyphs) + " (ASCII 32..126 sau 127)";
        return false;
    }
    error.clear();
    return true;
}

} // namespace jhf
