// What a band shows in one bit's cell, as the lessons word it.
#pragma once

// What a band shows in one bit's cell: a change of level at the cell's start (never in the
// first cell, which has nothing before it) and in its middle; an impulse code's impulse (its
// sign, 0 for none), which stands at the start or, for a mid-cell code, in the middle.
struct Seen {
    bool start = false, middle = false;
    short impulse = 0;
};
