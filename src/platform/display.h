// How the graphics screen is shown to the user: a window, the terminal, or nothing at all.
// Each backend lives in its own display_*.cpp; tests can put their own in place.
#pragma once
#include "platform/raster.h"

namespace pc {

struct Display {
    const char *name;
    void (*open)();                      // when the graphics screen opens
    void (*show)(const Framebuffer &fb); // the finished screen, before the wait for a key;
                                         // it stays as it is until close
    int (*wait_key)();                   // waits for one key; -1 when no key can come
    void (*close)();                     // when the display returns to text mode
};

extern const Display display_none;

void set_display(const Display *display);
const Display &display();

} // namespace pc
