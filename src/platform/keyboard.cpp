// getch: the key the program waits for, on the graphics screen or on the console.
#include "platform/console.h"
#include "platform/display.h"
#include "platform/export.h"
#include "platform/graphics.h"

namespace pc {

short getch() {
    if (!graphics_open()) return static_cast<short>(read_key());
    // The screen is finished once the program waits: this is when it is saved and shown.
    save_screen();
    display().show(screen());
    return static_cast<short>(display().wait_key());
}

} // namespace pc
