// The display that shows nothing: for runs with no screen at all, and the fallback of every
// other display. Supports: the key wait, from standard input. Lacks: any picture.
#include "platform/console.h"
#include "platform/display.h"

namespace pc {

namespace {

void open_none() {}
void show_none(const Framebuffer &) {}
void close_none() {}

const Display *current = &display_none;

} // namespace

const Display display_none{"none", open_none, show_none, read_key, close_none};

void set_display(const Display *d) {
    current = d ? d : &display_none;
}
const Display &display() {
    return *current;
}

} // namespace pc
