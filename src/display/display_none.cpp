// The display that shows nothing: for runs with no screen at all, and the fallback of every
// other display.
// Supports: the key wait, from standard input, raw and without echo on a terminal, with a time
// limit too.
// Lacks: any picture.
#include "console/console.h"
#include "console/terminal.h"
#include "display/display.h"

namespace pc {

namespace {

bool raw_keys = false;

// Keys typed on a terminal while the screen is open are keys, neither echoed nor held for a line.
void open_none() {
    raw_keys = raw_keys_begin();
}
bool try_open_none() {
    open_none();
    return true;
}
void show_none(const Framebuffer &, const std::vector<Primitive> &) {}
void close_none() {
    if (raw_keys) raw_keys_end();
    raw_keys = false;
}

} // namespace

Key standard_input_key(bool, int ms) {
    if (ms >= 0 && !key_in_time(ms)) return timeout_key;
    return read_input_key();
}

const Display display_none{
    .name = "none",
    .about = Text::about_none,
    .try_open = try_open_none,
    .open = open_none,
    .show = show_none,
    .wait_key = standard_input_key,
    .close = close_none,
};

} // namespace pc
