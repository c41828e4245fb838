// The program: the menu, the sequence, the graphics screen with its nine bands, the last key.
#pragma once

// Runs the program once; 0 when it ran to its end, 1 when the input ended before the
// sequence was complete.
int program();
