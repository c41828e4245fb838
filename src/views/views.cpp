#include "views/views.h"

#include <algorithm>
#include <iterator>

#include "console/console.h"
#include "console/terminal.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "views/densities.h"
#include "views/explore.h"
#include "views/lesson.h"
#include "views/quiz.h"
#include "views/read.h"
#include "views/screen.h"
#include "views/screens.h"
#include "views/step.h"
#include "views/worksheet.h"

namespace {

// How each view runs on the drawn screen, and the texts it adds.

void shown_until_a_key(short &n, const BandScreen &screen, const Run &run, RunTexts &texts);

// Explored, the texts are those of the sequence it ended on.
void explored(short &n, const BandScreen &screen, const Run &run, RunTexts &texts) {
    explore(n, screen, run.texts.stats);
    texts.now(n);
}

// With --print, the lesson is written in place of the stepping, and the screen waits whole.
void stepped(short &n, const BandScreen &screen, const Run &run, RunTexts &texts) {
    if (run.texts.print) return shown_until_a_key(n, screen, run, texts);
    step(n);
    texts.now(n);
}

// Read back, the texts are those of the bands as the run asks them read, at once.
void read_on_screen(short &n, const BandScreen &screen, const Run &run, RunTexts &texts) {
    texts.now(n);
    read_view(n, screen, run);
}

// The worksheet's guides and texts over its empty bands, then shown as the answer key is.
void sheet(short &n, const BandScreen &screen, const Run &run, RunTexts &texts) {
    draw_worksheet(n);
    shown_until_a_key(n, screen, run, texts);
}

int asked_quiz(const Run &run) {
    seed_generator(run.seed);
    return quiz(run.questions);
}

int spectra(const Run &run) {
    return spectrum(run.seed, run.texts.print);
}

std::string printed(short n, const BandScreen &screen, const Run &run, bool) {
    if (run.mode == Mode::read) return reading_text(n, screen, run);
    return run.mode == Mode::step ? lesson_text(n) : screen.codes_text(n);
}

// Explored where the text can be written meanwhile, the table was written for every sequence
// shown, the last one too.
std::string costs(short n, const BandScreen &screen, const Run &run, bool meanwhile) {
    if (run.mode == Mode::read) return merit_text(screen);
    return run.mode == Mode::explore && meanwhile ? "" : stats_of(screen, n);
}

// clang-format off
const ViewRow rows[] = {
    {ViewId::screen, "", Text::count, Text::count, PageButton::none, Text::count, false, Text::count, {nullptr}, 0, 0,
     [](Run &r) { r.mode = Mode::shown; }, [](const Run &r) { return r.mode == Mode::shown; },
     nullptr, shown_until_a_key, false, nullptr},
    // The exercises draw their own sequences, and write their own lines.
    {ViewId::quiz, "quiz", Text::help_quiz, Text::quiz_page_button, PageButton::reopens,
     Text::quiz_page_button, false, Text::count,
     {"--bits", "--step", "--explore", "--worksheet", "--print", "--stats", nullptr}, 5, 6,
     [](Run &r) { r.mode = Mode::quiz; if (r.questions == 0) r.questions = 5; },
     [](const Run &r) { return r.mode == Mode::quiz; }, asked_quiz, nullptr, false, nullptr},
    {ViewId::step, "step", Text::help_step, Text::page_step, PageButton::asks, Text::count, false,
     Text::page_step_help_touch,
     {"--explore", "--worksheet", nullptr}, 1, 5,
     [](Run &r) { r.mode = Mode::step; }, [](const Run &r) { return r.mode == Mode::step; },
     nullptr, stepped, false, nullptr},
    {ViewId::explore, "explore", Text::help_explore, Text::page_explore, PageButton::asks,
     Text::count, false, Text::page_explore_help_touch,
     {"--worksheet", nullptr}, 3, 4,
     [](Run &r) { r.mode = Mode::explore; }, [](const Run &r) { return r.mode == Mode::explore; },
     nullptr, explored, false, nullptr},
    // The spectra are of no sequence.
    {ViewId::spectrum, "spectrum", Text::help_spectrum, Text::page_spectrum, PageButton::reopens,
     Text::count, false, Text::count,
     {"--bits", "--explore", "--step", "--quiz", "--worksheet", "--group", "--stats", nullptr}, 6, 8,
     [](Run &r) { r.screen = ScreenId::spectra; },
     [](const Run &r) { return r.screen == ScreenId::spectra; }, spectra, nullptr, false, nullptr},
    // The group codes' screen is explored, but neither stepped through, asked about nor left
    // empty.
    {ViewId::group, "group", Text::help_group, Text::page_group, PageButton::reopens,
     Text::page_group_back, true, Text::count,
     {"--step", "--quiz", "--worksheet", nullptr}, 2, 3,
     [](Run &r) { r.screen = ScreenId::group; },
     [](const Run &r) { return r.screen == ScreenId::group; }, nullptr, nullptr, false, nullptr},
    {ViewId::worksheet, "worksheet", Text::help_worksheet, Text::page_worksheet, PageButton::reopens,
     Text::page_answer_key, true, Text::count,
     {nullptr}, 4, 7,
     [](Run &r) { r.mode = Mode::worksheet; },
     [](const Run &r) { return r.mode == Mode::worksheet; }, nullptr, sheet, true,
     nullptr},
    {ViewId::print, "print", Text::help_print, Text::page_copy, PageButton::none, Text::count, false,
     Text::count, {nullptr}, 0, 1,
     [](Run &r) { r.texts.print = true; }, [](const Run &r) { return r.texts.print; }, nullptr,
     nullptr, false, printed},
    {ViewId::stats, "stats", Text::help_stats, Text::page_stats, PageButton::toggles, Text::count,
     false, Text::count, {nullptr}, 0, 2,
     [](Run &r) { r.texts.stats = true; }, [](const Run &r) { return r.texts.stats; }, nullptr,
     nullptr, false, costs},
    // Reading back draws its own screen of the sequence: its bands with their read signals.
    {ViewId::read, "read", Text::help_read, Text::page_read, PageButton::asks, Text::count, false,
     Text::count, {"--step", "--explore", "--quiz", "--worksheet", "--spectrum", nullptr}, 3, 9,
     [](Run &r) { r.mode = Mode::read; }, [](const Run &r) { return r.mode == Mode::read; },
     nullptr, read_on_screen, false, nullptr},
};
// clang-format on

// Whether row cannot go with other.
bool excludes(const ViewRow &row, const ViewRow &other) {
    for (const char *const *name = row.excludes; *name; ++name)
        if (std::string_view(*name + 2) == other.name) return true;
    return false;
}

// Whether row cannot go with a sequence given: its screen is of none.
bool takes_no_sequence(const ViewRow &row) {
    for (const char *const *name = row.excludes; *name; ++name)
        if (std::string_view(*name) == "--bits") return true;
    return false;
}

static_assert(std::size(rows) == Asked().size(), "a flag for each row");

// The view a page's button asks for, where it runs on this screen and goes with the run's
// views; null otherwise.
const ViewRow *asked_on_screen(const pc::Key &key, const Run &run) {
    if (key.kind != pc::Key::Kind::View || key.x < 0 || size_t(key.x) >= std::size(rows))
        return nullptr;
    const ViewRow &row = rows[key.x];
    if (row.page != PageButton::asks) return nullptr;
    Asked asked = asked_by(run);
    asked[size_t(ViewId::screen)] = false;
    asked[size_t(row.id)] = true;
    std::string first, second;
    return views_clash(asked, false, first, second) ? nullptr : &row;
}

// The texts first; then, the key that ends the wait being a page's button that asks for
// another view, that view on the screen.
void shown_until_a_key(short &n, const BandScreen &screen, const Run &run, RunTexts &texts) {
    texts.now(n);
    pc::Key key = wait_on_screen(n, screen, run);
    if (const ViewRow *row = asked_on_screen(key, run)) {
        Run asked = run;
        row->ask(asked);
        row->on_screen(n, screen, asked, texts);
    }
}

} // namespace

