// The screen in a window on the desktop, through SDL2.
// Supports:
//  - x11 and wayland, tried only when DISPLAY or WAYLAND_DISPLAY names a desktop;
//  - the largest integer scale that fits the usable desktop, at least 1x, pixels square and
//    sharp; letterboxed in black when resized; drawn again on expose and resize;
//  - SDL's software renderer, so that no GL stack is loaded;
//  - the key from the window, or from the terminal that started the program (raw, no echo),
//    or from a pipe, whichever comes first; the end of input and closing the window end the
//    wait as a key does.
// Lacks:
//  - any other video driver: SDL's invisible offscreen window is never opened;
//  - high-DPI scaling: the scale counts desktop pixels;
//  - showing the drawing as it goes: the picture appears whole when the program waits.
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "platform/console.h"
#include "platform/display_choice.h"
#include "platform/terminal.h"

namespace pc {

namespace {

const char title[] = "Metode de codare a informatiei pe suport magnetic";

SDL_Window *window = nullptr;
SDL_Renderer *renderer = nullptr;
SDL_Texture *texture = nullptr;
uint32_t pixels[screen_height][screen_width]; // the screen as the texture takes it
bool video = false;                           // SDL's video is started
bool raw_keys = false;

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

void present() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void close_window() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video = false;
    if (raw_keys) raw_keys_end();
    raw_keys = false;
}

bool open_window() {
    std::string drivers = wanted_drivers();
    if (drivers.empty()) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl+C and SIGTERM keep their own meaning
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    video = true;

    int scale = 1;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = std::max(1, std::min(desktop.w / screen_width, desktop.h / screen_height));
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              screen_width * scale, screen_height * scale, SDL_WINDOW_RESIZABLE);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    screen_width, screen_height);
    if (!texture || SDL_RenderSetLogicalSize(renderer, screen_width, screen_height) != 0 ||
        SDL_RenderSetIntegerScale(renderer, SDL_TRUE) != 0) {
        close_window();
        return false;
    }
    SDL_SetWindowMinimumSize(window, screen_width, screen_height);

    std::fill(&pixels[0][0], &pixels[0][0] + screen_width * screen_height, 0xFF000000u);
    SDL_UpdateTexture(texture, nullptr, pixels, sizeof pixels[0]);
    present();
    raw_keys = raw_keys_begin(); // keys typed in the terminal, while drawing too, are not echoed
    return true;
}

void open_asked() {
    if (open_window()) return;
    if (wanted_drivers().empty())
        std::fputs("linecodes: nu se poate deschide o fereastra: niciun ecran nu este dat "
                   "(DISPLAY, WAYLAND_DISPLAY); ecranul grafic nu se arata\n",
                   stderr);
    else
        std::fputs("linecodes: nu se poate deschide o fereastra pe ecranul dat; ecranul grafic "
                   "nu se arata\n",
                   stderr);
}

void show_window(const Framebuffer &fb) {
    if (!window) return;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            const uint8_t *rgb = palette[fb.pixels[y][x] & 15];
            pixels[y][x] = 0xFF000000u | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
        }
    SDL_UpdateTexture(texture, nullptr, pixels, sizeof pixels[0]);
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

// The window's events that came so far: a key, -1 for a closed window, -2 for neither.
int window_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return -1;
        if (event.type == SDL_KEYDOWN && !modifier(event.key.keysym.sym))
            return event.key.keysym.sym < 128 ? event.key.keysym.sym : 0;
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return -1;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            present();
            break;
        }
    }
    return -2;
}

int wait_window() {
    if (!window) return read_key();
    for (;;) {
        // A key typed ahead, also while the bands were drawn, or the end of input.
        if (key_ready()) return read_key();
        int key = window_events();
        if (key != -2) return key;
        // SDL gives no descriptor to wait on for every driver: look at both every 10 ms.
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, 10) > 0) read_ahead();
    }
}

} // namespace

bool window_try_open() {
    return open_window();
}

const Display display_window{"window", open_asked, show_window, wait_window, close_window};

} // namespace pc
