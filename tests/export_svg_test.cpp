// The screen as an SVG image: its lines are the lines the program drew, rendered at 640x480 it
// lights the pixels of the screen, and the file is valid XML, small, and grouped by band.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "export/export.h"
#include "flow/program.h"
#include "flow/run.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/program.h"

namespace {

using pc::Primitive;
using Kind = Primitive::Kind;

// Worked example 1: option 2, eight bits 1 0 1 1 0 0 0 1.
const char example_input[] = "2\n8\n1 0 1 1 0 0 0 1\n";

// ---- Pictures: which pixels are lit ----

struct Lit {
    std::vector<char> on = std::vector<char>(pc::screen_width * pc::screen_height, 0);
    int partial = 0; // pixels neither near black nor near white, in a rendered SVG
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < pc::screen_width && y < pc::screen_height &&
               on[y * pc::screen_width + x];
    }
    int count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
};

Lit lit_of(const pc::Framebuffer &fb) {
    Lit lit;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x)
            lit.on[y * pc::screen_width + x] = fb.pixels[y][x] != 0;
    return lit;
}

Lit lit_of(const Image &im) {
    Lit lit;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) lit.on[y * pc::screen_width + x] = im.lit(x, y);
    return lit;
}

// The SVG as rsvg-convert draws it at 640x480. Edges there are smoothed: a pixel counts as lit
// when it is at least half white; a stroke that covers its pixels whole leaves none partial.
Lit rendered(const std::string &svg) {
    std::string png = svg + ".rendered.png";
    RunResult r = run({"rsvg-convert", "-w", "640", "-h", "480", "-o", png, svg}, "");
    EXPECT_EQ(r.status, 0) << "rsvg-convert (librsvg2-bin): " << r.err;
    GreyImage image;
    Lit lit;
    EXPECT_TRUE(read_png(png, image)) << "cannot read " << png;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    if (image.grey.size() != lit.on.size()) return lit;
    for (size_t i = 0; i < image.grey.size(); ++i) {
        lit.on[i] = image.grey[i] >= 128;
        lit.partial += image.grey[i] > 16 && image.grey[i] < 240;
    }
    return lit;
}

struct Pixel {
    int x, y;
};

// Lit pixels of a with no lit pixel of b within one pixel (itself or one of its 8 neighbours).
std::vector<Pixel> far_from(const Lit &a, const Lit &b) {
    std::vector<Pixel> far;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x) {
            if (!a.at(x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = b.at(x + dx, y + dy);
            if (!near) far.push_back({x, y});
        }
    return far;
}

std::vector<Pixel> differing(const Lit &a, const Lit &b) {
    std::vector<Pixel> d;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x)
            if (a.at(x, y) != b.at(x, y)) d.push_back({x, y});
    return d;
}

std::string listed(const std::vector<Pixel> &pixels) {
    std::string s = std::to_string(pixels.size()) + " pixels:";
    for (size_t i = 0; i < pixels.size() && i < 12; ++i)
        s += " (" + std::to_string(pixels[i].x) + "," + std::to_string(pixels[i].y) + ")";
    return s;
}

// ---- The file: its elements as the test reads them back ----

struct Element {
    std::string name;
    std::map<std::string, std::string> attrs;
    std::string band; // id of the group it lies in; empty outside any
};

std::vector<Element> elements_of(const std::string &svg) {
    static const std::regex tag(R"(<(/?)([A-Za-z]+)((?:\s+[\w:-]+="[^"]*")*)\s*/?>)");
    static const std::regex attribute(R"(([\w:-]+)="([^"]*)\")");
    std::vector<Element> elements;
    std::string band;
    for (std::sregex_iterator t(svg.begin(), svg.end(), tag), end; t != end; ++t) {
        std::string name = (*t)[2];
        if ((*t)[1] == "/") {
            if (name == "g") band.clear();
            continue;
        }
        Element e{name, {}, band};
        std::string attrs = (*t)[3];
        for (std::sregex_iterator a(attrs.begin(), attrs.end(), attribute); a != end; ++a)
            e.attrs[(*a)[1]] = (*a)[2];
        if (name == "g") band = e.attrs["id"];
        elements.push_back(std::move(e));
    }
    return elements;
}

std::vector<Element> named(const std::vector<Element> &elements, const std::string &name) {
    std::vector<Element> r;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(r),
                 [&](const Element &e) { return e.name == name; });
    return r;
}

