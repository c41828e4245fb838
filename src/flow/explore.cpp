#include "flow/explore.h"

#include <algorithm>
#include <iterator>

#include "codes/stores.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/terminal.h"
#include "draw/graph.h"
#include "flow/bands.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "flow/stats.h"
#include "graphics/graphics.h"
#include "texts/texts.h"

namespace {

constexpr short cursor_colour = 14; // yellow
constexpr short most_bits = 20;

enum class Outcome { Unchanged, Changed, Refused, Ended };

short cursor = 0;
bool stats_asked = false;  // --stats: the table for every sequence shown
std::string stats_written; // the bits whose table was written last

// The SECV. band's cells as the screen shown lays them out.
short cell_width(short n) {
    return shown_cell_width(n);
}
short band_top() {
    return band_top(sequence_band());
}
short band_bottom() {
    return band_bottom(sequence_band());
}

// The sequence as it was before a change, and where each bit of the changed one stood in it:
// -1 for a bit the change made, or set anew.
struct Before {
    short bits[std::size(secv)];
    short n;
    short from[most_bits + 1];
};

Before before_change(short n) {
    Before b{};
    std::copy(std::begin(secv), std::end(secv), b.bits);
    b.n = n;
    for (short i = 0; i <= most_bits; i++) b.from[i] = i;
    return b;
}

// Whether the changed sequence of n bits holds a run of four or more equal bits that the one
// before did not hold whole: a new run, or one made longer. A run that was there already may
// stay or be shortened, so that a sequence that holds one (twenty 0 bits, for a menu answer
// other than 1 or 2) can still be edited; one that held none never gets one.
bool run_lengthened(const Before &b, short n) {
    for (short first = 0, last; first < n; first = static_cast<short>(last + 1)) {
        for (last = first; last + 1 < n && secv[last + 1] == secv[first];) last++;
        if (last - first + 1 < 4) continue;
        for (short i = first; i <= last; i++)
            if (b.from[i] < 0) return true;
        // The bits of the run, and those the change took from between them, all as they are.
        for (short j = b.from[first]; j <= b.from[last]; j++)
            if (b.bits[j] != secv[first]) return true;
    }
    return false;
}

// Takes a change back, when it is refused.
Outcome refused(const Before &b, short &n) {
    std::copy(std::begin(b.bits), std::end(b.bits), secv);
    n = b.n;
    return Outcome::Refused;
}

// The sequence with bit i set to value, unless that makes a run of four longer or new.
Outcome set_bit(short n, short i, short value) {
    if (secv[i] == value) return Outcome::Unchanged;
    Before b = before_change(n);
    b.from[i] = -1;
    secv[i] = value;
    return run_lengthened(b, n) ? refused(b, n) : Outcome::Changed;
}

// A new bit after the cursor, the opposite of the one under it, or the same where the
// opposite would make a run of four; the cursor moves onto it.
Outcome add_bit(short &n) {
    if (n == most_bits) return Outcome::Refused;
    Before b = before_change(n);
    for (short i = n; i > cursor + 1; i--) {
        secv[i] = secv[i - 1];
        b.from[i] = static_cast<short>(i - 1);
    }
    b.from[cursor + 1] = -1;
    n++;
    for (short value : {short(1 - secv[cursor]), secv[cursor]}) {
        secv[cursor + 1] = value;
        if (!run_lengthened(b, n)) {
            cursor++;
            return Outcome::Changed;
        }
    }
    return refused(b, n);
}

// The bit under the cursor taken out, unless it is the only one or the bits it kept apart
// would make a run of four.
Outcome remove_bit(short &n) {
    if (n == 1) return Outcome::Refused;
    Before b = before_change(n);
    for (short i = cursor; i < n - 1; i++) {
        secv[i] = secv[i + 1];
        b.from[i] = static_cast<short>(i + 1);
    }
    n--;
    if (run_lengthened(b, n)) return refused(b, n);
    if (cursor >= n) cursor = static_cast<short>(n - 1);
    return Outcome::Changed;
}

Outcome move_to(short i) {
    if (cursor == i) return Outcome::Unchanged;
    cursor = i;
    return Outcome::Changed;
}

Outcome click(short n, int x, int y) {
    if (y < band_top() || y > band_bottom() || x < cells_left) return Outcome::Unchanged;
    int i = (x - cells_left) / cell_width(n);
    if (i >= n) return Outcome::Unchanged;
    cursor = static_cast<short>(i);
    Outcome flipped = set_bit(n, cursor, static_cast<short>(1 - secv[cursor]));
    return flipped == Outcome::Refused ? Outcome::Refused : Outcome::Changed;
}

Outcome act(const pc::Key &key, short &n) {
    using K = pc::Key::Kind;
    switch (key.kind) {
    case K::InputEnd:
        return Outcome::Ended;
    case K::Click:
        return click(n, key.x, key.y);
    case K::Left:
        if (cursor == 0) return Outcome::Unchanged;
        cursor--;
        return Outcome::Changed;
    case K::Right:
        if (cursor == n - 1) return Outcome::Unchanged;
        cursor++;
        return Outcome::Changed;
    case K::Home:
        return move_to(0);
    case K::End:
        return move_to(static_cast<short>(n - 1));
    case K::Delete:
        return remove_bit(n);
    case K::View:    // a button of the page's, which asks for a view from the finished screen
    case K::Up:      // free for a cursor among the bands
    case K::Down:    //
    case K::Cell:    // a display that draws on cells gives it as a click
    case K::Timeout: // a wait with no time limit never gives it
        return Outcome::Unchanged;
    case K::Char:
        break;
    }
    switch (key.c) {
    case pc::key_escape:
    case '\r':
    case '\n':
    case 'q':
    case 'Q':
        return Outcome::Ended;
    case ' ':
        return set_bit(n, cursor, static_cast<short>(1 - secv[cursor]));
    case '0':
    case '1':
        return set_bit(n, cursor, static_cast<short>(key.c - '0'));
    case '+':
        return add_bit(n);
    case '-':
    case '\b':
    case 0x7F: // Backspace, as terminals send it
        return remove_bit(n);
    case 't':
    case 'T':
        if (!stats_asked) return Outcome::Unchanged;
        // The screen is drawn and shown again as after a change.
        return stats_on_screen(n) == pc::input_end ? Outcome::Ended : Outcome::Changed;
    case 'r':
    case 'R':
        n = most_bits;
        secventa_oarecare(n);
        cursor = 0;
        return Outcome::Changed;
    default:
        return Outcome::Unchanged;
    }
}

void draw_cursor(short n) {
    mark_bit(n, cursor);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    pc::outtextxy(maxx / 2, maxy - 13,
                  text(Text::explore_help)); // under the last band, clear of the grid's end
}

// The encoders write only what is not 0, into stores that start at 0: before every drawing the
// stores are as at the start, and the positions after the last bit read 0 again, so that the
// screen is the one a run given this sequence draws.
void redraw(short n, bool marked) {
    std::fill(secv + n, std::end(secv), 0);
    clear_code_stores();
    pc::cleardevice();
    pc::setviewport(0, 0, maxx, maxy, 1);
    draw_shown_screen(n);
    // The page offers the sequence shown for download, not the cursor and the help line.
    pc::Caption caption = screen_caption(n);
    caption.set("view", "explore");
    pc::keep_screen(caption, !marked);
    if (marked) draw_cursor(n);
    pc::show_screen();
    // The description names the sequence; its table is the caption's.
    if (marked && stats_asked && caption.description != stats_written &&
        !pc::alternate_screen_on()) {
        pc::printf(caption.text("stats").c_str());
        stats_written = caption.description;
    }
}

} // namespace

void mark_bit(short n, short i) {
    short w = cell_width(n), left = static_cast<short>(40 + i * w);
    short right = static_cast<short>(left + w), top = band_top(), bottom = band_bottom();
    pc::setcolor(cursor_colour);
    pc::setlinestyle(0, 0, 1);
    // Inside the cell, clear of the grid and of the band's own levels.
    pc::line(left + 3, top + 3, right - 3, top + 3);
    pc::line(left + 3, bottom - 3, right - 3, bottom - 3);
    pc::line(left + 3, top + 3, left + 3, bottom - 3);
    pc::line(right - 3, top + 3, right - 3, bottom - 3);
    pc::setcolor(15);
}

void explore(short &n, bool stats) {
    cursor = 0;
    stats_asked = stats;
    stats_written.clear();
    for (Outcome outcome = Outcome::Changed; outcome != Outcome::Ended;) {
        if (outcome == Outcome::Changed) redraw(n, true);
        outcome = act(pc::display_key(true), n);
        if (outcome == Outcome::Refused) beep();
    }
    redraw(n, false);
}
