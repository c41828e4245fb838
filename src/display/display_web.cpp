// The screen in a web page: the canvas #screen, shown in place of the console.
// Supports:
//  - the screen's pixels exactly, in the screen's 16 colours, as the canvas's own pixels;
//  - shown at the largest whole scale that fits the window, in the device's pixels, and sharp,
//    where the window has room for the screen's own size; in a smaller one (a phone) as large
//    as it fits; fitted again when the window changes size;
//  - where that size is no whole number of device pixels a screen pixel, the screen drawn again
//    at it from what was drawn on it, on the canvas #sharp laid over #screen, so that every line
//    of a kind is equally wide instead of 1 and 2 device pixels by turns;
//  - the key pressed on the page while the screen is shown, as what it says: a printable ASCII
//    character, Enter, Esc, Backspace, the arrows, Home, End or Delete, any other as nothing;
//    keys held down repeating, lone modifiers, function keys and shortcuts with Ctrl, Alt or
//    Meta stay the browser's, Enter and Space on a focused button the button's, and Tab goes
//    from button to button; while clicks are wanted, a click or a tap on the canvas, in screen
//    pixels, else a click or a tap there as a key;
//    those that come while the program is busy (a beep) kept for its next wait;
//  - the button #explore, while the screen waits for its key, to explore it instead, and #step
//    to step through it;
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

// The scripts in the page are JavaScript, kept as written: clang-format takes === apart.
// clang-format off

// The screen's pixels as the canvas takes them, straight from the program's memory; shown in
// the room the page leaves it, under the bar of buttons and above the keys of exploring: at
// the largest whole number of device pixels a screen pixel can take, and sharp, where that is
// at least the screen's own size in CSS pixels; else as large as the room allows (a phone),
// though never below half that size where the page is wider (a short window scrolls). Fitted
// after the new pixels are in, so that #sharp is drawn from the screen now shown.
EM_JS(void, screen_show, (const uint32_t *rgba, int width, int height), {
    var canvas = document.getElementById("screen"), bar = document.getElementById("bar");
    var keys = document.getElementById("explore-keys"), sharp = document.getElementById("sharp");
    var step_keys = document.getElementById("step-keys");
    var lesson = document.getElementById("lesson");
    function fit() {
        var ratio = window.devicePixelRatio || 1;
        var room_width = document.documentElement.clientWidth;
        var room_height = window.innerHeight - bar.getBoundingClientRect().bottom - window.scrollY -
                          keys.offsetHeight;
        /* Stepping keeps its keys and the bit's words in the room under the screen. */
        room_height -= step_keys.offsetHeight + lesson.offsetHeight;
        /* The exercises keep their keys there too. */
        room_height -= document.getElementById("quiz-keys").offsetHeight;
        var by_width = room_width / width, by_height = room_height / height;
        var whole = Math.floor(Math.min(by_width, by_height) * ratio) / ratio;
        var scale = whole >= 1 ? whole
                               : Math.max(Math.min(by_width, by_height), Math.min(by_width, 0.5));
        var device_width = Math.floor(width * scale * ratio);
        var device_height = Math.floor(height * scale * ratio);
        canvas.style.width = sharp.style.width = device_width / ratio + "px";
        canvas.style.height = sharp.style.height = device_height / ratio + "px";
        /* At a whole number of device pixels a screen pixel the canvas's own pixels are sharp;
           at any other size the screen is drawn again at the size it is shown, in device
           pixels. */
        var whole_multiple = device_width % width === 0 &&
                             device_width / width * height === device_height;
        var wanted = !whole_multiple && document.body.classList.contains("screen-shown");
        Module.sharp_size = wanted ? [device_width, device_height] : null;
        if (!wanted) sharp.hidden = true;
        /* Drawn in the frame after, once for a storm of resizes: the screen shows at once, as
           its pixels, and is sharp a frame later. */
        if (!wanted || Module.sharp_due) return;
        Module.sharp_due = true;
        requestAnimationFrame(draw_sharp);
    }
    function draw_sharp() {
        Module.sharp_due = false;
        var size = Module.sharp_size;
        if (!size) return;
        if (sharp.width !== size[0]) sharp.width = size[0];
        if (sharp.height !== size[1]) sharp.height = size[1];
        var drawn = _linecodes_sharp(size[0], size[1]);
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, drawn, size[0] * size[1] * 4);
        sharp.getContext("2d").putImageData(new ImageData(pixels, size[0], size[1]), 0, 0);
        sharp.hidden = false;
    }
    document.body.classList.add("screen-shown");
    if (!Module.fit_screen) {
        Module.fit_screen = fit;
        window.addEventListener("resize", fit);
    }
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    fit();
});

