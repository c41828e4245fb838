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
std::vector<Primitive> primitives;
std::vector<Segment> strokes; // kept between texts so that drawing one allocates nothing

// The calls are recorded at once and put on the pixels only when the pixels are looked at
// (screen()): a run that shows its screen nowhere and saves no PNG never touches their 300 kB,
// each page of which costs, touched first, about as much as drawing a band. Drawn in the order
// they were made, each with its own pen and clip, they make the same pixels as if each had
// drawn at once.
Framebuffer fb;
bool fb_cleared = false; // fb is cleared since the screen opened or was cleared
size_t calls_on_fb = 0;  // the first calls of primitives that are drawn on fb

// A screen of bands records about 400 calls: room for them made once, not grown by doubling,
// which would touch twice the memory (each page touched first costs as much as many calls).
constexpr size_t usual_calls = 512;

// With clipping off the screen's own edges still bound the drawing.
Rect clip_area() {
    if (state.clip) return state.viewport;
    return Rect{0, 0, screen_width - 1, screen_height - 1};
}

// A screen with nothing drawn on it.
void forget_calls() {
    primitives.clear();
    fb_cleared = false;
    calls_on_fb = 0;
}

void draw_call(const Primitive &p) {
    if (p.kind == Primitive::Kind::Line)
        draw_line(fb, p.x1, p.y1, p.x2, p.y2, Pen{p.style, p.thickness, p.colour}, p.clip);
    if (p.kind == Primitive::Kind::Text) {
        strokes.clear();
        text_segments(p.text.c_str(), p.x1, p.y1, p.size, p.hjust, p.vjust, strokes);
        draw_strokes(fb, strokes, p.colour, p.clip);
    }
}

} // namespace

void initgraph(short *driver, short *mode, const char *) {
    // Only the one 16-colour mode of the screen exists; whatever was asked for, that is what opens.
    *driver = 9;
    *mode = 2;
    state = State{};
    forget_calls();
    primitives.reserve(usual_calls);
    state.open = true;
    display().open();
}

void cleardevice() {
    bool open = state.open;
    state = State{};
    state.open = open;
    forget_calls();
}

void setcolor(short colour) {
    // Only the low four bits count: 17 gives colour 1.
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
    // The record is made where it is kept, every field once (a text's are empty): built in
    // place from its fields where the compiler can (no zeroed temporary to move from), else
    // moved from one. Its pixels wait for the first look at the screen.
    const Rect &v = state.viewport;
#if defined(__cpp_aggregate_paren_init)
    primitives.emplace_back(Primitive::Kind::Line, v.left + x1, v.top + y1, v.left + x2, v.top + y2,
                            state.pen.style, state.pen.thickness, state.pen.colour, clip_area(),
                            std::string(), std::string(), 0, 0, 0);
#else
    primitives.emplace_back(Primitive{Primitive::Kind::Line, v.left + x1, v.top + y1, v.left + x2,
                                      v.top + y2, state.pen.style, state.pen.thickness,
                                      state.pen.colour, clip_area(), "", "", 0, 0, 0});
#endif
}

void band(const char *name) {
    Primitive p{};
    p.kind = Primitive::Kind::Band;
    p.text = name;
    primitives.push_back(std::move(p));
}

void replay(const std::vector<Primitive> &before) {
    primitives.insert(primitives.end(), before.begin(), before.end());
}

void restorecrtmode() {
    // A repeated call does nothing, so the display is closed once per opening; the picture and its
    // list stay readable.
    if (!state.open) return;
    state.open = false;
    display().close();
}

bool graphics_open() {
    return state.open;
}
const Framebuffer &screen() {
    if (!fb_cleared) clear(fb, background);
    fb_cleared = true;
    for (; calls_on_fb < primitives.size(); ++calls_on_fb) draw_call(primitives[calls_on_fb]);
    return fb;
}
const std::vector<Primitive> &drawn() {
    return primitives;
}

} // namespace pc
