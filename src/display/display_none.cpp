// The display that shows nothing: for runs with no screen at all, and the fallback of every
// other display.
// Supports: the key wait, from standard input.
// Lacks: any picture.
#include "console/console.h"
#include "display/display.h"

namespace pc {

namespace {

bool try_open_none() {
    return true;
}
void open_none() {}
void show_none(const Framebuffer &, const std::vector<Primitive> &) {}
void close_none() {}

} // namespace

Key standard_input_key(bool) {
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
