/*
 * Runs a view: draws it, then hands it each key and redraws, beeps or returns as the outcome it
 * gives back says.
 */
#include "flow/view.h"
#include "graphics/graphics.h"
#include "sound/speaker.h"

void run_view(View &view) {
    view.draw();
    for (;;) {
        Outcome outcome = view.take(pc::display_key(view.clicks(), view.wait_ms()));
        if (outcome.ended) return;
        if (outcome.changed) view.draw();
        if (outcome.refused) refusal_beep();
    }
}

void refusal_beep() {
    pc::tone(1000, 500);
}

void UntilAKey::draw() {
    pc::show_screen();
}
