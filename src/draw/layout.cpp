#include "draw/layout.h"

#include "draw/graph.h"

Layout layout_of(short bits, short cells) {
    return {maxx, maxy, bits, cells > bits ? cells : bits};
}
