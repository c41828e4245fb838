// The graphics screen as the program drives it: a current viewport, line style and text style,
// and immediate drawing calls. Every call that draws is also kept as a primitive, so that the
// same picture can be rasterised on the framebuffer and written out as vectors.
#pragma once
#include <vector>

#include "console/keys.h"
#include "picture/caption.h"
#include "picture/primitive.h"
#include "picture/raster.h"

namespace pc {

void initgraph(short *driver, short *mode, const char *path);
// The screen as initgraph leaves it, with the display kept open: black, nothing drawn, the
// styles and the viewport of the start.
void cleardevice();
// The colour of the lines drawn from now on (0 to 15); texts stay white.
void setcolor(short colour);
short getcolor();
// The colours of the screens from now on (dark until set); the framebuffer carries it to
// every output.
void set_theme(Theme theme);
// The colour of the dotted bit-cell grid in the screen's theme.
short grid_colour();
short getmaxx();
short getmaxy();
void setviewport(short left, short top, short right, short bottom, short clip);
void settextstyle(short font, short direction, short size);
void settextjustify(short horiz, short vert);
void outtextxy(short x, short y, const char *text);
// The same, with the text's shorter form for a display that writes texts on too few columns
// for it (the terminal's); the picture is text's.
void outtextxy(short x, short y, const char *text, const char *narrow);
// The lines drawn from now on: style 1 dotted, 2 sparse (a dot in four pixels), else solid;
// thickness 3, else 1.
void setlinestyle(short style, unsigned short pattern, short thickness);
void line(short x1, short y1, short x2, short y2);
void restorecrtmode();
// Names the band about to be drawn; the picture is unchanged, the vector image groups by it.
void band(const char *name);
// Draws again, on the screen as it stands, what was drawn on one before (drawn(), kept): each
// line and text in its own style, colour and clip, and kept as drawn again.
void replay(const std::vector<Primitive> &before);

bool graphics_open();
// The screen as pixels, and what was drawn on it since it opened, in the order it was drawn.
// The pixels are drawn from those calls here, at the first look after they were made.
const Framebuffer &screen();
const std::vector<Primitive> &drawn();

// One key. On the graphics screen the screen is shown as it stands and the key read from the
// display; on the console it is the next key of standard input.
Key getch();

// For a screen drawn again while it is shown: shows it as it stands; and the next key of the
// display, a click on the screen too when clicks is true, within ms milliseconds when ms is 0
// or above (else timeout_key).
void show_screen();
Key display_key(bool clicks, int ms = -1);
// Whether the open screen is shown nowhere: on no display, asked for or fallen back to.
bool screen_unseen();

// The screen as it stands, what was drawn on it and what it shows, for whoever keeps it: the
// native program writes the files asked for from the last, a page keeps each for download.
struct Settled {
    const std::vector<Primitive> &drawn;
    const Caption &caption;
    bool last; // the screen the run ends on; else one still being explored
    // Its pixels, drawn only for a keeper that looks at them.
    const Framebuffer &fb() const { return screen(); }
};
using Keeper = void (*)(const Settled &);
// Who keeps the screens; none until set.
void set_keeper(Keeper keeper);
// Hands the screen as it stands to the keeper.
void keep_screen(const Caption &caption, bool last);

} // namespace pc
