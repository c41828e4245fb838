// The command line: how the graphics screen is shown and whether it is saved, and, for making
// figures, a sequence given beforehand or the seed of the random one.
#pragma once
#include <string>
#include <vector>

#include "display/display.h"
#include "flow/run.h"

struct Options {
    const pc::Display *display = pc::find_display("auto"); // as --display names it
    std::vector<std::string> saves; // the files for the finished screen, .png or .svg
    int scale = 1;                  // the PNGs' size, times the screen's (--scale, 1 to 4)
    std::string exported; // the file the exercises are written to instead of asked (--export)
    Run run; // --bits, --seed, the views (--explore, --step, ...), --lang, --theme: how it runs
};

// The outcome of reading the command line.
enum class Parsed {
    Run,     // run the program with these options
    Message, // print message on standard output and end with status 0 (help, version)
    Error,   // print message on standard error and end with status 2
};

// Reads the command line into options; the language it asks for is the language of every text
// from then on, its messages' too.
Parsed parse_options(int argc, const char *const *argv, Options &options, std::string &message);
// Why a sequence given beforehand (bits, from where: "--bits") breaks a rule of the typed entry,
// as one line without its end; empty when it breaks none. With Runs::any, runs of equal bits
// break none.
std::string sequence_refused(const std::string &bits, const char *where, Runs runs);
// Whether value names a run rule (only "any", as --runs takes it), set in runs.
bool runs_named(const std::string &value, Runs &runs);
// The line that refuses value as a run rule, given as where names it ("--runs", "#runs").
std::string runs_refused(const std::string &value, const char *where);
// Why a list of conventions ("pe-ieee,nrzi-space") given at where ("--convention") is refused,
// one line naming those there are: a name there is not (an empty one too) or one given twice;
// empty when taken, its names in names.
std::string conventions_refused(const std::string &list, const char *where,
                                std::vector<std::string> &names);
// Why a list of codes ("NRZI,fm,MFM") given at where ("--codes") is refused, one line naming
// those there are: a name no code has (an empty one, the sequence's too) or a code given twice,
// in any case; empty when taken, the records' names in names, in order.
std::string codes_refused(const std::string &list, const char *where,
                          std::vector<std::string> &names);
// Whether text is digits alone (leading zeros too) for a number from 0 to most, set in number.
bool whole_number(const std::string &text, long most, long &number);
// Whether text names a seed, 0 to 65535 as --seed takes it, set in seed.
bool seed_named(const std::string &text, long &seed);
// The line that refuses value as a language, or as a theme, given as where names it ("--lang",
// "#lang"), without its end; the names it would take listed from their tables.
std::string lang_refused(const std::string &value, const char *where);
std::string theme_refused(const std::string &value, const char *where);
