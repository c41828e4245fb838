// The program: the menu, the sequence, the graphics screen with its nine bands, the last key.
#pragma once
#include <string>

// The title and the nine bands of the n bits in secv, on the graphics screen just opened,
// its extents in maxx and maxy and its viewport the whole screen.
void draw_screen(short n);

// Opens the graphics screen as the program does before its bands: extents in maxx and maxy,
// the viewport the whole screen.
void open_screen();

// Whether a run also writes its codes as text on standard output once its screen is drawn
// (--print): nine lines in the bands' order on the screen.
extern bool print_codes;
// Those nine lines for the sequence draw_screen drew last, each ending in a newline.
std::string codes_text();

// The eight code stores back to zero, as when the program starts; secv stays.
void clear_code_stores();
// Every store back to zero, and the screen's extents, as when the program starts: for a page,
// which runs the program again without starting afresh. The program itself never clears them.
void clear_stores();

// Runs the program once; 0 when it ran to its end, 1 when the input ended before the
// sequence was complete. A random sequence is drawn from seed (0 to 65535), or from the clock
// when seed is below 0.
int program(long seed = -1);
// Runs it for a sequence given beforehand, as a figure is made: no menu and no prompt, the
// screen at once, then the last key. bits breaks no rule of secventa_gresita; seed is for the
// random sequences of --explore, as in program.
int program_given(const char *bits, long seed = -1);
