// The screen as an SVG 1.1 image: what the program drew, as vectors, sharp at any size and,
// rendered at the screen's size, on the same pixels as the PNG.
//
// Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1). A line runs through the centres
// of its pixels and reaches half a step past its first and last one, with flat ends, so that it
// covers both end pixels whole, as the screen includes them. The dotted pattern (2 pixels on,
// 2 off, from the first point) is then a dash of two moves and a gap of two. Texts are the
// font's strokes where the font puts them, unrounded (smooth at any size, each point within
// half a pixel of the screen's pixel for it), one path a text. Clip areas are shared by id; each
// band is a group named after its label, so that it can be picked out in a drawing program.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "export/export.h"
#include "export/safe_file.h"
#include "export/xml_text.h"
#include "picture/font.h"

namespace pc {

namespace {

using Kind = Primitive::Kind;

// The lines and texts are drawn in this index unless they say otherwise.
constexpr uint8_t ink = 15;

std::string colour(const Palette &palette, int index) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", palette[index][0], palette[index][1],
                  palette[index][2]);
    return hex;
}

// Shortest form, to a thousandth of a pixel: "40", "47.5", "-0.25".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string attr(const char *name, const std::string &value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

// The screen's own edges bound every clip area, as on the framebuffer.
Rect on_screen(const Rect &r) {
    return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, screen_width - 1),
                std::min(r.bottom, screen_height - 1)};
}

bool is_empty(const Rect &r) {
    return r.right < r.left || r.bottom < r.top;
}

