// The displays that show the screen, and how --display=auto picks one of them.
#pragma once
#include "platform/display.h"

namespace pc {

// A window on the desktop. Asked for and not to be had, it says why on standard error when
// the screen opens and shows nothing; the key then comes from standard input.
extern const Display display_window;
// The picture in the terminal. Likewise when standard output is no terminal.
extern const Display display_terminal;
// A window when one really opens, else the terminal when standard input and output are both
// terminals, else nothing; decided without a word when the screen opens.
extern const Display display_auto;

// For display_auto: each opens its backend when it can, printing nothing, and says whether
// it did. The window is tried only when a desktop is named in the environment.
bool window_try_open();
bool terminal_try_open();

} // namespace pc
