// The footer's note of a screen drawn without the run rule, so that a figure says what it
// shows.
#pragma once
#include <string>

#include "flow/run.h"

// "The run rule is off: ..." with Runs::any; empty under the rule.
std::string runs_note(const Run &run);
// The note of the run rule followed now, centred at y in the small font; nothing under the rule.
void draw_runs_note(short x, short y);
