// The conventions (--convention, #convention): each a variant of one code's record, which the
// run's records become once applied, so that every view, reading the records, follows them.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codes/code.h"
#include "texts/texts.h"

struct Convention {
    const char *name; // "pe-ieee": as the command line and the page's address name it
    const char *code; // the code it changes ("PE"); its label stays
    // What replaces the record's own: the rule, the first screen's encoder into its store, the
    // lesson's reasons (null: the record's), the name question's mark (Text::count: the
    // record's), and the sentence --explain adds to the code's paragraph.
    std::vector<short> (*encode)(std::span<const short> bits);
    short (*fill)(short count);
    Text (*why)(std::span<const short> bits, std::span<const short> entries, short k,
                const Seen &seen);
    Text mark;
    Text explained;
};

// Every convention, in the order --help lists them.
std::span<const Convention> conventions();
// The one of that name, exactly as written; null for none.
const Convention *convention_named(std::string_view name);
// The records as the named conventions make them, every other record as it always is; none
// named puts every record back. Names not in the table are passed over.
void apply_conventions(std::span<const std::string> names);
// The conventions applied now, in the table's order.
std::vector<const Convention *> applied_conventions();
// The convention the record follows now, or null for its default.
const Convention *convention_of(const Code &code);
// The footer's note on a screen drawn with conventions, naming them ("conventii: pe-ieee,
// nrzi-space"); empty with none.
std::string conventions_note();