// A screen line: its end pixels, its style and the band it belongs to.
struct ScreenLine {
    int x1, y1, x2, y2;
    bool dotted, thick;
    std::string band;
    bool operator==(const ScreenLine &) const = default;
};

std::ostream &operator<<(std::ostream &o, const ScreenLine &l) {
    return o << l.band << " (" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")"
             << (l.dotted ? " dotted" : "") << (l.thick ? " thick" : "");
}

// A <line> back as the screen line it stands for. It runs through the centres of its pixels
// and reaches half a pixel past the first and the last, so that both are covered whole.
ScreenLine decoded(const Element &e) {
    double x1 = std::stod(e.attrs.at("x1")), y1 = std::stod(e.attrs.at("y1"));
    double x2 = std::stod(e.attrs.at("x2")), y2 = std::stod(e.attrs.at("y2"));
    bool dotted = e.attrs.count("stroke-dasharray") && e.attrs.at("stroke-dasharray") == "2 2";
    bool thick = e.attrs.count("stroke-width") && e.attrs.at("stroke-width") == "3";
    auto centre = [](double c) { return static_cast<int>(std::floor(c)); };
    auto first = [](double from, double to) {
        return static_cast<int>(from < to ? from : from - 1);
    };
    auto last = [](double from, double to) { return static_cast<int>(from < to ? to - 1 : to); };
    if (x1 == x2)
        return {centre(x1), first(y1, y2), centre(x2), last(y1, y2), dotted, thick, e.band};
    if (y1 == y2)
        return {first(x1, x2), centre(y1), last(x1, x2), centre(y2), dotted, thick, e.band};
    ADD_FAILURE() << "a slanted line: " << x1 << "," << y1 << " " << x2 << "," << y2;
    return {};
}

std::vector<ScreenLine> lines_in_file(const std::string &svg) {
    std::vector<ScreenLine> lines;
    for (const Element &e : named(elements_of(svg), "line")) lines.push_back(decoded(e));
    return lines;
}

std::vector<ScreenLine> lines_drawn(const std::vector<Primitive> &drawn) {
    std::vector<ScreenLine> lines;
    std::string band;
    for (const Primitive &p : drawn) {
        if (p.kind == Kind::Band) band = p.text;
        if (p.kind == Kind::Line)
            lines.push_back(
                {p.x1, p.y1, p.x2, p.y2, p.style == pc::LineStyle::Dotted, p.thickness == 3, band});
    }
    return lines;
}

// ---- Running the program ----

// The worked example run in-process: what it drew, and the screen.
struct Example {
    std::vector<Primitive> drawn;
    Lit screen;
};

Example example_in_process() {
    fresh_stores({});
    FakePlatform fake(example_input);
    EXPECT_EQ(program(), 0);
    return {pc::drawn(), lit_of(pc::screen())};
}

