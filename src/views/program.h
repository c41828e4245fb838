// The program run once: the view the run asks for, as the table of views has it, on the
// sequence the menu, the typed entry or the run itself gives.
#pragma once
#include "flow/run.h"

// Runs the program once, from stores as at the start: the menu and the sequence, the screen
// and the view on it, and the texts asked for; or the exercises, or the spectra, instead. 0
// when it ran to its end, 1 when the input ended before the sequence was complete, or before
// the last question was answered.
int program(const Run &run = {});
// What every run sets first, from stores as at the start: the language, the run rule, the
// theme and the conventions it asks for.
void set_up_run(const Run &run);