bool same(const Rect &a, const Rect &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A band's label as an id: ASCII letters, digits and "._-" kept, every other byte "_" (labels
// are bytes of no known encoding, and an id must be an XML name), a leading digit, "." or "-"
// behind a "_", and a suffix "-2", "-3"... where the name is taken.
bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string id_for(const std::string &label, std::set<std::string> &used) {
    std::string id;
    for (char c : label) {
        bool kept = is_letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        id += kept ? c : '_';
    }
    if (id.empty()) id = "band";
    if (!is_letter(id[0]) && id[0] != '_') id = "_" + id;
    std::string unique = id;
    for (int k = 2; used.count(unique); ++k) unique = id + "-" + std::to_string(k);
    used.insert(unique);
    return unique;
}

class SvgWriter {
  public:
    SvgWriter(const std::vector<Primitive> &drawn, const Caption &caption, const Palette &palette)
        : drawn_(drawn), caption_(caption), palette_(palette) {}

    std::string document() {
        collect_clips();
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const std::string width = number(screen_width), height = number(screen_height);
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + attr("width", width) +
                attr("height", height) + attr("viewBox", "0 0 " + width + " " + height) +
                attr("fill", "none") + attr("stroke", colour(palette_, ink)) + ">\n";
        if (!caption_.title.empty()) out_ += "<title>" + xml_escaped(caption_.title) + "</title>\n";
        if (!caption_.description.empty())
            out_ += "<desc>" + xml_escaped(caption_.description) + "</desc>\n";
        if (!clips_.empty()) {
            out_ += "<defs>\n";
            for (size_t k = 0; k < clips_.size(); ++k) {
                const Rect &r = clips_[k];
                out_ += "<clipPath" + attr("id", clip_id(k)) + "><rect" +
                        attr("x", number(r.left)) + attr("y", number(r.top)) +
                        attr("width", number(r.right - r.left + 1)) +
                        attr("height", number(r.bottom - r.top + 1)) + "/></clipPath>\n";
            }
            out_ += "</defs>\n";
        }
        out_ += "<rect" + attr("width", width) + attr("height", height) +
                attr("fill", colour(palette_, 0)) + attr("stroke", "none") + "/>\n";
        bool in_band = false;
        int group_clip = -1;
        for (size_t i = 0; i < drawn_.size(); ++i) {
            const Primitive &p = drawn_[i];
            if (p.kind == Kind::Band) {
                if (in_band) out_ += "</g>\n";
                in_band = true;
                group_clip = common_clip(i + 1);
                out_ += "<g" + attr("id", id_for(p.text, ids_));
                if (group_clip >= 0) out_ += clip_attr(group_clip);
                out_ += ">\n";
                continue;
            }
            int clip = clip_of(p);
            if (clip < 0) continue; // nothing of it can show
            std::string own_clip = in_band && clip == group_clip ? "" : clip_attr(clip);
            if (p.kind == Kind::Line) write_line(p, own_clip);
            if (p.kind == Kind::Text) write_text(p, own_clip);
        }
        if (in_band) out_ += "</g>\n";
        out_ += "</svg>\n";
        return out_;
    }

  private:
    const std::vector<Primitive> &drawn_;
    const Caption &caption_;
    const Palette &palette_;
    std::vector<Rect> clips_; // distinct clip areas, in order of first use
    std::set<std::string> ids_;
    std::vector<Segment> strokes_;
    std::vector<Stroke> exact_;
    std::string out_;

    static std::string clip_id(size_t k) { return "clip" + std::to_string(k + 1); }
    std::string clip_attr(int k) const { return attr("clip-path", "url(#" + clip_id(k) + ")"); }

    // The strokes of a text, as the screen draws them.
    const std::vector<Segment> &strokes_of(const Primitive &p) {
        strokes_.clear();
        text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes_);
        return strokes_;
    }

    bool draws_something(const Primitive &p) {
        if (p.kind == Kind::Band || is_empty(on_screen(p.clip))) return false;
        return p.kind == Kind::Line || !strokes_of(p).empty();
    }

    size_t find_clip(const Rect &r) const {
        size_t k = 0;
        while (k < clips_.size() && !same(clips_[k], r)) ++k;
        return k;
    }

    void collect_clips() {
        for (const Primitive &p : drawn_) {
            if (!draws_something(p)) continue;
            Rect r = on_screen(p.clip);
            if (find_clip(r) == clips_.size()) clips_.push_back(r);
        }
        for (size_t k = 0; k < clips_.size(); ++k) ids_.insert(clip_id(k));
    }

    // Index of the primitive's clip area; -1 when it draws nothing.
    int clip_of(const Primitive &p) {
        if (!draws_something(p)) return -1;
        return static_cast<int>(find_clip(on_screen(p.clip)));
    }

    // The clip area that everything in the band from `first` on shares, or -1 if they differ
    // (clips would intersect if nested, so a mixed band leaves the clip to each element).
    int common_clip(size_t first) {
        int common = -1;
        for (size_t i = first; i < drawn_.size() && drawn_[i].kind != Kind::Band; ++i) {
            int clip = clip_of(drawn_[i]);
            if (clip < 0) continue;
            if (common >= 0 && clip != common) return -1;
            common = clip;
        }
        return common;
    }

    void write_line(const Primitive &p, const std::string &clip) {
        int dx = p.x2 - p.x1, dy = p.y2 - p.y1;
        int moves = std::max(std::abs(dx), std::abs(dy));
        // One step from pixel to pixel along the line; a single point is one step to the right.
        double sx = moves ? double(dx) / moves : 1, sy = moves ? double(dy) / moves : 0;
        out_ += "<line" + attr("x1", number(p.x1 + 0.5 - sx / 2)) +
                attr("y1", number(p.y1 + 0.5 - sy / 2)) + attr("x2", number(p.x2 + 0.5 + sx / 2)) +
                attr("y2", number(p.y2 + 0.5 + sy / 2));
        if (p.colour != ink) out_ += attr("stroke", colour(palette_, p.colour));
        if (p.thickness == 3) out_ += attr("stroke-width", "3");
        if (p.style == LineStyle::Dotted) {
            std::string two_moves = number(2 * std::hypot(sx, sy));
            out_ += attr("stroke-dasharray", two_moves + " " + two_moves);
        }
        if (p.style == LineStyle::Sparse) {
            const double move = std::hypot(sx, sy);
            out_ += attr("stroke-dasharray", number(move) + " " + number(3 * move));
        }
        out_ += clip + "/>\n";
    }

    // Round ends and joins: a stroke of no length still shows as a dot, as its pixel does. The
    // points are the font's, in twentieths of a pixel, so two decimals hold them exactly; the
    // half moves them onto the pixel grid, whose pixel v is the square from v to v + 1.
    void write_text(const Primitive &p, const std::string &clip) {
        exact_.clear();
        text_strokes(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, exact_);
        std::string d;
        const Stroke *last = nullptr;
        for (const Stroke &s : exact_) {
            if (!last || s.x1 != last->x2 || s.y1 != last->y2)
                d += (d.empty() ? "M" : " M") + number(s.x1 + 0.5) + " " + number(s.y1 + 0.5);
            d += " L" + number(s.x2 + 0.5) + " " + number(s.y2 + 0.5);
            last = &s;
        }
        out_ += "<path" + attr("d", d) + attr("stroke-linecap", "round") +
                attr("stroke-linejoin", "round") + clip + "/>\n";
    }
};

} // namespace

std::string svg_image(const std::vector<Primitive> &drawn, const Caption &caption, Theme theme) {
    return SvgWriter(drawn, caption, palette_of(theme)).document();
}

bool write_svg(const std::vector<Primitive> &drawn, const char *path, std::string &error,
               const Caption &caption, Theme theme) {
    std::string svg = svg_image(drawn, caption, theme);
    SafeFile file(path);
    file.write(svg.data(), svg.size());
    return file.commit(error);
}

} // namespace pc
