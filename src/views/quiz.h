// The exercises (--quiz=N): N questions on the codes, answered a line at a time on the console
// where the screen is shown nowhere, else typed on the graphics screen; the verdict after each
// answer, the score at the end.
#pragma once
#include <string>

#include "views/question.h"

// Asks count questions, the generator seeded already, on the graphics screen it opens and closes
// again. 0 when every question was answered; 1 when the input ended, or Esc was pressed, before:
// the score so far is said all the same. The screen the run ends on is kept as the last.
int quiz(short count);

// The question's band as the console shows it before asking: the code's --print line, the
// sequence's for an encode question, the symbols alone for a name question.
std::string band_line(const Question &q);
// The prompt the answer is typed after.
std::string prompt_of(const Question &q);
// The graphics screen, open already, as a display shows question number of count before a key
// is typed, without the cursor and the line of keys, which are the program's own.
void draw_question(const Question &q, short number, short count);
