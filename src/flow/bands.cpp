#include "flow/bands.h"

#include <algorithm>

#include "codes/codes.h"
#include "codes/stores.h"
#include "draw/graph.h"

// clang-format off
const Band bands[9] = {
    // name    encode  store per_bit row dot tip dfz  paragraph
    {"SECV.",  nullptr, secv,  1,    1,  1,  0,  0,   Text::count},
    {"NRZI",   NRZI,    nrzi,  2,    2,  0,  0,  0,   Text::explain_nrzi},
    {"FM",     FM,      fm,    2,    3,  0,  0,  0,   Text::explain_fm},
    {"MFM",    MFM,     mfm,   2,    4,  0,  0,  0,   Text::explain_mfm},
    {"M2FM",   M2FM,    m2fm,  2,    5,  0,  0,  0,   Text::explain_m2fm},
    {"PE",     PE,      pe,    2,    6,  0,  0,  0,   Text::explain_pe},
    {"DUO",    DUO,     duo,   1,    8,  0,  1,  0,   Text::explain_duo},
    {"BIP",    BIP,     bip,   1,    9,  0,  1,  1,   Text::explain_bip},
    {"TB",     TB,      tb,    1,    7,  0,  1,  0,   Text::explain_tb},
};
// clang-format on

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
    return b.encode ? b.name : text(Text::band_sequence);
}

std::string padded(const char *label) {
    std::string line = label;
    line.resize(6, ' ');
    return line;
}

std::string sequence_bits(short n) {
    std::string bits;
    for (short i = 0; i < n; i++) bits += secv[i] == 1 ? '1' : '0';
    return bits;
}

// Ten rows of a tenth of the screen's height: the title in the first, a band in each other,
// 20 pixels kept clear under each.
short band_top(const Band &b) {
    return static_cast<short>(b.row * (maxy / 10));
}
short band_bottom(const Band &b) {
    return static_cast<short>((b.row + 1) * (maxy / 10) - 20);
}
