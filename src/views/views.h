// The table of views: one row a view, which the command line (its options, their refusals,
// --help), the program (which view runs, what texts it writes) and the page (its buttons, its
// address, what shows when) all read; nothing else lists the views.
#pragma once
#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "flow/run.h"
#include "texts/texts.h"

struct BandScreen;

// The texts a run writes of the screen it ends on (--print, --stats), as the table of views
// gives them: written once, at once where the text screen shows, else once it is back.
class RunTexts {
  public:
    RunTexts(const BandScreen &screen, const Run &run) : screen(screen), run(run) {}
    // Written now, of the n bits shown, where the text screen shows them.
    void now(short n);
    // Written now, unless they were, once the text screen is back.
    void at_end(short n);

  private:
    const BandScreen &screen;
    const Run &run;
    bool written = false;
    void write(short n, bool meanwhile);
};

// What a view's button does on the page.
enum class PageButton {
    none,    // it has none
    asks,    // pressed while the screen waits for its key, the view runs on it
    reopens, // opens the page afresh with the view's address key added, or taken away
    toggles  // shows and hides the view's text under the screen
};

struct ViewRow {
    ViewId id;
    const char *name; // its option's name after "--" and its key in the page's address
    Text about;       // its line in --help; Text::count for none
    Text button;      // the text of its button on the page; Text::count for none
    PageButton page;  // what that button does
    // On the view itself, the button's text (Text::count: not offered there), and whether it
    // takes the view away there rather than opening it afresh.
    Text own_button;
    bool own_takes_away;
    Text touch_help; // the help line under its keys where the page is used by touch, in the
                     // element "NAME-help"; Text::count for none
    // The options it cannot go with ("--bits" among them), null-ended, in the order a refusal
    // names the first one given.
    const char *excludes[8];
    // On the page, where the address asks for views that cannot go together, the one of the
    // higher rank is taken.
    short rank;
    short help_place;      // where its lines stand among the views' in --help, from 1; 0 for none
    void (*ask)(Run &run); // makes the run ask for it
    bool (*asked)(const Run &run); // whether the run asks for it
    // How it runs: in place of the menu and the screen (its status), or on the screen drawn
    // (its code bands left empty where empty_bands), writing the run's texts at its time; or
    // the text it adds to the run's texts of the n bits shown, the run's screen still on where
    // meanwhile. Null for what it does not do.
    int (*instead)(const Run &run);
    void (*on_screen)(short &n, const BandScreen &screen, const Run &run, RunTexts &texts);
    bool empty_bands;
    std::string (*text)(short n, const BandScreen &screen, const Run &run, bool meanwhile);
};

// Every view, in the order the command line checks their refusals.
std::span<const ViewRow> views();
const ViewRow &view(ViewId id);
// The row of that name ("explore"), or null.
const ViewRow *view_named(std::string_view name);
// The views asked for, a flag a row, by ViewId.
using Asked = std::bitset<size_t(ViewId::count)>;
// The first two of the views asked for (and a sequence given, "--bits") that cannot go
// together, the row's option first ("--quiz", "--bits"); false when none.
bool views_clash(const Asked &asked, bool bits_given, std::string &first, std::string &second);
// Of the views asked for, those the page takes: a view is left out where it cannot go with one
// of a higher rank that is taken; a sequence is dropped where a view taken cannot go with one.
Asked views_taken(const Asked &asked, bool &bits_kept);
// Of the views taken, the one of the highest rank that the view left out cannot go with, or,
// left_out null, that takes no sequence given; null for none.
const ViewRow *taken_against(const ViewRow *left_out, const Asked &taken);
// The views the run asks for.
Asked asked_by(const Run &run);
// The view that runs on the run's screen once it is drawn.
const ViewRow &view_on_screen(const Run &run);
// The run asks for each view of asked, in the table's order.
void ask_views(const Asked &asked, Run &run);
