// The screen in a web page: the canvas #screen, shown in place of the console.
// Supports:
//  - the 640x480 pixels exactly, in the screen's 16 colours, as the canvas's own pixels;
//  - shown at the largest whole scale that fits the window, in the device's pixels, and sharp;
//    fitted again when the window changes size;
//  - the key pressed on the page while the screen is shown; keys held down repeating, lone
//    modifiers, function keys and shortcuts with Ctrl, Alt or Meta stay the browser's.
// Lacks:
//  - keys typed ahead of the screen: a line typed on the console after the last number does
//    not end the wait, only a key pressed once the screen is shown;
//  - showing the drawing as it goes: the picture appears whole when the program waits.
#include <emscripten.h>

#include "display/display.h"

namespace pc {

namespace {

// The scripts in the page are JavaScript, kept as written: clang-format takes === apart.
// clang-format off

EM_JS(void, screen_show, (const uint8_t *pixels, const uint8_t *palette), {
    var canvas = document.getElementById("screen");
    var image = new ImageData(640, 480);
    /* A pixel as one 32-bit word: red in its lowest byte, as ImageData lies in memory on
       every little-endian machine, that is, on every machine a browser runs on. */
    var words = new Uint32Array(image.data.buffer), colours = new Uint32Array(16);
    for (var i = 0; i < 16; i++)
        colours[i] = (255 << 24 | HEAPU8[palette + 3 * i + 2] << 16 |
                      HEAPU8[palette + 3 * i + 1] << 8 | HEAPU8[palette + 3 * i]) >>> 0;
    for (var p = 0; p < 640 * 480; p++) words[p] = colours[HEAPU8[pixels + p] & 15];
    canvas.getContext("2d").putImageData(image, 0, 0);
    document.body.classList.add("screen-shown");
    /* The largest whole number of device pixels a screen pixel can take in the window, below
       the bar of buttons. */
    function fit() {
        var ratio = window.devicePixelRatio || 1, bar = document.getElementById("bar");
        var room = window.innerHeight - (bar ? bar.offsetHeight : 0);
        var scale = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / 640,
                                                     room * ratio / 480)));
        canvas.style.width = 640 * scale / ratio + "px";
        canvas.style.height = 480 * scale / ratio + "px";
    }
    if (!Module.fit_screen) {
        Module.fit_screen = fit;
        window.addEventListener("resize", fit);
    }
    fit();
});

EM_ASYNC_JS(int, screen_key, (), {
    var not_keys = ["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock",
                    "ScrollLock", "Fn", "FnLock", "Hyper", "Super", "Symbol", "SymbolLock",
                    "Dead", "Unidentified", "Process"];
    return await new Promise(function (done) {
        function key(e) {
            var function_key = e.key.length > 1 && e.key[0] === "F" && !isNaN(e.key.slice(1));
            if (e.repeat || e.ctrlKey || e.altKey || e.metaKey || function_key ||
                not_keys.indexOf(e.key) >= 0)
                return;
            e.preventDefault();
            e.stopImmediatePropagation();
            window.removeEventListener("keydown", key, true);
            done(e.key.length === 1 ? e.key.charCodeAt(0) & 127 : e.key === "Enter" ? 13 :
                 e.key === "Escape" ? 27 : 0);
        }
        /* Before every other listener of the page, so that no button takes the key. */
        window.addEventListener("keydown", key, true);
    });
});

EM_JS(void, screen_hide, (), {
    document.body.classList.remove("screen-shown");
});
// clang-format on

bool try_open_web() {
    return true;
}
void open_web() {}

void show_web(const Framebuffer &fb) {
    screen_show(&fb.pixels[0][0], &palette[0][0]);
}

int wait_web() {
    return screen_key();
}

void close_web() {
    screen_hide();
}

} // namespace

extern const Display display_web;
const Display display_web{
    .name = "web",
    .about = "ecranul in pagina web",
    .try_open = try_open_web,
    .open = open_web,
    .show = show_web,
    .wait_key = wait_web,
    .close = close_web,
};

} // namespace pc
