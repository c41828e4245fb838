// The text console: clearing it, writing the program's texts, reading whole numbers and keys.
// Input is read as blank-separated tokens, so that nothing typed can stop the dialogue.
#pragma once

#include <string>

#include "console/keys.h"

namespace pc {

// Where the console reads and writes; the real one is standard input and output.
struct ConsoleIo {
    int (*read)(char *buf, int len);       // bytes read, 0 at the end of input
    void (*write)(const char *s, int len); // writes everything, at once
    bool (*is_terminal_in)();
    bool (*is_terminal_out)();
    // Whether the input has something to read within ms milliseconds; none: it always has, or
    // has ended.
    bool (*input_within)(int ms) = nullptr;
};

extern const ConsoleIo standard_io;
// The web page's console, in the web build only (console_web.cpp): the page's text screen, and
// the keys typed on it, a line at a time as a terminal edits them. They are taken from
// web_console_begin, which starts with nothing typed, to web_console_end.
extern const ConsoleIo web_io;
void web_console_begin();
void web_console_end();
void set_console_io(const ConsoleIo &io); // also forgets what was read ahead
// The errno of the first write of standard_io to standard output that failed, 0 if none; from
// then on nothing more is written there.
int output_error();

// Clears a terminal and homes its cursor; writes nothing into a pipe or a file.
void clrscr();
// Writes text as it stands; in the second form its one "%d" becomes value.
void printf(const char *text);
void printf(const char *format, short value);

// The result of scanf.
constexpr int read_number = 1;  // value holds the number
constexpr int read_refused = 0; // a token that is no number in the 16-bit range, consumed
constexpr int read_end = -1;    // the input has ended
// Reads the next token into value when it is a decimal number (optional sign and digits).
int scanf(short *value);

// Reads the next line of input into line, without its end ("\n" or "\r\n"): for answers typed a
// line at a time, from the same input scanf reads. The rest of the line that ended the last
// number is no line. A line longer than line_most bytes keeps its first line_most, the rest read
// and dropped, and says so in cut. False at the end of input, when not one byte of a line came
// before it.
constexpr int line_most = 256;
bool read_line(std::string &line, bool &cut);
bool read_line(std::string &line);
// Whether what is typed is echoed as it is typed: the input is a terminal.
bool input_echoed();

// One key from standard input, raw and without echo when it is a terminal. The rest of the
// line that ended the last number is not a key. -1 at the end of input.
int read_key();
// For a wait that watches more than the input: true when read_key would return at once, with
// a key or the end of input that was already read. read_ahead reads what the input holds;
// call it only when the input has something to read, or has ended, so that it never blocks.
bool key_ready();
void read_ahead();
// Whether a key, or the end of input, comes within ms milliseconds. Only a terminal is waited
// on so: from a pipe or a file the next bytes come as soon as they are read, or their end does.
bool key_within(int ms);
// The same for a wait with a time limit: a pipe that holds nothing yet is waited on too, the
// end of input comes at once. An input that cannot be watched is taken as ready.
bool key_in_time(int ms);
// Gives back the last byte read_key took, for the next read_key.
void unread_key();

// The next key of standard input, as a terminal or a pipe sends it: a byte, or one of the keys
// that type nothing (the arrows, Home, End, Delete) and a click of the terminal's mouse, from
// the escape sequences terminals send for them, each read whole however its bytes come. A
// sequence the program has no use for, and a key with Alt, is read whole and gives a nul. Esc is
// Esc alone when nothing follows it within 50 ms on a terminal, or, from a pipe or a file, when
// what follows it begins no sequence.
Key read_input_key();

} // namespace pc