// The worked example run by the built program, saved to a file of this name.
std::string example_saved_as(const std::string &name) {
    std::string path = temp_dir() + "/" + name;
    RunResult r = run_linecodes({"--display=none", "--save=" + path}, example_input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return path;
}

// Draws a scene through the graphics layer on a fresh screen, as the program draws.
void draw_scene(const std::function<void()> &scene) {
    short driver = 9, mode = 2;
    pc::initgraph(&driver, &mode, "");
    pc::setviewport(0, 0, 639, 479, 1);
    scene();
    pc::restorecrtmode();
}

std::string written(const std::vector<Primitive> &drawn, const pc::Caption &caption = {}) {
    std::string path = temp_dir() + "/figura.svg";
    std::string error;
    EXPECT_TRUE(pc::write_svg(drawn, path.c_str(), error, caption)) << error;
    return path;
}

struct Scene {
    const char *what;
    std::function<void()> draw;
};

// ---- Geometry ----

TEST(SvgGeometry, StraightLinesLightExactlyTheScreensPixels) {
    const Scene scenes[] = {
        {"solid, both ways along both axes",
         [] {
             pc::line(10, 10, 50, 10);
             pc::line(50, 20, 10, 20);
             pc::line(60, 10, 60, 50);
             pc::line(70, 50, 70, 10);
         }},
        {"dotted, ending at every point of the pattern, drawn each way",
         [] {
             pc::setlinestyle(1, 0, 1);
             for (int len = 0; len <= 17; ++len) {
                 pc::line(10 + 4 * len, 10, 10 + 4 * len, 10 + len);
                 pc::line(10 + 4 * len, 60 + len, 10 + 4 * len, 60);
                 pc::line(100, 100 + 3 * len, 100 + len, 100 + 3 * len);
                 pc::line(160 + len, 100 + 3 * len, 160, 100 + 3 * len);
             }
             pc::line(300, shown::grid_top, 300, shown::grid_bottom); // the grid's length
         }},
        {"thick, thick and dotted, and single points",
         [] {
             pc::setlinestyle(0, 0, 3);
             pc::line(10, 60, 10, 47);
             pc::line(20, 60, 20, 73);
             pc::line(30, 20, 80, 20);
             pc::line(100, 100, 100, 100);
             pc::setlinestyle(1, 0, 3);
             pc::line(40, 100, 40, 130);
             pc::line(50, 140, 90, 140);
             pc::line(110, 100, 110, 100);
             pc::setlinestyle(1, 0, 1);
             pc::line(120, 100, 120, 100);
             pc::setlinestyle(0, 0, 1);
             pc::line(130, 100, 130, 100);
         }},
        {"clipped by the viewport and by the screen's edges",
         [] {
             pc::setviewport(100, 100, 200, 150, 1);
             pc::line(-10, 20, 150, 20);
             pc::line(30, -5, 30, 80);
             pc::setlinestyle(0, 0, 3);
             pc::line(0, 10, 0, 60); // its left column lies outside
             pc::setlinestyle(1, 0, 1);
             pc::line(60, 70, 60, 30);
             pc::setviewport(0, 0, 639, 479, 1);
             pc::setlinestyle(0, 0, 3);
             pc::line(600, 300, 700, 300);
             pc::line(0, 400, 0, 470);
             pc::line(500, 470, 500, 520);
             pc::setlinestyle(0, 0, 1);
             pc::line(640, 10, 640, 40); // wholly off the screen
         }},
        {"a viewport without clipping is bounded by the screen alone",
         [] {
             pc::setviewport(100, 100, 200, 150, 0);
             pc::line(-20, 20, 150, 20);
             pc::line(30, -50, 30, 80);
         }},
    };
    for (const Scene &s : scenes) {
        draw_scene(s.draw);
        Lit screen = lit_of(pc::screen());
        Lit svg = rendered(written(pc::drawn()));
        ASSERT_GT(screen.count(), 0) << s.what;
        EXPECT_EQ(svg.partial, 0) << s.what << ": every stroke covers its pixels whole";
        EXPECT_TRUE(differing(screen, svg).empty())
            << s.what << ": " << listed(differing(screen, svg));
    }
}

// The program draws only straight lines; slanted ones and texts are smoothed in the SVG, yet
// every lit pixel of either picture has a lit pixel of the other within one pixel.
TEST(SvgGeometry, SlantedLinesAndTextsStayWithinOnePixel) {
    auto slants = [] {
        pc::line(10, 10, 60, 30);
        pc::line(10, 40, 30, 90);
        pc::line(100, 10, 150, 60);
        pc::line(250, 60, 200, 10);
        pc::line(300, 10, 290, 70);
    };
    const Scene scenes[] = {
        {"slanted solid", slants},
        {"slanted dotted",
         [&] {
             pc::setlinestyle(1, 0, 1);
             slants();
         }},
        {"slanted thick",
         [&] {
             pc::setlinestyle(0, 0, 3);
             slants();
         }},
        {"texts in every justification",
         [] {
             const char *text = "Metode de codare SECV. M2FM 0 1";
             for (int h = 0; h <= 2; ++h)
                 for (int v = 0; v <= 2; ++v) {
                     pc::settextstyle(2, 0, 4 + (h + v) % 2);
                     pc::settextjustify(h, v);
                     pc::outtextxy(320, 20 + 50 * (3 * h + v), text);
                 }
         }},
    };
    for (const Scene &s : scenes) {
        draw_scene(s.draw);
        Lit screen = lit_of(pc::screen());
        Lit svg = rendered(written(pc::drawn()));
        ASSERT_GT(screen.count(), 0) << s.what;
        EXPECT_TRUE(far_from(screen, svg).empty())
            << s.what << ", on the screen only: " << listed(far_from(screen, svg));
        EXPECT_TRUE(far_from(svg, screen).empty())
            << s.what << ", in the SVG only: " << listed(far_from(svg, screen));
    }
}

// A text's path back as its points, each M or L one point, in order.
std::vector<std::pair<double, double>> points_of(const std::string &d) {
    static const std::regex point(R"([ML](-?[0-9.]+) (-?[0-9.]+))");
    std::vector<std::pair<double, double>> points;
    for (std::sregex_iterator m(d.begin(), d.end(), point), end; m != end; ++m)
        points.emplace_back(std::stod((*m)[1]), std::stod((*m)[2]));
    return points;
}

// The same points from the screen's pixel segments, at the centres of the pixels drawn.
std::vector<std::pair<double, double>> pixel_points(const std::vector<pc::Segment> &strokes) {
    std::vector<std::pair<double, double>> points;
    const pc::Segment *last = nullptr;
    for (const pc::Segment &s : strokes) {
        bool joined = last && s.x1 == last->x2 && s.y1 == last->y2;
        if (!joined) points.emplace_back(s.x1 + 0.5, s.y1 + 0.5);
        points.emplace_back(s.x2 + 0.5, s.y2 + 0.5);
        last = &s;
    }
    return points;
}

// The letters are the font's strokes unrounded: every point of every text of each screen, in
// either language, lies within half a pixel of the pixel the screen draws it on, and some lie
// between pixel centres (a path through centres alone would be the ragged, rounded letters).
TEST(SvgGeometry, LettersLieWithinHalfAPixelOfTheScreensAndOffItsCentres) {
    for (ScreenId screen : {ScreenId::codes, ScreenId::group, ScreenId::spectra})
        for (Lang lang : {Lang::ro, Lang::en}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen)) +
                         (lang == Lang::en ? " en" : " ro"));
            fresh_stores({});
            FakePlatform fake("");
            const char *bits = screen == ScreenId::spectra ? "" : "10110001";
            ASSERT_EQ(
                program({.bits = bits, .lang = lang, .theme = pc::Theme::light, .screen = screen}),
                0);
            std::vector<std::vector<pc::Segment>> texts;
            for (const Primitive &p : pc::drawn()) {
                std::vector<pc::Segment> strokes;
                if (p.kind == Kind::Text)
                    pc::text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust,
                                      strokes);
                if (!strokes.empty()) texts.push_back(strokes);
            }
            std::vector<Element> paths =
                named(elements_of(pc::svg_image(pc::drawn(), {}, pc::Theme::light)), "path");
            ASSERT_EQ(paths.size(), texts.size());
            ASSERT_GT(texts.size(), 5u);
            int off_centre = 0, points = 0;
            for (size_t k = 0; k < paths.size(); ++k) {
                auto exact = points_of(paths[k].attrs.at("d"));
                auto drawn = pixel_points(texts[k]);
                ASSERT_EQ(exact.size(), drawn.size()) << "text " << k;
                for (size_t i = 0; i < exact.size(); ++i) {
                    EXPECT_LE(std::abs(exact[i].first - drawn[i].first), 0.5) << k << " " << i;
                    EXPECT_LE(std::abs(exact[i].second - drawn[i].second), 0.5) << k << " " << i;
                    off_centre += exact[i] != drawn[i];
                }
                points += static_cast<int>(exact.size());
            }
            EXPECT_GT(off_centre, points / 10) << "of " << points << " points";
        }
    set_lang(Lang::ro);
}

