#include "views/views.h"

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
const ViewRow rows[] = {
    {ViewId::screen, "", Text::count, Text::count, PageButton::none, Text::count, false, Text::count, {nullptr}, 0, 0,
     [](Run &r) { r.mode = Mode::shown; }},
    // The exercises draw their own sequences, and write their own lines.
    {ViewId::quiz, "quiz", Text::help_quiz, Text::quiz_page_button, PageButton::reopens,
     Text::quiz_page_button, false, Text::count,
     {"--bits", "--step", "--explore", "--worksheet", "--print", "--stats", nullptr}, 5, 6,
     [](Run &r) { r.mode = Mode::quiz; if (r.questions == 0) r.questions = 5; }},
    {ViewId::step, "step", Text::help_step, Text::page_step, PageButton::asks, Text::count, false,
     Text::page_step_help_touch,
     {"--explore", "--worksheet", nullptr}, 1, 5,
     [](Run &r) { r.mode = Mode::step; }},
    {ViewId::explore, "explore", Text::help_explore, Text::page_explore, PageButton::asks,
     Text::count, false, Text::page_explore_help_touch,
     {"--worksheet", nullptr}, 3, 4,
     [](Run &r) { r.mode = Mode::explore; }},
    // The spectra are of no sequence.
    {ViewId::spectrum, "spectrum", Text::help_spectrum, Text::page_spectrum, PageButton::reopens,
     Text::count, false, Text::count,
     {"--bits", "--explore", "--step", "--quiz", "--worksheet", "--group", "--stats", nullptr}, 6, 8,
     [](Run &r) { r.screen = ScreenId::spectra; }},
    // The group codes' screen is explored, but neither stepped through, asked about nor left
    // empty.
    {ViewId::group, "group", Text::help_group, Text::page_group, PageButton::reopens,
     Text::page_group_back, true, Text::count,
     {"--step", "--quiz", "--worksheet", nullptr}, 2, 3,
     [](Run &r) { r.screen = ScreenId::group; }},
    {ViewId::worksheet, "worksheet", Text::help_worksheet, Text::page_worksheet, PageButton::reopens,
     Text::page_answer_key, true, Text::count,
     {nullptr}, 4, 7,
     [](Run &r) { r.mode = Mode::worksheet; }},
    {ViewId::print, "print", Text::help_print, Text::page_copy, PageButton::none, Text::count, false,
     Text::count, {nullptr}, 0, 1,
     [](Run &r) { r.texts.print = true; }},
    {ViewId::stats, "stats", Text::help_stats, Text::page_stats, PageButton::toggles, Text::count,
     false, Text::count, {nullptr}, 0, 2,
     [](Run &r) { r.texts.stats = true; }},
};
// clang-format on

// Whether row cannot go with other.
bool excludes(const ViewRow &row, const ViewRow &other) {
    for (const char *const *name = row.excludes; *name; ++name)
        if (std::string_view(*name + 2) == other.name) return true;
    return false;
}

static_assert(std::size(rows) == Asked().size(), "a flag for each row");

} // namespace

std::span<const ViewRow> views() {
    return rows;
}

const ViewRow &view(ViewId id) {
    for (const ViewRow &row : rows)
        if (row.id == id) return row;
    return rows[0];
}

const ViewRow *view_named(std::string_view name) {
    for (const ViewRow &row : rows)
        if (!name.empty() && name == row.name) return &row;
    return nullptr;
}

namespace {

// Whether the option named ("--bits", "--explore") is among those given.
bool given(const char *option, const Asked &asked, bool bits_given) {
    std::string_view name = option + 2; // past "--"
    const ViewRow *row = view_named(name);
    return row ? asked[size_t(row->id)] : name == "bits" && bits_given;
}

} // namespace

bool views_clash(const Asked &asked, bool bits_given, std::string &first, std::string &second) {
    for (const ViewRow &row : rows) {
        if (!asked[size_t(row.id)]) continue;
        for (const char *const *other = row.excludes; *other; ++other)
            if (given(*other, asked, bits_given)) {
                first = std::string("--") + row.name;
                second = *other;
                return true;
            }
    }
    return false;
}

Asked views_taken(const Asked &asked, bool &bits_kept) {
    short highest = 0;
    for (const ViewRow &row : rows) highest = std::max(highest, row.rank);
    Asked taken;
    // From the highest rank down, each view asked for that goes with those taken before it.
    for (short rank = highest; rank >= 0; --rank)
        for (const ViewRow &row : rows) {
            if (row.rank != rank || !asked[size_t(row.id)]) continue;
            bool clashes = false;
            for (const ViewRow &other : rows)
                if (taken[size_t(other.id)] && (excludes(row, other) || excludes(other, row)))
                    clashes = true;
            if (!clashes) taken[size_t(row.id)] = true;
        }
    for (const ViewRow &row : rows)
        if (taken[size_t(row.id)])
            for (const char *const *other = row.excludes; *other; ++other)
                if (std::string_view(*other) == "--bits") bits_kept = false;
    return taken;
}

void ask_views(const Asked &asked, Run &run) {
    for (const ViewRow &row : rows)
        if (asked[size_t(row.id)]) row.ask(run);
}
