// How a run goes, as the command line or the page asks for it: which screen, which mode, which
// texts, with the sequence, the seed, the language and the theme. The table of views
// (views/views.h) says which options and page buttons set each.
#pragma once
#include <string>
#include <vector>

#include "picture/theme.h"
#include "texts/texts.h"

// Which screen a run draws.
enum class ScreenId {
    codes,  // the eight codes' screen of a sequence
    group,  // the group codes' screen of a sequence
    spectra // the codes' spectra, of no sequence
};
// How the run goes once its screen is drawn.
enum class Mode {
    shown,     // shown until a key
    explore,   // keys change the bits, the screen drawn again after each
    step,      // the code bands a bit at a time, each bit's changes said
    quiz,      // questions on the codes instead of the screen
    worksheet, // the code bands left empty, for a student to draw in
    read       // each level or group code read back: its read signal, its peaks, its bits
};
// The texts a run writes once its screen is drawn.
struct Texts {
    bool print = false; // the codes as text (with --step, the lesson)
    bool stats = false; // what each code costs, as a table
};

// How the bands are read back (--read): the pulse's width at half its height in bit cells, the
// noise's standard deviation, the written change each band drops (from 1; 0 for none), and the
// read channel's coupling for AC.
struct ReadAsked {
    double pw50 = 0.5;
    double noise = 0;
    int drop = 0;
    double ac = 0; // the high-pass filter's time constant before the detector, in cells; 0 none
};

// Which sequences are taken: those of the typed entry's run rule (never four equal bits in a
// row), or any (--runs=any), every band then drawn by its record's rule.
enum class Runs { rule, any };

// How a run goes, as the command line or the page asks for it.
struct Run {
    std::string bits; // a sequence given beforehand, which breaks no rule of the typed entry:
                      // no menu, no prompt; empty for the menu
    long seed = -1;   // the random sequences drawn from it (0 to 65535); below 0 the clock
    Lang lang = Lang::ro;
    pc::Theme theme = pc::Theme::dark;
    ScreenId screen = ScreenId::codes;
    Mode mode = Mode::shown;
    Texts texts = {};
    short questions = 0; // with Mode::quiz, how many (1 to 20)
    ReadAsked read = {};
    Runs runs = Runs::rule;
    // The conventions its codes follow (--convention), by name; none for every default.
    std::vector<std::string> conventions = {};
    // The codes the first screen shows, in order (--codes), by their records' names; none for
    // its eight as always.
    std::vector<std::string> codes = {};
};

// The views, one a row of the table of views and numbered as its rows are.
enum class ViewId {
    screen,
    quiz,
    step,
    explore,
    spectrum,
    group,
    worksheet,
    print,
    stats,
    read,
    count
};
