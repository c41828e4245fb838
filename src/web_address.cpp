#include "web_address.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "options.h"
#include "texts/shown_value.h"

namespace {

// clang-format off
EM_JS(int, address_part_size, (const char *name), {
    return page_address.measure(UTF8ToString(name));
});
EM_JS(void, address_part_copy, (char *to, int size), {
    stringToUTF8(page_address.taken, to, size + 1);
});
EM_JS(bool, address_has, (const char *name), { return page_address.has(UTF8ToString(name)); });
EM_JS(void, page_note, (const char *text), { Module.note(UTF8ToString(text)); });
// clang-format on

// The part of the address of that name; false when there is none, or it is a name alone.
bool address_part(const char *name, std::string &value) {
    int size = address_part_size(name);
    if (size < 0) return false;
    value.assign(static_cast<size_t>(size) + 1, '\0');
    address_part_copy(value.data(), size);
    value.resize(static_cast<size_t>(size));
    return true;
}

// The sequence the address gives, when it breaks no rule; else the page says why, and the
// run starts from the menu.
std::string bits_of_address(Runs runs) {
    std::string bits;
    if (!address_part("bits", bits)) return "";
    std::string refused = sequence_refused(bits, "#bits", runs);
    if (refused.empty()) return bits;
    page_note(refused.c_str());
    return "";
}

// The run rule the address gives: #runs=any, else the rule; another value is said on the page.
Runs runs_of_address() {
    std::string value;
    Runs runs = Runs::rule;
    if (address_part("runs", value) && !runs_named(value, runs))
        page_note(runs_refused(value, "#runs").c_str());
    return runs;
}

// The seed the address gives (#seed=N, as --seed), -1 for the clock when it gives none; one
// out of range is said on the page. The same seed gives the same random sequence, the same
// spectra and the same exercises to everyone given the address.
long seed_of_address() {
    std::string value;
    long seed = -1;
    if (address_part("seed", value) && !seed_named(value, seed)) {
        page_note(text(Text::option_seed_range, {"#seed", shown_value(value)}).c_str());
        return -1;
    }
    return seed;
}

// The exercises' count the address gives (#quiz=N, 1 to 20; #quiz alone leaves it to the
// view); false for one they cannot have, which is said on the page.
bool questions_of_address(short &questions) {
    std::string value;
    long count = 0;
    if (!address_part("quiz", value)) return true;
    if (!whole_number(value, 20, count) || count < 1) {
        page_note(text(Text::option_quiz_range, {"#quiz", shown_value(value)}).c_str());
        return false;
    }
    questions = static_cast<short>(count);
    return true;
}

// The conventions the address gives (#convention=pe-ieee,nrzi-space, as --convention); a list
// with a name it cannot take is said on the page and left out whole.
std::vector<std::string> conventions_of_address() {
    std::string list;
    std::vector<std::string> names;
    if (!address_part("convention", list)) return names;
    std::string refused = conventions_refused(list, "#convention", names);
    if (!refused.empty()) page_note(refused.c_str());
    return names;
}

// The codes the address gives the first screen (#codes=NRZI,FM,MFM, as --codes); a list with a
// name it cannot take is said on the page and left out whole.
std::vector<std::string> codes_of_address() {
    std::string list;
    std::vector<std::string> names;
    if (!address_part("codes", list)) return names;
    std::string refused = codes_refused(list, "#codes", names);
    if (!refused.empty()) page_note(refused.c_str());
    return names;
}

// The views whose buttons open them on the page have a key in its address.
bool in_address(const ViewRow &row) {
    return row.page == PageButton::asks || row.page == PageButton::reopens;
}

// The view's part left out, or the sequence's (row null), said on the page beside the view
// taken it does not go with.
void say_left_out(const ViewRow *row, const Asked &taken) {
    if (const ViewRow *against = taken_against(row, taken))
        page_note(text(Text::page_left_out, {row ? row->name : "bits", against->name}).c_str());
}

} // namespace

Lang lang_of_address() {
    std::string name;
    Lang l = Lang::ro;
    if (address_part("lang", name) && !lang_named(name, l))
        page_note(lang_refused(name, "#lang").c_str());
    return l;
}

pc::Theme theme_of_address() {
    std::string name;
    pc::Theme theme = pc::Theme::dark;
    if (address_part("theme", name) && !pc::theme_named(name, theme))
        page_note(theme_refused(name, "#theme").c_str());
    return theme;
}

// Exercises of a count they cannot have are not asked for. Each part left out for a view taken
// is said, the sequence first, then the views in the table's order.
Asked run_of_address(Run &run) {
    run.runs = runs_of_address();
    run.bits = bits_of_address(run.runs);
    run.seed = seed_of_address();
    run.conventions = conventions_of_address();
    Asked asked;
    for (const ViewRow &row : views())
        if (in_address(row) && address_has(row.name)) asked[size_t(row.id)] = true;
    bool bits_kept = true;
    Asked taken = views_taken(asked, bits_kept);
    if (taken[size_t(ViewId::quiz)] && !questions_of_address(run.questions)) {
        asked[size_t(ViewId::quiz)] = false;
        bits_kept = true;
        taken = views_taken(asked, bits_kept);
    }
    if (!bits_kept && !run.bits.empty()) say_left_out(nullptr, taken);
    for (const ViewRow &row : views())
        if (asked[size_t(row.id)] && !taken[size_t(row.id)]) say_left_out(&row, taken);
    if (!bits_kept) run.bits.clear();
    // The views of another screen, or of their own codes, take none chosen.
    run.codes = codes_of_address();
    for (ViewId id : {ViewId::quiz, ViewId::spectrum, ViewId::group})
        if (!run.codes.empty() && taken[size_t(id)]) {
            page_note(text(Text::page_left_out, {"codes", view(id).name}).c_str());
            run.codes.clear();
        }
    return taken;
}
