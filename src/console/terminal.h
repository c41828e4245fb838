// The terminal's own settings: raw keys without echo and the alternate screen for a while, and
// the terminal of before given back on every way out: a normal end, exit, and the signals that
// end or stop the program.
#pragma once

namespace pc {

// Switches the keys' terminal, standard input unless keys_from said another, to single keys
// without echo; false when it is no terminal. Calls nest: the settings of before come back
// with the last raw_keys_end.
bool raw_keys_begin();
void raw_keys_end();
// The terminal the keys are read from, such as /dev/tty when standard input is none; taken
// only while no raw_keys_begin is in force.
void keys_from(int fd);

// Switches the terminal drawn on to its alternate screen, cursor hidden; false when it is no
// terminal. alternate_screen_end brings the text screen of before back.
bool alternate_screen_begin();
void alternate_screen_end();
// The terminal drawn on: standard output unless draw_on said another, such as /dev/tty when
// standard output is a file or a pipe; taken only while the alternate screen is off. The
// alternate screen, the mouse's reports and the bell go there.
void draw_on(int fd);
int drawn_on();
// Whether the alternate screen is on: text written now would be lost with it. The console's
// lines wait for the text screen even when standard output goes elsewhere (a file), so that
// it gets the same bytes wherever it goes.
bool alternate_screen_on();

// While the alternate screen is on: the terminal reports presses of the mouse's buttons, as
// xterm's SGR reports (ESC [ < b ; column ; row M); false when the screen is off.
// alternate_screen_end and every way out switch the reports off again.
bool mouse_reporting_begin();
void mouse_reporting_end();

// True once after the terminal was given back to the user and taken again (the program was
// stopped and continued), or after it changed size: what was drawn on it must be drawn again.
bool terminal_needs_redraw();

} // namespace pc