// The keys and clicks while the screen is shown, taken from when it is first shown, each as the
// kind of keys.h's Key, its byte and its point: a byte, the arrows, Home, End or Delete; with
// clicks wanted, a click on the canvas at the screen pixel under it; #explore, when not
// exploring already. What comes while the program is busy (a beep) waits for it, as a terminal
// keeps the keys typed.
EM_JS(void, screen_keys_set_up, (int width, int height), {
    var CHAR = 1, LEFT = 2, RIGHT = 3, VIEW = 4, CLICK = 5, UP = 6, DOWN = 7, HOME = 8, END = 9,
        DELETE = 10;
    var not_keys = ["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock",
                    "ScrollLock", "Fn", "FnLock", "Hyper", "Super", "Symbol", "SymbolLock",
                    "Dead", "Unidentified", "Process"];
    var named = {Enter: [CHAR, 13], Escape: [CHAR, 27], Backspace: [CHAR, 8], ArrowLeft: [LEFT, 0],
                 ArrowRight: [RIGHT, 0], ArrowUp: [UP, 0], ArrowDown: [DOWN, 0], Home: [HOME, 0],
                 End: [END, 0], Delete: [DELETE, 0]};
    var canvas = document.getElementById("screen"), explore = document.getElementById("explore");
    var step = document.getElementById("step");
    var k = Module.screen_keys = {queue: [], waiter: null, clicks: false};
    function shown() { return document.body.classList.contains("screen-shown"); }
    function stepping() { return document.body.classList.contains("stepping"); }
    function give(key) {
        if (!k.waiter) return k.queue.push(key);
        var waiter = k.waiter;
        k.waiter = null;
        waiter(key);
    }
    /* Before every other listener of the page, so that neither a button nor the console
       takes the key. */
    window.addEventListener("keydown", function (e) {
        var function_key = e.key.length > 1 && e.key[0] === "F" && !isNaN(e.key.slice(1));
        if (!shown() || e.repeat || e.ctrlKey || e.altKey || e.metaKey || function_key ||
            not_keys.indexOf(e.key) >= 0 || Module.controls.takes(e))
            return;
        e.preventDefault();
        e.stopImmediatePropagation();
        /* Tab goes to the next button and is no key of the program's. */
        if (e.key === "Tab") return Module.controls.tab(e.shiftKey);
        /* A key is what it says or nothing: one printable ASCII character, or a key the
           program knows by its name; any other (a letter of another alphabet, a
           non-breaking space, a key of no use here) is the byte 0, which no key of exploring
           is and which ends a wait for any key. */
        var ascii = e.key.length === 1 && e.key >= " " && e.key <= "~";
        var key = ascii ? [CHAR, e.key.charCodeAt(0)]
                        : Object.prototype.hasOwnProperty.call(named, e.key) ? named[e.key]
                                                                            : [CHAR, 0];
        give([key[0], key[1], 0, 0]);
    }, true);
    /* The canvas is scaled: the screen pixel under the click, from where it is laid out. A
       pointer's press, so that a mouse and a finger each give one; where clicks are not
       wanted, a press is a key that says nothing, which ends a wait for any key. */
    canvas.addEventListener("pointerdown", function (e) {
        if (!shown() || e.button !== 0) return;
        if (!k.clicks) {
            e.preventDefault();
            return give([CHAR, 0, 0, 0]);
        }
        var box = canvas.getBoundingClientRect();
        var x = Math.floor((e.clientX - box.left) * width / box.width);
        var y = Math.floor((e.clientY - box.top) * height / box.height);
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        e.preventDefault();
        give([CLICK, 0, x, y]);
    });
    explore.addEventListener("click", function () {
        if (shown() && !k.clicks) give([VIEW, 0, 3, 0]);
    });
    step.addEventListener("click", function () {
        if (shown() && !k.clicks && !stepping()) give([VIEW, 0, 2, 0]);
    });
});

// The next key into key[0] to key[3]: its kind, byte, x and y; with ms at 0 or above, the kind
// of no key (Timeout) once ms milliseconds pass without one.
EM_ASYNC_JS(void, screen_key, (bool clicks, int ms, int *key), {
    var TIMEOUT = 12;
    var k = Module.screen_keys;
    k.clicks = clicks;
    document.getElementById("explore").disabled = clicks;
    /* Neither view is asked for from the other. */
    var stepping = document.body.classList.contains("stepping");
    document.getElementById("step").disabled = clicks || stepping;
    if (stepping) document.getElementById("explore").disabled = true;
    /* Exploring shows its keys under the screen, which then takes less room. */
    if (document.body.classList.contains("exploring") !== clicks) {
        document.body.classList.toggle("exploring", clicks);
        Module.fit_screen();
    }
    var next = k.queue.length ? k.queue.shift() : await new Promise(function (done) {
        var timer = ms < 0 ? null : setTimeout(function () {
            k.waiter = null;
            done([TIMEOUT, 0, 0, 0]);
        }, ms);
        k.waiter = function (given) {
            clearTimeout(timer);
            done(given);
        };
    });
    HEAP32.set(next, key >> 2);
});

// Keys that came after the last one the program took go nowhere.
EM_JS(void, screen_hide, (), {
    document.body.classList.remove("screen-shown", "exploring");
    Module.screen_keys.queue = [];
    Module.screen_keys.clicks = false;
});
// clang-format on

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