Asked asked_by(const Run &run) {
    Asked asked;
    for (const ViewRow &row : rows) asked[size_t(row.id)] = row.asked(run);
    return asked;
}

const ViewRow &view_on_screen(const Run &run) {
    for (const ViewRow &row : rows)
        if (row.on_screen && row.asked(run)) return row;
    return rows[0];
}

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
        if (taken[size_t(row.id)] && takes_no_sequence(row)) bits_kept = false;
    return taken;
}

const ViewRow *taken_against(const ViewRow *left_out, const Asked &taken) {
    const ViewRow *against = nullptr;
    for (const ViewRow &row : rows) {
        bool clashes = left_out ? excludes(row, *left_out) || excludes(*left_out, row)
                                : takes_no_sequence(row);
        if (taken[size_t(row.id)] && clashes && (!against || row.rank > against->rank))
            against = &row;
    }
    return against;
}

void ask_views(const Asked &asked, Run &run) {
    for (const ViewRow &row : rows)
        if (asked[size_t(row.id)]) row.ask(run);
}

void RunTexts::write(short n, bool meanwhile) {
    for (const ViewRow &row : views())
        if (row.text && row.asked(run)) pc::printf(row.text(n, screen, run, meanwhile).c_str());
    written = true;
}

void RunTexts::now(short n) {
    if (!written && !pc::alternate_screen_on()) write(n, true);
}

void RunTexts::at_end(short n) {
    if (!written) write(n, false);
}
