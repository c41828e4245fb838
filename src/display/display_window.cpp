// The screen in a window on the desktop, through SDL2.
// Supports:
//  - x11 and wayland, tried only when DISPLAY or WAYLAND_DISPLAY names a desktop;
//  - the size: the largest integer scale that fits the usable desktop, less the window's
//    borders where the window manager tells them, when that fills at least 80% of the
//    largest 4:3 picture the space holds; else that largest 4:3 picture, scaled by a
//    fraction; never under 1x;
//  - resized or maximised, the picture follows the window by the same rule, centred on black;
//    drawn again on expose and resize;
//  - integer scales pixel for pixel; fractional ones drawn again from what was drawn, sharp,
//    every line of a kind one whole number of pixels wide wherever it lies;
//  - drawn straight on the window's own surface, with no renderer: no GL stack is loaded and
//    the screen is not copied again on its way to the window;
//  - the key from the window (the character it types, whatever the layout and on the keypad
//    too, else the key: the arrows, Up, Down, Home, End, Delete, Esc, Enter, Backspace, and the
//    keypad's as the same keys where Num Lock makes them no digits; where the program asks for
//    them, a click on the picture as the screen pixel under it, placed at the window's size when
//    it was made), or from the terminal that started the program (raw, no echo), or from a pipe,
//    whichever comes first; closing the window ends the wait as a key does. The end of standard
//    input does not: the keys come from the window then, and standard input is no longer looked
//    at (a desktop's launcher or nohup starts the program with none).
// Lacks:
//  - any other video driver: SDL's invisible offscreen window is never opened;
//  - high-DPI scaling: the scale counts desktop pixels;
//  - borders not yet known when the window has just opened: it is then as big as the usable
//    desktop without them, and the picture follows whatever size the window manager gives it;
//  - a window smaller than the screen, should a window manager force one: it shows the middle of
//    the screen at 1x, cut at the edges;
//  - showing the drawing as it goes: the picture appears whole when the program waits.
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "console/console.h"
#include "console/keys.h"
#include "console/terminal.h"
#include "display/desktop.h"
#include "display/display.h"
#include "libs/load_sdl.h"
#include "picture/scaled.h"
#include "texts/texts.h"

