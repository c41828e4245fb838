// The widths at which a picture of the screen, shown at some scale, has its lines: found by
// looking at the picture where each line drawn on the screen should be, so that a picture made
// any way (drawn again, copied, a window's screenshot) can be judged the same way.
#pragma once
#include <set>
#include <vector>

#include "picture/primitive.h"
#include "picture/scaled.h"

// Every width seen for each kind of line; one value in each when every line of a kind is
// equally wide. A line whose middle is dark counts as 0 wide.
struct SeenWidths {
    std::set<int> thin_vertical, thin_horizontal, thick, dots;
};

// The level lines of `drawn` at least 4 screen pixels long, looked for in `picture`, which shows
// the screen at `scale` from its top left corner.
SeenWidths seen_widths(const pc::ScaledImage &picture, const std::vector<pc::Primitive> &drawn,
                       double scale);
