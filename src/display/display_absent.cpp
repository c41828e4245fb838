// The displays a build was made without (cmake -DLINECODES_WINDOW=OFF, -DLINECODES_TERMINAL=OFF):
// each keeps its name, so that asking for it is understood, says in one line that this build
// lacks it, and the run goes on as with no display; auto passes over it.
// Supports: the key wait, from standard input.
// Lacks: any picture, and SDL or chafa: this file needs neither.
#include <cstdio>

#include "console/console.h"
#include "display/display.h"
#include "texts/texts.h"

namespace pc {

namespace {

bool try_open_absent() {
    return false;
}
void show_absent(const Framebuffer &, const std::vector<Primitive> &) {}
void close_absent() {}

} // namespace

#if !LINECODES_WINDOW
extern const Display display_window;
const Display display_window{
    .name = "window",
    .about = Text::about_window_absent,
    .try_open = try_open_absent,
    .open = [] { std::fprintf(stderr, "%s\n", text(Text::window_absent)); },
    .show = show_absent,
    .wait_key = standard_input_key,
    .close = close_absent,
};
#endif

#if !LINECODES_TERMINAL
extern const Display display_terminal;
const Display display_terminal{
    .name = "terminal",
    .about = Text::about_terminal_absent,
    .try_open = try_open_absent,
    .open = [] { std::fprintf(stderr, "%s\n", text(Text::terminal_absent)); },
    .show = show_absent,
    .wait_key = standard_input_key,
    .close = close_absent,
};
#endif

} // namespace pc
