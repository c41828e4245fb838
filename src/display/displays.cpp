// The table of displays, the one in use, and --display=auto, which picks the first of the table
// that opens when the screen opens: a run that never reaches the graphics screen never touches
// a desktop or the terminal's settings.
#include "display/display.h"

#include <algorithm>
#include <chrono>

namespace pc {

// Each defined in its own file.
extern const Display display_auto, display_window, display_terminal, display_web;

namespace {

const Display *const table[] = {
    &display_auto, &display_window, &display_terminal,
#if LINECODES_WEB
    &display_web,
#endif
    &display_none,
};

const Display *current = &display_none;
const Display *chosen = &display_none; // by auto, while the screen is open

void open_auto() {
    chosen = &display_none;
    for (const Display *d : table)
        if (d != &display_auto && d->try_open()) {
            chosen = d;
            return;
        }
}

bool try_open_auto() {
    open_auto();
    return true;
}

void show_auto(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    chosen->show(fb, drawn);
}

Key wait_auto(bool clicks, int ms) {
    return chosen->wait_key(clicks, ms);
}

void close_auto() {
    chosen->close();
    chosen = &display_none;
}

} // namespace

const Display display_auto{
    .name = "auto",
    .about = Text::about_auto,
    .try_open = try_open_auto,
    .open = open_auto,
    .show = show_auto,
    .wait_key = wait_auto,
    .close = close_auto,
};

namespace {

long long now_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Deadline::Deadline(int ms) : end_us(ms < 0 ? -1 : now_us() + ms * 1000LL) {}

bool Deadline::passed() const {
    return end_us >= 0 && now_us() >= end_us;
}

int Deadline::left(int most) const {
    if (end_us < 0) return most;
    long long us = std::max(0LL, end_us - now_us());
    return static_cast<int>(std::min<long long>(most, (us + 999) / 1000));
}

std::span<const Display *const> displays() {
    return table;
}

const Display *find_display(std::string_view name) {
    for (const Display *d : table)
        if (name == d->name) return d;
    return nullptr;
}

void set_display(const Display *d) {
    current = d ? d : &display_none;
}

const Display &display() {
    return *current;
}

bool shown_nowhere() {
    return current == &display_none || (current == &display_auto && chosen == &display_none);
}

} // namespace pc
