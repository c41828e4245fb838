#include "graphics/graphics.h"

#include "display/display.h"
#include "picture/font.h"

namespace pc {

namespace {

constexpr uint8_t drawing_colour = 15;
constexpr uint8_t background = 0;

struct State {
    bool open = false;
    Rect viewport{0, 0, screen_width - 1, screen_height - 1};
    bool clip = true;
    Pen pen{LineStyle::Solid, 1, drawing_colour}; // for lines
    int text_size = 1;
    int hjust = 0, vjust = 2; // left, top
};

State state;
Framebuffer fb;
std::vector<Primitive> primitives;
std::vector<Segment> strokes; // kept between texts so that drawing one allocates nothing

Rect clip_area() {
    if (state.clip) return state.viewport;
    return Rect{0, 0, screen_width - 1, screen_height - 1};
}

} // namespace

void initgraph(short *driver, short *mode, const char *) {
    // Only the one 16-colour mode of the screen exists; whatever was asked for, that is what opens.
    *driver = 9;
    *mode = 2;
    state = State{};
    clear(fb, background);
    primitives.clear();
    state.open = true;
    display().open();
}

void cleardevice() {
    bool open = state.open;
    state = State{};
    state.open = open;
    clear(fb, background);
    primitives.clear();
}

void setcolor(short colour) {
    state.pen.colour = static_cast<uint8_t>(colour & 15);
}

short getcolor() {
    return state.pen.colour;
}

void set_theme(Theme theme) {
    fb.theme = theme;
}

short grid_colour() {
    return grid_index(fb.theme);
}

short getmaxx() {
    return screen_width - 1;
}
short getmaxy() {
    return screen_height - 1;
}

void setviewport(short left, short top, short right, short bottom, short clip) {
    state.viewport = Rect{left, top, right, bottom};
    state.clip = clip != 0;
}

void settextstyle(short, short, short size) {
    state.text_size = size < 1 ? 1 : size;
}

void settextjustify(short horiz, short vert) {
    state.hjust = horiz;
    state.vjust = vert;
}

void outtextxy(short x, short y, const char *text) {
    Primitive p{};
    p.kind = Primitive::Kind::Text;
    p.x1 = state.viewport.left + x;
    p.y1 = state.viewport.top + y;
    p.colour = drawing_colour;
    p.clip = clip_area();
    p.text = text;
    p.size = state.text_size;
    p.hjust = state.hjust;
    p.vjust = state.vjust;
    strokes.clear();
    text_segments(text, p.x1, p.y1, p.size, p.hjust, p.vjust, strokes);
    draw_strokes(fb, strokes, drawing_colour, p.clip);
    primitives.push_back(std::move(p));
}

void outtextxy(short x, short y, const char *text, const char *narrow) {
    outtextxy(x, y, text);
    primitives.back().narrow = narrow;
}

void setlinestyle(short style, unsigned short, short thickness) {
    state.pen.style = style == 1   ? LineStyle::Dotted
                      : style == 2 ? LineStyle::Sparse
                                   : LineStyle::Solid;
    state.pen.thickness = thickness == 3 ? 3 : 1;
}

void line(short x1, short y1, short x2, short y2) {
    // The record is made where it is kept, every field once (a text's are empty), and drawn
    // from there: built in place from its fields where the compiler can (no zeroed temporary
    // to move from), else moved from one.
    const Rect &v = state.viewport;
#if defined(__cpp_aggregate_paren_init)
    const Primitive &p = primitives.emplace_back(
        Primitive::Kind::Line, v.left + x1, v.top + y1, v.left + x2, v.top + y2, state.pen.style,
        state.pen.thickness, state.pen.colour, clip_area(), std::string(), std::string(), 0, 0, 0);
#else
    const Primitive &p = primitives.emplace_back(Primitive{
        Primitive::Kind::Line, v.left + x1, v.top + y1, v.left + x2, v.top + y2, state.pen.style,
        state.pen.thickness, state.pen.colour, clip_area(), "", "", 0, 0, 0});
#endif
    draw_line(fb, p.x1, p.y1, p.x2, p.y2, state.pen, p.clip);
}

void band(const char *name) {
    Primitive p{};
    p.kind = Primitive::Kind::Band;
    p.text = name;
    primitives.push_back(std::move(p));
}

void replay(const std::vector<Primitive> &before) {
    for (const Primitive &p : before) {
        if (p.kind == Primitive::Kind::Line)
            draw_line(fb, p.x1, p.y1, p.x2, p.y2, Pen{p.style, p.thickness, p.colour}, p.clip);
        if (p.kind == Primitive::Kind::Text) {
            strokes.clear();
            text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes);
            draw_strokes(fb, strokes, p.colour, p.clip);
        }
        primitives.push_back(p);
    }
}

void restorecrtmode() {
    if (!state.open) return;
    state.open = false;
    display().close();
}

bool graphics_open() {
    return state.open;
}
const Framebuffer &screen() {
    return fb;
}
const std::vector<Primitive> &drawn() {
    return primitives;
}

} // namespace pc
