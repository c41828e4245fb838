#include "views/program.h"

#include "codes/conventions.h"
#include "codes/stores.h"
#include "console/console.h"
#include "console/terminal.h"
#include "flow/bands.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "views/screens.h"
#include "views/views.h"

void set_up_run(const Run &run) {
    set_lang(run.lang);
    follow_runs(run.runs);
    pc::set_theme(run.theme);
    apply_conventions(run.conventions);
    choose_codes(run.codes);
    clear_stores();
}

int program(const Run &run) {
    short mod = 0, n = 20;

    set_up_run(run);
    for (const ViewRow &row : views())
        if (row.instead && row.asked(run)) return row.instead(run);
    if (!run.bits.empty())
        secventa_gata(run.bits.c_str(), n);
    else if (!dialogue(mod, n))
        return 1;
    seed_generator(run.seed);
    open_screen();
    if (mod == 1) secventa_oarecare(n);
    // The screen drawn, the view on it, the texts at their time: at once, or, where the screen
    // is the terminal's alternate one, once the text screen is back.
    const BandScreen &screen = band_screen(run.screen);
    const ViewRow &view = view_on_screen(run);
    screen.draw(n, view.empty_bands ? 0 : n);
    RunTexts texts(screen, run);
    view.on_screen(n, screen, run, texts);
    pc::restorecrtmode();
    texts.at_end(n);
    return 0;
}
