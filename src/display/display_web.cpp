// The screen in a web page: the canvas #screen, shown in place of the console.
// Supports:
//  - the screen's pixels exactly, in the screen's 16 colours, as the canvas's own pixels;
//  - shown at the largest whole scale that fits the window, in the device's pixels, and sharp,
//    where the window has room for the screen's own size and that scale fills nine tenths of
//    it; else as large as it fits; the same size whatever the view; fitted again when the
//    window changes size;
//  - where that size is no whole number of device pixels a screen pixel, the screen drawn again
//    at it from what was drawn on it, on the canvas #sharp laid over #screen, so that every line
//    of a kind is equally wide instead of 1 and 2 device pixels by turns;
//  - the key pressed on the page while the screen is shown, as what it says: a printable ASCII
//    character, Enter, Esc, Backspace, the arrows, Home, End or Delete, any other as nothing;
//    keys held down repeating, lone modifiers, function keys and shortcuts with Ctrl, Alt or
//    Meta stay the browser's, Enter and Space on a focused button the button's, and Tab goes
//    from button to button; while clicks are wanted, a click or a tap on the canvas, in screen
//    pixels, else a click or a tap there as a key;
//    those that come while the program is busy (drawing) kept for its next wait;
//  - a page button marked data-view="N" as the key that asks for the view of row N;
//  - what stands with the screen (#side) beside it where the window leaves room, else under it;
//  - a wait with a time limit, which ends with no key once it passes.
// Lacks:
//  - keys typed ahead of the screen: a line typed on the console after the last number does
//    not end the wait, only a key pressed once the screen is shown;
//  - showing the drawing as it goes: the picture appears whole when the program waits.
#include <emscripten.h>

#include "console/keys.h"
#include "display/display.h"
#include "picture/scaled.h"
#include "picture/theme.h"

namespace pc {

namespace {

// The script's side is web/screen.js and web/screen_keys.js, put into the page before the
// program's own script.
EM_JS(void, screen_show, (const uint32_t *rgba, int width, int height),
      { web_screen.show(rgba, width, height); });
EM_JS(void, screen_keys_set_up, (int width, int height),
      { web_screen_keys.set_up(width, height); });
// The next key into key[0] to key[3]: its kind, byte, x and y; written through the memory's
// view as it is after the wait, which may have grown it (the sharp screen drawn meanwhile).
EM_ASYNC_JS(void, screen_key, (bool clicks, int ms, int *key), {
    var given = await web_screen_keys.next(clicks, ms);
    HEAP32.set(given, key >> 2);
});
EM_JS(void, screen_hide, (), { web_screen_keys.hide(); });

bool try_open_web() {
    return true;
}
void open_web() {
    static bool set_up = false;
    if (!set_up) screen_keys_set_up(screen_width, screen_height);
    set_up = true;
}

// A pixel as the canvas has it: red, green, blue and alpha, a byte each, in one little-endian
// word, as WebAssembly's memory always is.
uint32_t rgba[screen_height][screen_width];

// The screen shown, kept for drawing it again whenever the page changes size.
std::vector<Primitive> shown_drawn;
Theme shown_theme = Theme::dark;
ScaledImage sharp;
std::vector<uint32_t> sharp_rgba;

// The theme's 16 colours as the canvas takes them.
void canvas_colours(Theme theme, uint32_t (&colours)[16]) {
    const Palette &palette = palette_of(theme);
    for (int i = 0; i < 16; ++i)
        colours[i] = 0xFF000000u | palette[i][2] << 16 | palette[i][1] << 8 | palette[i][0];
}

void show_web(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    shown_drawn = drawn;
    shown_theme = fb.theme;
    uint32_t colours[16];
    canvas_colours(fb.theme, colours);
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) rgba[y][x] = colours[fb.pixels[y][x] & 15];
    screen_show(&rgba[0][0], screen_width, screen_height);
}

Key wait_web(bool clicks, int ms) {
    using K = Key::Kind;
    static_assert(int(K::Char) == 1 && int(K::Left) == 2 && int(K::Right) == 3 &&
                  int(K::View) == 4 && int(K::Click) == 5 && int(K::Up) == 6 && int(K::Down) == 7 &&
                  int(K::Home) == 8 && int(K::End) == 9 && int(K::Delete) == 10 &&
                  int(K::Timeout) == 12); // as the page's script has them
    int key[4];
    screen_key(clicks, ms, key);
    return {static_cast<K>(key[0]), static_cast<char>(key[1]), key[2], key[3]};
}

void close_web() {
    screen_hide();
}

} // namespace

// The screen shown, drawn again at width x height device pixels for #sharp, as the canvas takes
// its pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const uint32_t *linecodes_sharp(int width, int height) {
    draw_scaled(shown_drawn, scale_to_fit(width, height), width, height, sharp);
    uint32_t colours[16];
    canvas_colours(shown_theme, colours);
    sharp_rgba.resize(sharp.pixels.size());
    for (size_t i = 0; i < sharp.pixels.size(); ++i) sharp_rgba[i] = colours[sharp.pixels[i] & 15];
    return sharp_rgba.data();
}

extern const Display display_web;
const Display display_web{
    .name = "web",
    .about = Text::about_web,
    .try_open = try_open_web,
    .open = open_web,
    .show = show_web,
    .wait_key = wait_web,
    .close = close_web,
};

} // namespace pc
