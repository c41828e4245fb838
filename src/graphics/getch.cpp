// getch, the key the program waits for. On the graphics screen this is also where the finished
// screen is saved to the file asked for and shown on the display: the program draws nothing
// more once it waits.
#include "console/console.h"
#include "display/display.h"
#include "export/export.h"
#include "graphics/graphics.h"

namespace pc {

short getch() {
    if (!graphics_open()) return static_cast<short>(read_key());
    save_screen(screen(), drawn());
    display().show(screen(), drawn());
    return static_cast<short>(display().wait_key());
}

void show_screen() {
    display().show(screen(), drawn());
}

int display_key() {
    return display().wait_key();
}

void save_shown() {
    save_screen(screen(), drawn());
}

void keep_shown() {
    keep_drawn(screen(), drawn());
}

} // namespace pc
