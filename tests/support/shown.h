// What the program shows, as every test expects it: the menu and the dialogue on the console,
// the title and the nine bands on the graphics screen. Written out here once, from the
// program's own text and layout, for the tests to compare with.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shown {

// ---- The console

// The menu, all the program prints before it reads the option.
inline const std::string menu = "Codarea se executa pentru :\n\r\n\r"
                                "1. O secventa oarecare\n\r"
                                "2. O secventa data\n\r\n\r"
                                "Optiune : ";

// The dialogue of option 2: its prompts and its complaints.
inline const std::string ask_length = "Lungimea secventei ( <=20 ) ?   ";
inline const std::string bad_length = "\n\rLUNGIMEA SECVENTEI TREBUIE SA FIE INTRE 1 SI 20 !!!\n\r";
inline const std::string intro = "\n\rIntroduceti secventa bit cu bit ";
inline const std::string run_rule =
    "\n\rNU POT EXISTA MAI MULT DE 3 BITI SUCCESIVI DE ACELASI FEL !!!";
inline const std::string bit_rule = "\n\rUN BIT NU POATE LUA DECIT VALOAREA 1 SAU 0 !!!";
inline const std::string incomplete = "\n\rSECVENTA NU A FOST INTRODUSA COMPLET !!!\n\r";

// The prompt for the bit at position i.
inline std::string ask(int i) {
    return "\n\r secv[ " + std::to_string(i) + "] =  ";
}
// The prompts for positions from to to - 1, each answered at once.
inline std::string asks(int from, int to) {
    std::string s;
    for (int i = from; i < to; ++i) s += ask(i);
    return s;
}

// ---- The graphics screen

inline const std::string title = "Metode de codare a informatiei pe suport magnetic";

// The screen is ten rows of 47 pixels (a tenth of its height, rounded down): the title in the
// first, a band in each of the others. A band's cells run from x = 40 to the screen's right
// edge, 640; its label lies left of them, on its middle line.
constexpr int row_height = 47;
constexpr int band_height = row_height - 20; // from its top to its bottom line
constexpr int cells_left = 40, cells_right = 640;

struct Band {
    const char *label;
    int row;       // 1 to 9, from the top
    bool impulses; // drawn as impulses about its middle line; else as two levels
    constexpr int top() const { return row_height * row; }
    constexpr int bottom() const { return top() + band_height; }
    constexpr int middle() const { return top() + band_height / 2; }
};

// From the top of the screen.
inline constexpr Band bands[9] = {{"SECV.", 1, false}, {"NRZI", 2, false}, {"FM", 3, false},
                                  {"MFM", 4, false},   {"M2FM", 5, false}, {"PE", 6, false},
                                  {"TB", 7, true},     {"DUO", 8, true},   {"BIP", 9, true}};

// The band of that label; nullptr when there is none.
inline const Band *find_band(std::string_view label) {
    for (const Band &b : bands)
        if (label == b.label) return &b;
    return nullptr;
}
// The band of that label, which there must be.
inline const Band &band(std::string_view label) {
    if (const Band *b = find_band(label)) return *b;
    throw std::invalid_argument("no band " + std::string(label));
}

// In the order the program draws them: TB last, although it lies seventh from the top.
inline const std::vector<Band> drawing_order = {band("SECV."), band("NRZI"), band("FM"),
                                                band("MFM"),   band("M2FM"), band("PE"),
                                                band("DUO"),   band("BIP"),  band("TB")};

// The labels, from the top or in drawing order.
inline std::vector<std::string> labels(const std::vector<Band> &order) {
    std::vector<std::string> r;
    for (const Band &b : order) r.push_back(b.label);
    return r;
}
inline std::vector<std::string> labels() {
    return labels({std::begin(bands), std::end(bands)});
}

// The grid: dotted lines at the cells' edges, from the top of the first band to the screen's
// last row.
constexpr int grid_top = row_height, grid_bottom = 479;

} // namespace shown