namespace pc {

namespace {

SDL_Window *window = nullptr;
const Framebuffer *shown = nullptr; // the finished screen, which stays as it is while shown
const std::vector<Primitive> *shown_drawn = nullptr; // what was drawn on it, as long
ScaledImage scaled; // the screen drawn again at the window's size, when that is no whole scale
bool scaled_stale = true; // a new screen came since it was drawn
bool video = false;       // SDL's video is started
bool raw_keys = false;

struct Size {
    int width, height;
};

// A click as it came, with the window's size at that moment.
struct Made {
    Uint32 timestamp;
    Uint8 button;
    Sint32 x, y;
    Size size;
};

// The window's size as its events come, in their order, and the clicks made at each. SDL has
// the window at its newest size as soon as it has read the desktop's events, before the clicks
// read with them are handled, and keeps only the last of the size changes in its queue: a
// click made before a resize, or between two, would be placed at the last size. So the
// events are watched as SDL queues them, and each click is placed at the size it was made at.
Size size_now{screen_width, screen_height};
std::deque<Made> clicks_made;
constexpr size_t most_clicks_made = 256; // a bound, whatever comes: far more than a wait leaves

// SDL calls this as it queues each event, on the thread that queues it. The window's events
// and the mouse's are all queued on the program's thread, in SDL_PollEvent and
// SDL_PumpEvents; any other event is passed over.
int SDLCALL watch_event(void *, SDL_Event *event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        size_now = {event->window.data1, event->window.data2};
    } else if (event->type == SDL_MOUSEBUTTONDOWN) {
        if (clicks_made.size() == most_clicks_made) clicks_made.pop_front();
        const SDL_MouseButtonEvent &b = event->button;
        clicks_made.push_back({b.timestamp, b.button, b.x, b.y, size_now});
    }
    return 1;
}

// The size the window had when this click was made; the size now if it was not seen made.
Size size_when_made(const SDL_MouseButtonEvent &b) {
    while (!clicks_made.empty()) {
        Made made = clicks_made.front();
        clicks_made.pop_front();
        if (made.timestamp == b.timestamp && made.button == b.button && made.x == b.x &&
            made.y == b.y)
            return made.size;
    }
    return size_now;
}

bool named(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value;
}

// Only the drivers whose desktop the environment names: with none SDL is not started at all,
// and wayland, which complains on standard error without its runtime directory, needs that too.
std::string wanted_drivers() {
    std::string drivers;
    if (named("DISPLAY")) drivers = "x11";
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (named("WAYLAND_DISPLAY") && (wayland[0] == '/' || named("XDG_RUNTIME_DIR")))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Of those, the ones whose desktop answers, all asked within two seconds: SDL would wait for
// ever on one that took the connection and never replied. silent tells that one did not answer.
std::string answering_drivers(bool &silent) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(2000);
    auto left = [&] {
        return static_cast<int>(std::max<long long>(
            0, duration_cast<milliseconds>(deadline - steady_clock::now()).count()));
    };
    std::string wanted = wanted_drivers(), drivers;
    silent = false;
    auto ask = [&](const char *driver, Answer answer) {
        silent = silent || answer == Answer::Silent;
        if (answer != Answer::Yes && answer != Answer::Unknown) return;
        drivers += drivers.empty() ? driver : std::string(",") + driver;
    };
    if (wanted.find("x11") != std::string::npos)
        ask("x11", x11_answers(std::getenv("DISPLAY"), left()));
    if (wanted.find("wayland") != std::string::npos)
        ask("wayland", wayland_answers(std::getenv("WAYLAND_DISPLAY"), left()));
    return drivers;
}

// Where the screen is shown in an area of the desktop or of the window.
struct Place {
    int left, top, width, height;
};

// The screen's place, centred, in an area of width x height. A whole scale keeps every line
// one width, so it is taken while it fills at least 80% of the largest 4:3 picture the area
// holds (of the area's height, unless the area is narrower than 4:3); else that largest
// picture, at a fractional scale. Never under 1x: a smaller scale would drop lines.
Place place_in(int width, int height) {
    int whole = std::max(1, std::min(width / screen_width, height / screen_height));
    int w = screen_width * whole, h = screen_height * whole;
    bool wide = width * 3 >= height * 4; // the height bounds the largest 4:3 picture
    int largest_w = wide ? (height * 8 + 3) / 6 : width;     // 4/3 of the height, rounded
    int largest_h = wide ? height : (width * 6 + 4) / 8;     // 3/4 of the width, rounded
    if (h * 5 < largest_h * 4) w = largest_w, h = largest_h; // bigger than 1x, then
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// Fills every run of one colour along a row of colour indices, the background excepted (the
// window is filled with it already), as the rectangle rect_of(first, end) of the run's pixels
// first to end - 1, in the theme's colours.
template <class RectOf>
void fill_runs(SDL_Surface *surface, const Palette &palette, const uint8_t *colours, int count,
               RectOf rect_of) {
    int x = 0;
    while (x < count) {
        uint8_t c = colours[x] & 15;
        int end = x + 1;
        while (end < count && (colours[end] & 15) == c) ++end;
        if (c != 0) {
            SDL_Rect run = rect_of(x, end);
            const uint8_t *rgb = palette[c];
            SDL_FillRect(surface, &run, SDL_MapRGB(surface->format, rgb[0], rgb[1], rgb[2]));
        }
        x = end;
    }
}

// The screen at a whole scale, its pixels copied, each a square of the scale's side. The
// screen's column x starts at the window's column ceil(x * width / screen_width).
void copy_screen(SDL_Surface *surface, const Palette &palette, const Place &p) {
    int column[screen_width + 1], row[screen_height + 1];
    for (int x = 0; x <= screen_width; ++x)
        column[x] = p.left + (x * p.width + screen_width - 1) / screen_width;
    for (int y = 0; y <= screen_height; ++y)
        row[y] = p.top + (y * p.height + screen_height - 1) / screen_height;
    for (int y = 0; y < screen_height; ++y)
        fill_runs(surface, palette, shown->pixels[y], screen_width, [&](int x, int end) {
            return SDL_Rect{column[x], row[y], column[end] - column[x], row[y + 1] - row[y]};
        });
}

// The screen at a fractional scale, drawn again from what was drawn on it: a copy of its
// pixels would make a line one pixel thin 1 or 2 pixels thick by turns (at 1.6x, 1024x768 on a
// 1366x768 laptop), and a linear filter would spread it over two pixels in grey. Drawn once
// for each screen and size, kept for the exposes that come between.
void draw_screen_again(SDL_Surface *surface, const Palette &palette, const Place &p) {
    if (scaled_stale || scaled.width != p.width || scaled.height != p.height)
        draw_scaled(*shown_drawn, scale_to_fit(p.width, p.height), p.width, p.height, scaled);
    scaled_stale = false;
    for (int y = 0; y < scaled.height; ++y)
        fill_runs(surface, palette, &scaled.pixels[size_t(y) * scaled.width], scaled.width,
                  [&](int x, int end) {
                      return SDL_Rect{p.left + x, p.top + y, end - x, 1};
                  });
}

// The screen on the window, centred on its background; black until there is a screen to show.
void present() {
    SDL_Surface *surface = SDL_GetWindowSurface(window); // a new one after every resize
    if (!surface) return;
    const Palette &palette = palette_of(shown ? shown->theme : Theme::dark);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, palette[0][0], palette[0][1], palette[0][2]));
    if (shown) {
        Place p = place_in(surface->w, surface->h);
        int scale = p.width / screen_width;
        if (p.width == scale * screen_width && p.height == scale * screen_height)
            copy_screen(surface, palette, p);
        else
            draw_screen_again(surface, palette, p);
    }
    SDL_UpdateWindowSurface(window);
}

