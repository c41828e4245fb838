// What was drawn, kept as vectors: the same picture that the framebuffer holds as pixels, for
// a writer that draws it again at any size.
#pragma once
#include <string>

#include "picture/raster.h"

namespace pc {

// One drawing call, in screen coordinates.
struct Primitive {
    enum class Kind { Line, Text, Band } kind;
    int x1, y1, x2, y2; // a line's ends, or a text's point in x1, y1
    LineStyle style;    // lines
    int thickness;      // lines
    uint8_t colour;     // lines and texts: the colour index drawn in
    Rect clip;          // lines and texts: what lies outside is not drawn
    std::string text;   // a text, or a band's name
    std::string narrow; // a text's shorter form, for a display that writes texts on fewer
                        // columns than it takes; empty for none
    int size;           // texts
    int hjust, vjust;   // texts
};

} // namespace pc
