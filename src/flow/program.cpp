#include "flow/program.h"

#include <algorithm>
#include <iterator>

#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/terminal.h"
#include "draw/graph.h"
#include "flow/bands.h"
#include "flow/densities.h"
#include "flow/entry.h"
#include "flow/explore.h"
#include "flow/group.h"
#include "flow/lesson.h"
#include "flow/quiz.h"
#include "flow/stats.h"
#include "flow/step.h"

namespace {

// The codes (--print; with --step, the lesson of every bit in their place) and their costs
// (--stats) as text, as the run asks for them. Explored where the text can be written
// meanwhile, the table was written for every sequence shown, the last one too.
void write_texts(short n, const Run &run, bool meanwhile) {
    if (run.texts.print)
        pc::printf((run.mode == Mode::step ? lesson_text(n) : codes_text(n)).c_str());
    if (run.texts.stats && !(run.mode == Mode::explore && meanwhile))
        pc::printf(stats_text(n).c_str());
}

// The key the finished screen waits for; with --stats, T shows the table on the screen until
// the next key first, as often as it is asked for.
pc::Key screen_key(short n, const Run &run) {
    for (;;) {
        pc::Key key = pc::getch();
        if (!run.texts.stats || !(key == pc::char_key('t') || key == pc::char_key('T'))) return key;
        // Input that ends while the table is shown ends the wait as well.
        if (stats_on_screen(n) == pc::input_end) return pc::input_end;
    }
}

// The screen waited on, explored or stepped through (--step with --print writes the lesson
// instead), and closed, its texts written when asked: at once, or, where the screen is the
// terminal's alternate one, once the text screen is back. Explored, they are those of the
// sequence it ended on.
void finish(short n, const Run &run) {
    bool explored = run.mode == Mode::explore;
    bool stepped = run.mode == Mode::step && !run.texts.print;
    if (explored) explore(n, run.texts.stats);
    if (stepped) step(n);
    bool printed = !pc::alternate_screen_on();
    if (printed) write_texts(n, run, printed);
    if (!explored && !stepped) {
        pc::keep_screen(screen_caption(n), true);
        // The page's buttons ask for exploring or stepping while the screen already waits for
        // its key; neither is offered on a worksheet, stepping not on the group codes.
        pc::Key key = screen_key(n, run);
        bool worksheet = run.mode == Mode::worksheet;
        if (key == pc::view_key(int(ViewId::explore)) && !worksheet) explore(n, run.texts.stats);
        if (key == pc::view_key(int(ViewId::step)) && !worksheet && run.screen != ScreenId::group)
            step(n);
    }
    pc::restorecrtmode();
    if (!printed) write_texts(n, run, printed);
}

// The generator seeded from seed, or from the clock when seed is below 0.
void seed_generator(long seed) {
    pc::srand(seed >= 0 ? static_cast<unsigned short>(seed) : pc::time(nullptr) & 0xFFFF);
}

// The menu, and the sequence it asks for; false when the input ended before the sequence was
// complete.
bool dialogue(short &mod, short &n) {
    pc::clrscr();
    pc::printf(text(Text::menu_heading));
    pc::printf(text(Text::menu_random));
    pc::printf(text(Text::menu_given));
    pc::printf(text(Text::menu_prompt));
    // What is no number, or no input at all, is an option other than 1 and 2.
    if (pc::scanf(&mod) != pc::read_number) mod = 0;
    pc::clrscr();
    return mod != 2 || secventa_data(n);
}

} // namespace

bool group_screen = false;

void draw_shown_screen(short n) {
    if (group_screen)
        draw_group_screen(n);
    else
        draw_screen(n);
}

short shown_cell_width(short n) {
    return group_screen ? group_cell_width(n) : static_cast<short>((maxx + 1 - cells_left) / n);
}

