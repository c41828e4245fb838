/*
 * Chooses the footer's note from the run's `runs` alone, whatever its bits or screen.
 */
#include "flow/runs_note.h"

#include "texts/texts.h"

std::string runs_note(const Run &run) {
    return run.runs == Runs::any ? text(Text::runs_off) : "";
}
