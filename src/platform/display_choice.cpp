// --display=auto: the best display there is, chosen when the screen opens, so that a run that
// never reaches the graphics screen never touches a desktop or the terminal's settings.
#include "platform/display_choice.h"

#include <unistd.h>

namespace pc {

namespace {

const Display *chosen = &display_none;

void open_auto() {
    if (window_try_open())
        chosen = &display_window;
    else if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && terminal_try_open())
        chosen = &display_terminal;
    else
        chosen = &display_none;
}

void show_auto(const Framebuffer &fb) {
    chosen->show(fb);
}

int wait_auto() {
    return chosen->wait_key();
}

void close_auto() {
    chosen->close();
    chosen = &display_none;
}

} // namespace

const Display display_auto{"auto", open_auto, show_auto, wait_auto, close_auto};

} // namespace pc
