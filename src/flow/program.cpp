#include "flow/program.h"

#include <algorithm>

#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/terminal.h"
#include "draw/graph.h"
#include "flow/bands.h"
#include "flow/entry.h"
#include "flow/explore.h"
#include "flow/lesson.h"
#include "flow/quiz.h"
#include "flow/step.h"

namespace {

// A band's label padded to six columns, then what it draws.
std::string band_text(const Band &b, short n) {
    std::string line = label(b);
    line.resize(6, ' ');
    return line + band_symbols(b, n) + "\n";
}

// The screen waited on, explored or stepped through, and closed, its codes written as text when
// asked (with --step, the lesson of every bit in their place, and no stepping): at once, or,
// where the screen is the terminal's alternate one, once the text screen is back. Explored,
// they are those of the sequence it ended on.
void finish(short n, const Run &run) {
    bool stepped = run.step && !run.print;
    if (run.explore) explore(n);
    if (stepped) step(n);
    auto written = [&] { return run.step ? lesson_text(n) : codes_text(n); };
    bool printed = run.print && !pc::alternate_screen_on();
    if (printed) pc::printf(written().c_str());
    if (!run.explore && !stepped) {
        pc::keep_screen(screen_caption(n), true);
        // The page's buttons ask for exploring or stepping while the screen already waits for
        // its key.
        pc::Key key = pc::getch();
        if (key == pc::explore_key) explore(n);
        if (key == pc::step_key) step(n);
    }
    pc::restorecrtmode();
    if (run.print && !printed) pc::printf(written().c_str());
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

std::string band_symbols(const Band &b, short n) {
    std::string symbols;
    for (short sir : b.store.first(b.per_bit * n))
        symbols += impulses(b) ? (sir > 0 ? '+' : sir < 0 ? '-' : '0') : (sir == 1 ? '1' : '0');
    return symbols;
}

std::string codes_text(short n) {
    std::string text;
    for (const Band *b : bands_from_top()) text += band_text(*b, n);
    return text;
}

pc::Caption screen_caption(short n) {
    std::string bits;
    for (short i = 0; i < n; i++) bits += secv[i] == 1 ? '1' : '0';
    const char *title = text(Text::screen_title);
    return {title, std::string(title) + ": " + bits, codes_text(n), ""};
}

void draw_band(const Band &b, const short *store, short n, short row, const char *label,
               short viewport_top) {
    short y = maxy / 10, top = static_cast<short>(row * y - viewport_top);
    graph(label ? label : "", store, static_cast<short>(b.per_bit * n), cells_left, top, maxx + 1,
          static_cast<short>(top + y - 20), b.dot, b.tip, b.dfz);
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
        draw_band(b, b.store.data(), n, b.row, label(b));
        if (b.encode && shown < n) pc::setviewport(0, 0, maxx, maxy, 1);
    }
}

void clear_code_stores() {
    for (const Band &b : bands)
        if (b.encode) std::fill(b.store.begin(), b.store.end(), 0);
}

void clear_stores() {
    for (const Band &b : bands) std::fill(b.store.begin(), b.store.end(), 0);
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
    clear_stores();
    if (run.quiz > 0) {
        seed_generator(run.seed);
        return quiz(run.quiz);
    }
    if (!run.bits.empty())
        secventa_gata(run.bits.c_str(), n);
    else if (!dialogue(mod, n))
        return 1;
    seed_generator(run.seed);
    open_screen();
    if (mod == 1) secventa_oarecare(n);
    draw_screen(n, run.worksheet ? 0 : n);
    finish(n, run);
    return 0;
}
