// The table of views: one row a view, which the command line (its options, their refusals,
// --help), the program (which view runs, what texts it writes) and the page (its buttons, its
// address, what shows when) all read; nothing else lists the views.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "picture/theme.h"
#include "texts/texts.h"

// Which screen a run draws.
enum class Screen {
    codes,  // the eight codes' screen of a sequence
    group,  // the group codes' screen of a sequence
    spectra // the codes' spectra, of no sequence
};
// How the run goes once its screen is drawn.
enum class Mode {
    shown,    // shown until a key
    explore,  // keys change the bits, the screen drawn again after each
    step,     // the code bands a bit at a time, each bit's changes said
    quiz,     // questions on the codes instead of the screen
    worksheet // the code bands left empty, for a student to draw in
};
// The texts a run writes once its screen is drawn.
struct Texts {
    bool print = false; // the codes as text (with --step, the lesson)
    bool stats = false; // what each code costs, as a table
};

// How a run goes, as the command line or the page asks for it.
struct Run {
    std::string bits; // a sequence given beforehand, which breaks no rule of the typed entry:
                      // no menu, no prompt; empty for the menu
    long seed = -1;   // the random sequences drawn from it (0 to 65535); below 0 the clock
    Lang lang = Lang::ro;
    pc::Theme theme = pc::Theme::dark;
    Screen screen = Screen::codes;
    Mode mode = Mode::shown;
    Texts texts;
    short questions = 0; // with Mode::quiz, how many (1 to 20)
};

enum class ViewId { screen, quiz, step, explore, spectrum, group, worksheet, print, stats };

// What a view's button does on the page.
enum class PageButton {
    none,    // it has none
    asks,    // pressed while the screen waits for its key, the view runs on it
    reopens, // opens the page afresh with the view's address key added, or taken away
    toggles  // shows and hides the view's text under the screen
};

struct ViewRow {
    ViewId id;
    const char *name;  // its option's name after "--" and its key in the page's address
    Text about;        // its line in --help; Text::count for none
    Text button;       // the text of its button on the page; Text::count for none
    PageButton page;   // what that button does
    // The options it cannot go with ("--bits" among them), null-ended, in the order a refusal
    // names the first one given.
    const char *excludes[8];
    // On the page, where the address asks for views that cannot go together, the one of the
    // higher rank is taken.
    short rank;
    bool (*asked)(const Run &run); // whether the run asks for it
    void (*ask)(Run &run);         // makes the run ask for it
};

// Every view, in the order the command line checks their refusals.
std::span<const ViewRow> views();
const ViewRow &view(ViewId id);
// The row of that name ("explore"), or null.
const ViewRow *view_named(std::string_view name);
// The first two views given that cannot go together, the row's option first ("--quiz",
// "--bits"); false when none.
bool views_clash(const Run &run, bool bits_given, std::string &first, std::string &second);
