// The terminal's own settings: raw keys without echo for a while, and the settings of before
// given back on every way out, also when the program is ended by a signal.
#pragma once

namespace pc {

// Switches standard input to single keys without echo; false when it is no terminal.
bool raw_keys_begin();
// Gives the terminal back the settings it had before raw_keys_begin.
void raw_keys_end();

} // namespace pc
