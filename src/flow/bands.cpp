#include "flow/bands.h"

#include <algorithm>

#include "codes/codes.h"
#include "codes/stores.h"
#include "draw/graph.h"

const Band bands[9] = {
    {"SECV.", nullptr, secv, 1, 1, 1, 0, 0}, {"NRZI", NRZI, nrzi, 2, 2, 0, 0, 0},
    {"FM", FM, fm, 2, 3, 0, 0, 0},           {"MFM", MFM, mfm, 2, 4, 0, 0, 0},
    {"M2FM", M2FM, m2fm, 2, 5, 0, 0, 0},     {"PE", PE, pe, 2, 6, 0, 0, 0},
    {"DUO", DUO, duo, 1, 8, 0, 1, 0},        {"BIP", BIP, bip, 1, 9, 0, 1, 1},
    {"TB", TB, tb, 1, 7, 0, 1, 0},
};

const Band &sequence_band() {
    return bands[0];
}

std::vector<const Band *> bands_from_top() {
    std::vector<const Band *> from_top;
    for (const Band &b : bands) from_top.push_back(&b);
    std::sort(from_top.begin(), from_top.end(),
              [](const Band *a, const Band *b) { return a->row < b->row; });
    return from_top;
}

const char *label(const Band &b) {
    return b.name;
}

// Ten rows of a tenth of the screen's height: the title in the first, a band in each other,
// 20 pixels kept clear under each.
short band_top(const Band &b) {
    return static_cast<short>(b.row * (maxy / 10));
}
short band_bottom(const Band &b) {
    return static_cast<short>((b.row + 1) * (maxy / 10) - 20);
}
