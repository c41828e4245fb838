#include "views/explore.h"

#include <algorithm>
#include <iterator>

#include "codes/stores.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/terminal.h"
#include "draw/marks.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "texts/texts.h"
#include "views/screens.h"
#include "views/stats.h"

namespace {

constexpr short most_bits = 20;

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
// other than 1 or 2) can still be edited; one that held none never gets one. Without the run
// rule every change is taken.
bool run_lengthened(const Before &b, short n) {
    if (runs_followed() == Runs::any) return false;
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

// A refusal drawn with its reason in the footer, in place of the keys, until the next key.
constexpr Outcome refused_and_said{true, true};

// Takes a change back, when it is refused for the run it makes.
Outcome taken_back(const Before &b, short &n) {
    std::copy(std::begin(b.bits), std::end(b.bits), secv);
    n = b.n;
    return refused_and_said;
}

// The sequence with bit i set to value, unless that makes a run of four longer or new.
Outcome set_bit(short &n, short i, short value) {
    if (secv[i] == value) return unchanged;
    Before b = before_change(n);
    b.from[i] = -1;
    secv[i] = value;
    return run_lengthened(b, n) ? taken_back(b, n) : changed;
}

// Exploring the n bits in secv: the cursor's bit, and the tables of --stats written.
class Explore : public View {
  public:
    Explore(short &n, const BandScreen &screen, bool stats) : n(n), screen(screen), stats(stats) {}

    void draw() override {
        if (table.shown())
            pc::show_screen();
        else
            redraw(true);
    }
    bool clicks() const override { return true; }
    Outcome take(const pc::Key &key) override;
    // The sequence left, drawn again alone, without the cursor and the help line.
    void finish() { redraw(false); }

  private:
    short &n;
    const BandScreen &screen;
    bool stats;                // --stats: the table for every sequence shown
    std::string stats_written; // the description of the sequence whose table was written last
    short cursor = 0;
    StatsOnScreen table; // T's table of costs, until the next key

    // Why the last key was refused, drawn in the footer until the next key; Text::count for
    // none.
    Text refusal = Text::count;

    Outcome take_key(const pc::Key &key);
    Outcome refuse(Text why);
    Outcome add_bit();
    Outcome remove_bit();
    Outcome move_to(short i);
    Outcome click(int x, int y);
    void redraw(bool marked);
};

// A new bit after the cursor, the opposite of the one under it, or the same where the
// opposite would make a run of four; the cursor moves onto it.
Outcome Explore::add_bit() {
    if (n == most_bits) return refuse(Text::explore_refused_full);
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
            return changed;
        }
    }
    return taken_back(b, n);
}

// The bit under the cursor taken out, unless it is the only one or the bits it kept apart
// would make a run of four.
Outcome Explore::remove_bit() {
    if (n == 1) return refuse(Text::explore_refused_last);
    Before b = before_change(n);
    for (short i = cursor; i < n - 1; i++) {
        secv[i] = secv[i + 1];
        b.from[i] = static_cast<short>(i + 1);
    }
    n--;
    if (run_lengthened(b, n)) return taken_back(b, n);
    if (cursor >= n) cursor = static_cast<short>(n - 1);
    return changed;
}

Outcome Explore::move_to(short i) {
    if (cursor == i) return unchanged;
    cursor = i;
    return changed;
}

Outcome Explore::click(int x, int y) {
    Layout at = screen.layout(n);
    short i = at.cell_at(x);
    if (y < at.top(1) || y > at.bottom(1) || i < 0) return unchanged;
    cursor = i;
    Outcome flipped = set_bit(n, cursor, static_cast<short>(1 - secv[cursor]));
    return flipped.refused ? flipped : changed;
}

Outcome Explore::refuse(Text why) {
    refusal = why;
    return refused_and_said;
}

// A key takes away the refusal said before it: the screen is drawn again without it. A change
// refused for no other reason is refused for the run of four it would make.
Outcome Explore::take(const pc::Key &key) {
    bool said = refusal != Text::count;
    refusal = Text::count;
    Outcome outcome = take_key(key);
    if (outcome.refused && refusal == Text::count) refusal = Text::explore_refused_run;
    if (said && !outcome.ended) outcome.changed = true;
    return outcome;
}

Outcome Explore::take_key(const pc::Key &key) {
    using K = pc::Key::Kind;
    // The key after the table takes it away, the screen drawn again; the end of input ends.
    if (table.shown()) {
        table.hide();
        return key == pc::input_end ? ended : changed;
    }
    switch (key.kind) {
    case K::InputEnd:
        return ended;
    case K::Click:
        return click(key.x, key.y);
    case K::Left:
        return cursor == 0 ? unchanged : move_to(static_cast<short>(cursor - 1));
    case K::Right:
        return cursor == n - 1 ? unchanged : move_to(static_cast<short>(cursor + 1));
    case K::Home:
        return move_to(0);
    case K::End:
        return move_to(static_cast<short>(n - 1));
    case K::Delete:
        return remove_bit();
    case K::View:    // a button of the page's, which asks for a view from the finished screen
    case K::Up:      // free for a cursor among the bands
    case K::Down:    //
    case K::Cell:    // a display that draws on cells gives it as a click
    case K::Timeout: // a wait with no time limit never gives it
        return unchanged;
    case K::Char:
        break;
    }
    switch (key.c) {
    case pc::key_escape:
    case '\r':
    case '\n':
    case 'q':
    case 'Q':
        return ended;
    case ' ':
        return set_bit(n, cursor, static_cast<short>(1 - secv[cursor]));
    case '0':
    case '1':
        return set_bit(n, cursor, static_cast<short>(key.c - '0'));
    case '+':
        return add_bit();
    case '-':
    case '\b':
    case 0x7F: // Backspace, as terminals send it
        return remove_bit();
    case 't':
    case 'T':
        if (!stats) return unchanged;
        table.show(screen.codes(), bits_of(n));
        return changed;
    case 'r':
    case 'R':
        n = most_bits;
        secventa_oarecare(n);
        cursor = 0;
        return changed;
    default:
        return unchanged;
    }
}

// The encoders write only what is not 0, into stores that start at 0: before every drawing the
// stores are as at the start, and the positions after the last bit read 0 again, so that the
// screen is the one a run given this sequence draws.
void Explore::redraw(bool marked) {
    std::fill(secv + n, std::end(secv), 0);
    clear_code_stores();
    pc::cleardevice();
    Layout at = screen.layout(n);
    pc::setviewport(0, 0, at.maxx, at.maxy, 1);
    screen.draw(n, n);
    // The page offers the sequence shown for download, not the cursor and the help line.
    pc::Caption caption = caption_of(screen, n);
    caption.set("view", "explore");
    if (refusal != Text::count) caption.set("refused", text(refusal));
    pc::keep_screen(caption, !marked);
    if (marked) {
        box_cell(at, 1, cursor);
        pc::settextstyle(2, 0, 4);
        pc::settextjustify(1, 1);
        if (refusal != Text::count)
            pc::outtextxy(at.centre_x(), footer_line_y(at), text(refusal));
        else
            pc::outtextxy(at.centre_x(), footer_line_y(at), text(Text::explore_help),
                          text(Text::explore_help_narrow));
    }
    pc::show_screen();
    // The description names the sequence; its table is the caption's.
    if (marked && stats && caption.description != stats_written && !pc::alternate_screen_on()) {
        pc::printf(caption.text("stats").c_str());
        stats_written = caption.description;
    }
}

} // namespace

void explore(short &n, const BandScreen &screen, bool stats) {
    Explore view(n, screen, stats);
    run_view(view);
    view.finish();
}