void draw_band(const char *label, const short *store, short count, short row, short xf, short dot,
               short tip, short dfz, short viewport_top) {
    short y = maxy / 10, top = static_cast<short>(row * y - viewport_top);
    graph(label, store, count, cells_left, top, xf, static_cast<short>(top + y - 20), dot, tip,
          dfz);
}

void draw_band(const Band &b, const short *store, short n, short row, const char *label,
               short viewport_top) {
    draw_band(label ? label : "", store, static_cast<short>(b.per_bit * n), row,
              static_cast<short>(maxx + 1), b.dot, b.tip, b.dfz, viewport_top);
}

std::string band_symbols(const Band &b, short n) {
    std::string symbols;
    for (short sir : b.store.first(b.per_bit * n))
        symbols += impulses(b) ? (sir > 0 ? '+' : sir < 0 ? '-' : '0') : (sir == 1 ? '1' : '0');
    return symbols;
}

std::string band_text(const Band &b, short n) {
    return padded(label(b)) + band_symbols(b, n) + "\n";
}

std::string codes_text(short n) {
    if (group_screen) return group_codes_text(n);
    std::string text;
    for (const Band *b : bands_from_top()) text += band_text(*b, n);
    return text;
}

pc::Caption screen_caption(short n) {
    std::string bits = sequence_bits(n);
    const char *title = text(Text::screen_title);
    return {title,
            std::string(title) + ": " + bits,
            {{"codes", codes_text(n)}, {"stats", stats_text(n)}, {"bits", bits}}};
}

void draw_title() {
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    pc::outtextxy(maxx / 2, 10, text(Text::screen_title));
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
}

void draw_screen(short n, short shown) {
    // A code band cut short ends two pixels before the next bit's grid line, clear of the
    // change or the impulse (three pixels wide) that the next bit draws on it.
    short cut = static_cast<short>(cells_left + shown * ((maxx + 1 - cells_left) / n) - 2);

    draw_title();

    // Each band's encoder fills its store, then the band is drawn from it.
    for (const Band &b : bands) {
        short count = static_cast<short>(b.per_bit * n);
        if (b.encode) b.encode(count);
        if (b.encode && shown < n) pc::setviewport(0, 0, cut, maxy, 1);
        draw_band(label(b), b.store.data(), count, b.row, maxx + 1, b.dot, b.tip, b.dfz);
        if (b.encode && shown < n) pc::setviewport(0, 0, maxx, maxy, 1);
    }
}

void clear_code_stores() {
    for (const Band &b : bands)
        if (b.encode) std::fill(b.store.begin(), b.store.end(), 0);
    for (const GroupBand &g : group_bands) std::fill(g.store.begin(), g.store.end(), 0);
}

void clear_stores() {
    clear_code_stores();
    std::fill(std::begin(secv), std::end(secv), 0);
    maxx = maxy = 0;
}

// The graphics screen opened, its extents set for the bands and its viewport the whole screen.
void open_screen() {
    short d = 9, m = 2;
    pc::initgraph(&d, &m, "");
    maxx = pc::getmaxx();
    maxy = pc::getmaxy();
    pc::setviewport(0, 0, maxx, maxy, 1);
}

int program(const Run &run) {
    short mod = 0, n = 20;

    set_lang(run.lang);
    pc::set_theme(run.theme);
    group_screen = run.screen == ScreenId::group;
    clear_stores();
    if (run.screen == ScreenId::spectra) return spectrum(run.seed, run.texts.print);
    if (run.mode == Mode::quiz) {
        seed_generator(run.seed);
        return quiz(run.questions);
    }
    if (!run.bits.empty())
        secventa_gata(run.bits.c_str(), n);
    else if (!dialogue(mod, n))
        return 1;
    seed_generator(run.seed);
    open_screen();
    if (mod == 1) secventa_oarecare(n);
    if (group_screen)
        draw_group_screen(n);
    else
        draw_screen(n, run.mode == Mode::worksheet ? 0 : n);
    finish(n, run);
    return 0;
}
