// The exercises (--quiz=N): N questions on the codes, answered a line at a time on the console
// where the screen is shown nowhere, else typed on the graphics screen; the verdict after each
// answer, the score at the end.
#pragma once

// Asks count questions, the generator seeded already, on the graphics screen it opens and closes
// again. 0 when every question was answered; 1 when the input ended, or Esc was pressed, before:
// the score so far is said all the same. The screen the run ends on is kept as the last.
int quiz(short count);