// ---- The worked example ----

TEST(SvgWorkedExample, ItsLinesAreTheLinesTheProgramDrew) {
    Example example = example_in_process();
    std::string path = example_saved_as("figura.svg");
    std::string svg = read_file(path);
    // The saved file is the written one, with the caption that names its sequence.
    const pc::Caption caption{shown::title, shown::title + ": 10110001", {}};
    EXPECT_EQ(svg, read_file(written(example.drawn, caption)));

    std::vector<ScreenLine> lines = lines_in_file(svg);
    EXPECT_EQ(lines, lines_drawn(example.drawn));

    // And as the program's rules place them: the grid every 75 pixels from x = 40, from the
    // SECV. band's top to the last row (the ninth, at 640, lies off the screen); the SECV.
    // band's edges where the bits change; the impulses 13 pixels up or down from each middle.
    const shown::Band &secv = shown::band("SECV.");
    std::vector<int> grid, edges;
    std::map<std::string, std::vector<int>> impulses;
    for (const ScreenLine &l : lines) {
        if (l.dotted) {
            EXPECT_EQ(l.band, secv.label);
            EXPECT_FALSE(l.thick);
            EXPECT_EQ(l.x1, l.x2);
            EXPECT_EQ(l.y1, shown::grid_top);
            EXPECT_EQ(l.y2, shown::grid_bottom);
            grid.push_back(l.x1);
        } else if (l.thick) {
            const shown::Band *impulse_band = shown::find_band(l.band);
            ASSERT_TRUE(impulse_band && impulse_band->impulses) << l;
            EXPECT_EQ(l.x1, l.x2) << l;
            EXPECT_EQ(l.y1, impulse_band->middle()) << l;
            EXPECT_EQ(std::abs(l.y2 - l.y1), 13) << l;
            impulses[l.band].push_back(l.x1);
        } else if (l.band == secv.label && l.x1 == l.x2) {
            EXPECT_EQ(l.y1, secv.top());
            EXPECT_EQ(l.y2, secv.bottom());
            edges.push_back(l.x1);
        }
    }
    EXPECT_EQ(grid, (std::vector<int>{40, 115, 190, 265, 340, 415, 490, 565, 640}));
    EXPECT_EQ(edges, (std::vector<int>{115, 190, 340, 565, 640}));
    EXPECT_EQ(impulses["TB"], (std::vector<int>{115, 190, 340, 565}));
    EXPECT_EQ(impulses["DUO"], (std::vector<int>{265, 415, 490}));
    EXPECT_EQ(impulses["BIP"], (std::vector<int>{77, 227, 302, 602}));
    EXPECT_EQ(impulses.size(), 3u);
}

