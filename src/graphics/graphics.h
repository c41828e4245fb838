// The graphics screen as the program drives it: a current viewport, line style and text style,
// and immediate drawing calls. Every call that draws is also kept as a primitive, so that the
// same picture can be rasterised on the framebuffer and written out as vectors.
#pragma once
#include <vector>

#include "picture/primitive.h"
#include "picture/raster.h"

namespace pc {

void initgraph(short *driver, short *mode, const char *path);
// The screen as initgraph leaves it, with the display kept open: black, nothing drawn, the
// styles and the viewport of the start.
void cleardevice();
// The colour of the lines drawn from now on (0 to 15); texts stay white.
void setcolor(short colour);
short getmaxx();
short getmaxy();
void setviewport(short left, short top, short right, short bottom, short clip);
void settextstyle(short font, short direction, short size);
void settextjustify(short horiz, short vert);
void outtextxy(short x, short y, const char *text);
void setlinestyle(short style, unsigned short pattern, short thickness);
void line(short x1, short y1, short x2, short y2);
void restorecrtmode();
// Names the band about to be drawn; the picture is unchanged, the vector image groups by it.
void band(const char *name);

bool graphics_open();
// The screen as pixels, and what was drawn on it since it opened, in the order it was drawn.
const Framebuffer &screen();
const std::vector<Primitive> &drawn();

// One key. On the graphics screen the picture is finished once the program waits: this is
// where it is saved to the file asked for, then shown, and the key read from the display.
// On the console it is the next key of standard input. -1 at the end of input.
short getch();

// For a screen drawn again while it is shown: shows it as it stands, saving nothing; and the
// next key of the display (console/keys.h: arrows and clicks too).
void show_screen();
int display_key();
// Saves the screen as it stands to the files asked for, as getch would, without a wait.
void save_shown();
// Keeps the screen as it stands as the one a page downloads, writing no file.
void keep_shown();

} // namespace pc
