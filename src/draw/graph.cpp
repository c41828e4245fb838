#include "draw/graph.h"

#include "console/numeric.h"
#include "graphics/graphics.h"

short maxx, maxy;

namespace {

// The left end of cell i of a code band of bit cells bx wide: half cell 2k starts on grid line
// k, half cell 2k+1 in the middle of bit cell k. A bit's two halves then fill its grid cell
// whole, also when bx is odd.
short half_cell(short xi, short bx, short i) {
    return xi + (i / 2) * bx + (i % 2) * (bx / 2);
}

} // namespace

void graph(const char *text, const short *sir, short n, short xi, short yi, short xf, short yf,
           short dot, short tip, short dfz) {
    float sx;
    short zero, i;
    int dec, sign;

    pc::band(text);
    if (n < 1) return;  // no cells to divide the band into
    sx = (xf - xi) / n; // the remainder is dropped once, for the whole band
    zero = yi + (yf - yi) / 2;
    pc::outtextxy(0, zero, text);
    if (dot == 1) {
        for (i = 0; i < n; i++)
            pc::outtextxy(xi + i * sx + sx / 2.0, zero, pc::ecvt(sir[i], 1, &dec, &sign));
        short colour = pc::getcolor();
        pc::setcolor(pc::grid_colour());
        for (i = 0; i <= 2 * n; i += 2) {
            pc::setlinestyle(1, 0, 1);
            pc::line(xi + i * (sx / 2.0), yi, xi + i * (sx / 2.0), maxy);
        }
        pc::setcolor(colour);
    }
    pc::setlinestyle(0, 0, 1);
    if (tip == 0) {
        // A code band, with no digits and two half cells a bit, is laid on the grid of its
        // bits, the SECV. band's; dividing the span by the half cells would drift the bits off
        // the grid, a pixel a bit, wherever a bit cell is an odd number of pixels wide.
        bool halves = dot != 1 && n % 2 == 0;
        short bx = (xf - xi) / (n / 2 > 0 ? n / 2 : 1);
        // Cell i is drawn from the pair of entries i and i+1: a change shows as its right edge.
        for (i = 0; i <= n; i++) {
            short x1 = xi + i * sx, x2 = xi + (i + 1) * sx;
            if (halves) x1 = half_cell(xi, bx, i), x2 = half_cell(xi, bx, i + 1);
            if (sir[i] == 0 && sir[i + 1] == 0) tren(x1, yi, x2, yf, 1, 0);
            if (sir[i] == 0 && sir[i + 1] == 1) tren(x1, yi, x2, yf, 1, 1);
            if (sir[i] == 1 && sir[i + 1] == 0) tren(x1, yi, x2, yf, 0, 2);
            if (sir[i] == 1 && sir[i + 1] == 1) tren(x1, yi, x2, yf, 0, 3);
        }
    }
    if (tip == 1) {
        pc::line(xi, zero, xf, zero);
        pc::setlinestyle(0, 0, 3);
        for (i = 0; i < n; i++)
            if (sir[i] == 1 || sir[i] == -1)
                impuls(xi + i * sx, zero, (yf - yi) / 2 * sir[i], dfz * sx / 2.0);
        pc::setlinestyle(0, 0, 1);
    }
}

void tren(short x1, short y1, short x2, short y2, short amp1, short tip) {
    short amp = y2 - y1;
    pc::setlinestyle(0, 0, 1);
    pc::line(x1, y1 + amp1 * amp, x2, y1 + amp1 * amp);
    if (tip == 1 || tip == 2) pc::line(x2, y1, x2, y1 + amp);
}

void impuls(short x1, short y1, short amp, short dfz) {
    pc::line(x1 + dfz, y1, x1 + dfz, y1 - amp);
}
