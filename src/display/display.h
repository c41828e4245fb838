// How the graphics screen is shown to the user: a window, the terminal, the web page's canvas,
// or nothing at all.
// Each way is one file, display_*.cpp, and one line of the table in displays.cpp; the command
// line, --help and --display=auto all walk that table. Tests can put a display of their own in
// place.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "picture/primitive.h"
#include "picture/raster.h"
#include "texts/texts.h"

namespace pc {

struct Display {
    const char *name;   // its value of --display
    Text about;         // what it shows, for --help, in the run's language
    bool (*try_open)(); // for --display=auto: opens when it can, printing nothing; whether it did
    void (*open)();     // when the screen opens, this display asked for by name: when it cannot,
                        // it says why on standard error and shows nothing
    // The finished screen, before the wait for a key: its pixels and what was drawn on it, in
    // the order it was drawn. Both stay as they are until close.
    void (*show)(const Framebuffer &fb, const std::vector<Primitive> &drawn);
    // Waits for one key, a click on the screen too when clicks is true; the end when no key
    // can come. With ms at 0 or above, for that many milliseconds at most: then timeout_key.
    Key (*wait_key)(bool clicks, int ms);
    void (*close)(); // when the display returns to text mode
};

// Every display, auto first and then in the order auto tries them; none comes last and always
// opens.
std::span<const Display *const> displays();
// The display of that name, or null.
const Display *find_display(std::string_view name);

// The next key of standard input, for a display that reads no keys of its own; within ms
// milliseconds when ms is 0 or above, else timeout_key.
Key standard_input_key(bool clicks, int ms);

// What is left of a wait for a key limited to ms milliseconds from when it began; no limit for
// ms below 0.
class Deadline {
  public:
    explicit Deadline(int ms);
    bool passed() const;      // never, with no limit
    int left(int most) const; // the milliseconds to wait now: what is left, at most `most`
  private:
    long long end_us; // on the steady clock; below 0 for none
};

// Shows nothing and takes the key from standard input: for runs with no screen at all, and
// what every other display falls back to.
extern const Display display_none;

// The display the program shows its screen on; display_none until one is set.
void set_display(const Display *display);
const Display &display();
// Whether the screen, open, is shown nowhere: display_none, asked for or fallen back to by auto.
bool shown_nowhere();

} // namespace pc