TEST(SvgWorkedExample, RenderedItAgreesWithTheSavedPng) {
    Image png;
    ASSERT_TRUE(read_png(example_saved_as("figura.png"), png));
    Lit screen = lit_of(png);
    Lit svg = rendered(example_saved_as("figura.svg"));
    ASSERT_GT(screen.count(), 5000);
    EXPECT_TRUE(far_from(screen, svg).empty())
        << "on the screen only: " << listed(far_from(screen, svg));
    EXPECT_TRUE(far_from(svg, screen).empty())
        << "in the SVG only: " << listed(far_from(svg, screen));

    // Away from the texts, where only straight lines are drawn, the two are the same pixels.
    std::vector<pc::Segment> strokes;
    for (const Primitive &p : example_in_process().drawn)
        if (p.kind == Kind::Text)
            pc::text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes);
    Lit near_text;
    for (const pc::Segment &s : strokes)
        for (int y = std::min(s.y1, s.y2) - 1; y <= std::max(s.y1, s.y2) + 1; ++y)
            for (int x = std::min(s.x1, s.x2) - 1; x <= std::max(s.x1, s.x2) + 1; ++x)
                if (x >= 0 && y >= 0 && x < 640 && y < 480) near_text.on[y * 640 + x] = 1;
    std::vector<Pixel> apart;
    for (const Pixel &p : differing(screen, svg))
        if (!near_text.at(p.x, p.y)) apart.push_back(p);
    EXPECT_TRUE(apart.empty()) << listed(apart);
}

