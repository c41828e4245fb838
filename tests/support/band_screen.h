// A graphics screen opened as the program opens it before its first band, with the band text
// style set: for drawing one band alone, in the tests and the benchmarks.
#pragma once

#include "draw/graph.h"
#include "graphics/graphics.h"

inline void open_band_screen() {
    short driver = 9, mode = 2;
    pc::initgraph(&driver, &mode, "");
    maxx = pc::getmaxx();
    maxy = pc::getmaxy();
    pc::setviewport(0, 0, maxx, maxy, 1);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
}
