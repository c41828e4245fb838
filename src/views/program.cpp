#include "views/program.h"

#include "codes/stores.h"
#include "console/console.h"
#include "console/terminal.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "views/explore.h"
#include "views/lesson.h"
#include "views/quiz.h"
#include "views/screen.h"
#include "views/screens.h"
#include "views/spectrum.h"
#include "views/step.h"

namespace {

// The texts the run asks for, of the n bits shown: the codes (with --step, the lesson of every
// bit in their place) and their costs. Explored where the text can be written meanwhile, the
// table was written for every sequence shown, the last one too.
void write_texts(short n, const BandScreen &screen, const Run &run, bool meanwhile) {
    if (run.texts.print)
        pc::printf((run.mode == Mode::step ? lesson_text(n) : screen.codes_text(n)).c_str());
    if (run.texts.stats && !(run.mode == Mode::explore && meanwhile))
        pc::printf(stats_of(screen, n).c_str());
}

// The screen waited on, explored or stepped through (--step with --print writes the lesson
// instead), and closed, its texts written when asked: at once, or, where the screen is the
// terminal's alternate one, once the text screen is back. Explored, they are those of the
// sequence it ended on.
void finish(short n, const BandScreen &screen, const Run &run) {
    bool stepped = run.mode == Mode::step && !run.texts.print;
    if (run.mode == Mode::explore) explore(n, screen, run.texts.stats);
    if (stepped) step(n);
    bool printed = !pc::alternate_screen_on();
    if (printed) write_texts(n, screen, run, printed);
    if (run.mode != Mode::explore && !stepped) wait_on_screen(n, screen, run);
    pc::restorecrtmode();
    if (!printed) write_texts(n, screen, run, printed);
}

} // namespace

int program(const Run &run) {
    short mod = 0, n = 20;

    set_lang(run.lang);
    pc::set_theme(run.theme);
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
    const BandScreen &screen = band_screen(run.screen);
    screen.draw(n, run.mode == Mode::worksheet ? 0 : n);
    finish(n, screen, run);
    return 0;
}