// ---- The file ----

TEST(SvgFile, ValidSmallAndGroupedByBand) {
    std::string path = example_saved_as("figura.svg");
    RunResult lint = run({"xmllint", "--noout", path}, "");
    EXPECT_EQ(lint.status, 0) << "xmllint (libxml2-utils): " << lint.err;
    EXPECT_EQ(lint.err, "");

    std::vector<Element> elements = elements_of(read_file(path));
    ASSERT_GE(elements.size(), 3u);
    const Element &root = elements[0];
    EXPECT_EQ(root.name, "svg");
    EXPECT_EQ(root.attrs.at("version"), "1.1");
    EXPECT_EQ(root.attrs.at("viewBox"), "0 0 640 480");
    EXPECT_EQ(root.attrs.at("width"), "640");
    EXPECT_EQ(root.attrs.at("height"), "480");
    EXPECT_EQ(root.attrs.at("stroke"), "#ffffff") << "colour 15";
    EXPECT_EQ(root.attrs.at("fill"), "none");

    std::vector<Element> rects = named(elements, "rect");
    std::vector<Element> clips = named(elements, "clipPath");
    ASSERT_EQ(clips.size(), 1u) << "one viewport, defined once";
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].attrs, (std::map<std::string, std::string>{
                                  {"x", "0"}, {"y", "0"}, {"width", "640"}, {"height", "480"}}));
    EXPECT_EQ(rects[1].attrs.at("fill"), "#000000") << "the black background";
    EXPECT_EQ(rects[1].attrs.at("width"), "640");
    EXPECT_EQ(rects[1].attrs.at("height"), "480");

    // Each band a group named after its label, in the order drawn, clipped to the viewport;
    // the title before them, on its own, clipped too.
    std::vector<std::string> groups;
    for (const Element &g : named(elements, "g")) {
        groups.push_back(g.attrs.at("id"));
        EXPECT_EQ(g.attrs.at("clip-path"), "url(#" + clips[0].attrs.at("id") + ")");
    }
    EXPECT_EQ(groups, shown::labels(shown::drawing_order));
    std::vector<Element> paths = named(elements, "path");
    ASSERT_EQ(paths.size(), 1u + 9u + 8u) << "the title, the labels, the digits";
    EXPECT_EQ(paths[0].band, "");
    EXPECT_EQ(paths[0].attrs.at("clip-path"), "url(#" + clips[0].attrs.at("id") + ")");
    for (size_t k = 1; k < paths.size(); ++k) EXPECT_NE(paths[k].band, "") << k;

    // No more elements than primitives drawn, beyond the root, title, description, defs, clip
    // and background.
    Example example = example_in_process();
    EXPECT_LE(elements.size(), example.drawn.size() + 7);
    EXPECT_EQ(named(elements, "line").size(), lines_drawn(example.drawn).size());
}

// A page downloads the SVG rather than writing it: the screen the run hands on at its end, with
// its caption, is as SVG the same bytes as the built program's file for that run, and names its
// own sequence.
std::string kept_svg, kept_description;
void keep_last(const pc::Settled &screen) {
    if (!screen.last) return;
    kept_svg = pc::svg_image(screen.drawn, screen.caption);
    kept_description = screen.caption.description;
}

TEST(SvgFile, KeptForAPageItIsEachRunsFileByteForByte) {
    struct Given {
        const char *input, *bits; // typed, or given beforehand when not null
        const char *shown;        // the sequence drawn
    };
    const Given runs[] = {{example_input, nullptr, "10110001"}, {"", "0110", "0110"}};
    pc::set_keeper(keep_last);
    for (const Given &run : runs) {
        std::string path = temp_dir() + "/figura.svg";
        std::vector<std::string> args{"--display=none", "--save=" + path};
        if (run.bits) args.push_back(std::string("--bits=") + run.bits);
        RunResult r = run_linecodes(args, run.input);
        ASSERT_EQ(r.status, 0) << r.err;

        kept_svg.clear();
        {
            FakePlatform fake(run.input);
            ASSERT_EQ(program({.bits = run.bits ? run.bits : ""}), 0);
        }
        EXPECT_EQ(kept_svg, read_file(path)) << run.shown;
        EXPECT_EQ(kept_description, shown::title + ": " + run.shown);
    }
    pc::set_keeper(nullptr);
}

