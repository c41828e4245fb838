// A graphics screen opened as the program opens it before its first band, with the band text
// style set: for drawing one band alone, in the tests and the benchmarks.
#pragma once

#include "flow/program.h"
#include "graphics/graphics.h"

inline void open_band_screen() {
    open_screen();
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
}