void close_window() {
    if (window) {
        SDL_DelEventWatch(watch_event, nullptr);
        SDL_DestroyWindow(window);
    }
    clicks_made.clear();
    window = nullptr;
    shown = nullptr;
    shown_drawn = nullptr;
    scaled = {};
    scaled_stale = true;
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video = false;
    if (raw_keys) raw_keys_end();
    raw_keys = false;
}

bool desktop_silent = false; // the last open found a desktop that did not answer

bool open_window() {
    std::string drivers = answering_drivers(desktop_silent);
    if (drivers.empty()) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl+C and SIGTERM keep their own meaning
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // the window's surface in plain memory
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    video = true;

    // The usable desktop: without the panels, but with the room the window manager's borders
    // take, which are known only once the window is there: it opens first at the size that
    // fits without them.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = {0, 0, screen_width, screen_height};
    Place p = place_in(desktop.w, desktop.h);
    window =
        SDL_CreateWindow(text(Text::screen_title), desktop.x + std::max(0, p.left),
                         desktop.y + std::max(0, p.top), p.width, p.height, SDL_WINDOW_RESIZABLE);
    SDL_Surface *surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        close_window();
        return false;
    }
    // From here on every change of the window's size is seen, the first one below too.
    size_now = {surface->w, surface->h};
    clicks_made.clear();
    SDL_AddEventWatch(watch_event, nullptr);
    // A window manager tells the borders as it shows the window, and SDL reads them among its
    // events: the window and its borders then fit the usable desktop. Where they are not told
    // (no window manager, or one that tells them later), the window alone fits it.
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    Place inside = place_in(desktop.w - left - right, desktop.h - top - bottom);
    if (inside.width != p.width || inside.height != p.height) {
        SDL_SetWindowSize(window, inside.width, inside.height);
        SDL_SetWindowPosition(window, desktop.x + left + std::max(0, inside.left),
                              desktop.y + top + std::max(0, inside.top));
    }
    SDL_SetWindowMinimumSize(window, screen_width, screen_height);
    SDL_StartTextInput(); // the characters keys type, taken in pressed_key
    present();
    raw_keys = raw_keys_begin(); // keys typed in the terminal, while drawing too, are not echoed
    return true;
}

// For --display=auto: without a word, and only when a desktop is named and SDL is there.
bool try_open_window() {
    return !wanted_drivers().empty() && sdl_loadable() && open_window();
}

void open_asked() {
    if (open_window()) return;
    if (wanted_drivers().empty())
        std::fprintf(stderr, "%s\n", text(Text::window_no_desktop));
    else if (desktop_silent)
        std::fprintf(stderr, "%s\n", text(Text::window_desktop_silent));
    else
        std::fprintf(stderr, "%s\n", text(Text::window_failed));
}

void show_window(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    if (!window) return;
    shown = &fb;
    shown_drawn = &drawn;
    scaled_stale = true;
    present();
}

bool modifier(SDL_Keycode key) {
    switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
        return true;
    default:
        return false;
    }
}

