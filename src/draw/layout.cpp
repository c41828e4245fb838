/*
 * Remembers how bands are spread and builds each Layout from the current screen.
 */
#include "draw/layout.h"

#include "draw/graph.h"

namespace {
short spread = 0;
} // namespace

Layout layout_of(short bits, short cells) {
    return {maxx, maxy, bits, cells > bits ? cells : bits, spread};
}

void spread_bands(short count) {
    spread = count;
}