Primitive line_at(int x, int y, pc::Rect clip) {
    Primitive p{};
    p.kind = Kind::Line;
    p.x1 = p.x2 = x;
    p.y1 = y;
    p.y2 = y + 5;
    p.thickness = 1;
    p.clip = clip;
    return p;
}

Primitive band(const std::string &name) {
    Primitive p{};
    p.kind = Kind::Band;
    p.text = name;
    return p;
}

Primitive text_at(const std::string &text, pc::Rect clip) {
    Primitive p{};
    p.kind = Kind::Text;
    p.x1 = 50;
    p.y1 = 50;
    p.text = text;
    p.size = 4;
    p.clip = clip;
    return p;
}

TEST(SvgFile, BandNamesBecomeUniqueXmlNamesAndAnyTextIsSafe) {
    const pc::Rect screen{0, 0, 639, 479};
    std::vector<Primitive> drawn = {band("SECV."),
                                    text_at("<&>\"' \xe9\x01 ]]> --", screen),
                                    band("a<b&\"c"),
                                    band("SECV."),
                                    band("9 x"),
                                    band(""),
                                    band("clip1"),
                                    band("M\xe9"),
                                    line_at(10, 10, screen)};
    std::string path = written(drawn);
    RunResult lint = run({"xmllint", "--noout", path}, "");
    EXPECT_EQ(lint.status, 0) << lint.err << read_file(path);
    std::vector<std::string> ids;
    for (const Element &g : named(elements_of(read_file(path)), "g"))
        ids.push_back(g.attrs.at("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"SECV.", "a_b__c", "SECV.-2", "_9_x", "band",
                                             "clip1-2", "M_"}));
}

TEST(SvgFile, ClipAreasAreDefinedOnceAndAGroupSharesOnlyAClipAllItsParts) {
    const pc::Rect small{100, 100, 200, 150}, screen{0, 0, 639, 479};
    const pc::Rect beyond{-50, -50, 1000, 1000}; // the screen's edges bound it
    std::vector<Primitive> drawn = {
        line_at(10, 10, small),
        band("A"),
        line_at(20, 10, screen),
        text_at("A", beyond),
        band("B"),
        line_at(30, 10, small),
        line_at(40, 10, screen),
        line_at(50, 10, pc::Rect{300, 10, 299, 20}), // an empty area: nothing shows
        line_at(60, 10, pc::Rect{700, 0, 800, 10}),  // off the screen: nothing shows
    };
    std::vector<Element> elements = elements_of(read_file(written(drawn)));
    std::map<std::string, std::string> clip_area; // url -> x,y,width,height
    const Element *clip = nullptr;
    for (const Element &e : elements) {
        if (e.name == "clipPath") clip = &e;
        if (e.name == "rect" && clip)
            clip_area["url(#" + clip->attrs.at("id") + ")"] =
                e.attrs.at("x") + "," + e.attrs.at("y") + "," + e.attrs.at("width") + "," +
                e.attrs.at("height");
        if (e.name == "rect") clip = nullptr;
    }
    EXPECT_EQ(named(elements, "clipPath").size(), 2u);
    ASSERT_EQ(clip_area.size(), 2u);
    auto area_of = [&](const Element &e) {
        auto at = e.attrs.find("clip-path");
        return at == e.attrs.end() ? std::string("none") : clip_area[at->second];
    };
    std::vector<std::string> parts; // each part: its group's clip, then its own
    for (const Element &e : elements) {
        if (e.name == "g") parts.push_back(e.attrs.at("id") + " " + area_of(e));
        if (e.name == "line" || e.name == "path") parts.push_back(e.name + " " + area_of(e));
    }
    EXPECT_EQ(parts, (std::vector<std::string>{"line 100,100,101,51", "A 0,0,640,480", "line none",
                                               "path none", "B none", "line 100,100,101,51",
                                               "line 0,0,640,480"}));
}

} // namespace