// A key that types nothing as the program takes it: a byte (Esc, Enter, Backspace, a key with
// Ctrl), one of the keys that type nothing, or a nul for any other. The keypad's keys come here
// when they type nothing: its digits and its point without Num Lock (or with Shift), which are
// then the arrows, Home, End and Delete printed on them, and its Enter; its digits with Num Lock,
// and its + and -, come as the characters they type.
Key key_of(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT:
    case SDLK_KP_4:
        return left_key;
    case SDLK_RIGHT:
    case SDLK_KP_6:
        return right_key;
    case SDLK_UP:
    case SDLK_KP_8:
        return up_key;
    case SDLK_DOWN:
    case SDLK_KP_2:
        return down_key;
    case SDLK_HOME:
    case SDLK_KP_7:
        return home_key;
    case SDLK_END:
    case SDLK_KP_1:
        return end_key;
    case SDLK_DELETE: // the byte 0x7F as a symbol, which is a terminal's Backspace: not here
    case SDLK_KP_PERIOD:
        return delete_key;
    case SDLK_KP_ENTER:
        return char_key('\r');
    case SDLK_KP_PLUS: // should no text come with them
        return char_key('+');
    case SDLK_KP_MINUS:
        return char_key('-');
    default:
        return char_key(key < 128 ? static_cast<char>(key) : 0);
    }
}

// A character typed, as SDL's text input gives it (UTF-8): its byte, or a nul beyond ASCII.
Key typed_key(const char *text) {
    unsigned char first = static_cast<unsigned char>(text[0]);
    return char_key(first < 128 ? static_cast<char>(first) : 0);
}

// The key of a key press. The key's symbol is that of the unshifted layout (Shift+= is =, the
// keypad's + is no byte at all), so a key that types a character is taken as that character,
// whatever the layout: SDL sends it as text right after the press, in the same look at the
// window's events, and it is taken from the queue here, so that one press is one key.
Key pressed_key(const SDL_KeyboardEvent &press) {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        return typed_key(next.text.text);
    }
    return key_of(press.keysym.sym);
}

// A click at pixel (x, y) of a window of that size as the screen pixel shown there, placed as
// present() places it at that size; false off the picture.
bool click_on_screen(Size size, int x, int y, Key &click) {
    Place p = place_in(size.width, size.height);
    if (x < p.left || y < p.top || x >= p.left + p.width || y >= p.top + p.height) return false;
    click =
        click_key((x - p.left) * screen_width / p.width, (y - p.top) * screen_height / p.height);
    return true;
}

// The window's events that came so far: true with a key, or the end for a closed window.
bool window_events(bool clicks, Key &key) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            key = input_end;
            return true;
        }
        if (event.type == SDL_KEYDOWN && !modifier(event.key.keysym.sym)) {
            key = pressed_key(event.key);
            return true;
        }
        // Text with no press before it: an input method's, which keeps the presses it composes.
        if (event.type == SDL_TEXTINPUT) {
            key = typed_key(event.text.text);
            return true;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            Size made_at = size_when_made(event.button);
            if (event.button.button == SDL_BUTTON_LEFT && clicks &&
                click_on_screen(made_at, event.button.x, event.button.y, key))
                return true;
        }
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            present();
            break;
        }
    }
    return false;
}

// The key from the window, or from standard input while it lasts: there its end is no key.
Key wait_window(bool clicks, int ms) {
    if (!window) return standard_input_key(clicks, ms);
    bool input_open = true; // standard input has not been seen at its end
    for (Deadline limit(ms);;) {
        // A key typed ahead, also while the bands were drawn; at the end of input, none.
        if (input_open && key_ready()) {
            Key key = read_input_key();
            if (key != input_end) return key;
            input_open = false;
        }
        Key key;
        if (window_events(clicks, key)) return key;
        if (limit.passed()) return timeout_key;
        // SDL gives no descriptor to wait on for every driver: look at both every 10 ms, at the
        // window alone once standard input has ended (poll then only waits).
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, input_open ? 1 : 0, limit.left(10)) > 0) read_ahead();
    }
}

} // namespace

extern const Display display_window;
const Display display_window{
    .name = "window",
    .about = Text::about_window,
    .try_open = try_open_window,
    .open = open_asked,
    .show = show_window,
    .wait_key = wait_window,
    .close = close_window,
};

} // namespace pc
