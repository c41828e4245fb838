// The footer's note of a screen drawn without the run rule, so that a figure says what it
// shows (drawn with the conventions' note by draw_footer_note).
#pragma once
#include <string>

#include "flow/run.h"

// "The run rule is off: ..." with Runs::any; empty under the rule.
std::string runs_note(const Run &run);
