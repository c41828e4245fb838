// getch, the key the program waits for, and the screen handed on to whoever keeps it. On the
// graphics screen the key comes from the display, once the screen is shown.
#include "console/console.h"
#include "display/display.h"
#include "graphics/graphics.h"

namespace pc {

namespace {

Keeper keeper = nullptr;

} // namespace

Key getch() {
    if (!graphics_open()) return byte_key(read_key());
    show_screen();
    return display().wait_key(false, -1);
}

void show_screen() {
    // Nowhere to show it: its pixels are not drawn for no one.
    if (shown_nowhere()) return;
    display().show(screen(), drawn());
}

Key display_key(bool clicks, int ms) {
    return display().wait_key(clicks, ms);
}

bool screen_unseen() {
    return shown_nowhere();
}

void set_keeper(Keeper k) {
    keeper = k;
}

void keep_screen(const Caption &caption, bool last) {
    if (keeper) keeper({drawn(), caption, last});
}

} // namespace pc
