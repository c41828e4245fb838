// The graphics screen as the program drives it: a current viewport, line style and text style,
// and immediate drawing calls. Every call that draws is also kept as a primitive, so that the
// same picture can be rasterised on the framebuffer and written out as vectors.
#pragma once
#include <string>
#include <vector>

#include "platform/raster.h"

namespace pc {

void initgraph(short *driver, short *mode, const char *path);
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

// What was drawn, in screen coordinates, in the order it was drawn.
struct Primitive {
    enum class Kind { Line, Text, Band } kind;
    int x1, y1, x2, y2; // a line's ends, or a text's point in x1, y1
    LineStyle style;    // lines
    int thickness;      // lines
    Rect clip;          // lines and texts: what lies outside is not drawn
    std::string text;   // a text, or a band's name
    int size;           // texts
    int hjust, vjust;   // texts
};

bool graphics_open();
const Framebuffer &screen();
const std::vector<Primitive> &drawn();

} // namespace pc
