#include "flow/program.h"

#include <algorithm>
#include <span>
#include <string>

#include "codes/codes.h"
#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/terminal.h"
#include "draw/graph.h"
#include "export/export.h"
#include "flow/entry.h"
#include "flow/explore.h"
#include "graphics/graphics.h"

namespace {

const char title[] = "Metode de codare a informatiei pe suport magnetic";

// The saved files say what they show: the title and the sequence, as --bits takes it again.
void caption(short n) {
    std::string bits;
    for (short i = 0; i < n; i++) bits += secv[i] == 1 ? '1' : '0';
    pc::caption_screen({title, std::string(title) + ": " + bits});
}

// A band's label padded to six columns, then what it draws: bits or levels as 0 and 1,
// impulses as +, - and 0.
std::string band_text(const char *label, const short *sir, short count, bool impulses) {
    std::string line = label;
    line.resize(6, ' ');
    for (short i = 0; i < count; i++)
        line += impulses ? (sir[i] > 0 ? '+' : sir[i] < 0 ? '-' : '0') : (sir[i] == 1 ? '1' : '0');
    return line + "\n";
}

short drawn_bits = 0; // the length of the sequence draw_screen drew last

void print_screen() {
    pc::printf(codes_text().c_str());
}

// The screen waited on, or explored, and closed, its codes written as text when asked: at
// once, or, where the screen is the terminal's alternate one, once the text screen is back.
// Explored, they are those of the sequence it ended on.
void finish(short n) {
    if (explore_mode) explore(n);
    bool printed = print_codes && !pc::alternate_screen_on();
    if (printed) print_screen();
    // The page's button asks for the exploring while the screen already waits for its key.
    if (!explore_mode && pc::getch() == pc::key_explore) explore(n);
    pc::restorecrtmode();
    if (print_codes && !printed) print_screen();
}

// The generator seeded from seed, or from the clock when seed is below 0.
void seed_generator(long seed) {
    pc::srand(seed >= 0 ? static_cast<unsigned short>(seed) : pc::time(nullptr) & 0xFFFF);
}

} // namespace

bool print_codes = false;

std::string codes_text() {
    short n = drawn_bits;
    return band_text("SECV.", secv, n, false) + band_text("NRZI", nrzi, 2 * n, false) +
           band_text("FM", fm, 2 * n, false) + band_text("MFM", mfm, 2 * n, false) +
           band_text("M2FM", m2fm, 2 * n, false) + band_text("PE", pe, 2 * n, false) +
           band_text("TB", tb, n, true) + band_text("DUO", duo, n, true) +
           band_text("BIP", bip, n, true);
}

void draw_screen(short n) {
    short y = maxy / 10;

    drawn_bits = n;
    caption(n);
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    pc::outtextxy(maxx / 2, 10, title);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);

    // The bands in call order; TB comes last although its band lies between PE and DUO.
    graph("SECV.", secv, n, 40, y, maxx + 1, 2 * y - 20, 1, 0, 0);
    NRZI(2 * n);
    graph("NRZI", nrzi, 2 * n, 40, 2 * y, maxx + 1, 3 * y - 20, 0, 0, 0);
    FM(2 * n);
    graph("FM", fm, 2 * n, 40, 3 * y, maxx + 1, 4 * y - 20, 0, 0, 0);
    MFM(2 * n);
    graph("MFM", mfm, 2 * n, 40, 4 * y, maxx + 1, 5 * y - 20, 0, 0, 0);
    M2FM(2 * n);
    graph("M2FM", m2fm, 2 * n, 40, 5 * y, maxx + 1, 6 * y - 20, 0, 0, 0);
    PE(2 * n);
    graph("PE", pe, 2 * n, 40, 6 * y, maxx + 1, 7 * y - 20, 0, 0, 0);
    DUO(n);
    graph("DUO", duo, n, 40, 8 * y, maxx + 1, 9 * y - 20, 0, 1, 0);
    BIP(n);
    graph("BIP", bip, n, 40, 9 * y, maxx + 1, 10 * y - 20, 0, 1, 1);
    TB(n);
    graph("TB", tb, n, 40, 7 * y, maxx + 1, 8 * y - 20, 0, 1, 0);
}

void clear_code_stores() {
    for (auto zero : {std::span<short>(nrzi), std::span<short>(fm), std::span<short>(mfm),
                      std::span<short>(m2fm), std::span<short>(pe), std::span<short>(tb),
                      std::span<short>(duo), std::span<short>(bip)})
        std::fill(zero.begin(), zero.end(), 0);
}

void clear_stores() {
    std::fill(std::begin(secv), std::end(secv), 0);
    clear_code_stores();
    maxx = maxy = 0;
}

// The graphics screen opened, its extents set for the bands and its viewport the whole screen.
void open_screen() {
    short d = 9, m = 2;
    pc::initgraph(&d, &m, "");
    maxx = pc::getmaxx();
    maxy = pc::getmaxy();
    pc::setviewport(0, 0, maxx, maxy, 1);
}

int program(long seed) {
    short mod, n;

    n = 20;
    pc::clrscr();
    pc::printf("Codarea se executa pentru :\n\r\n\r");
    pc::printf("1. O secventa oarecare\n\r");
    pc::printf("2. O secventa data\n\r\n\r");
    pc::printf("Optiune : ");
    // What is no number, or no input at all, is an option other than 1 and 2.
    if (pc::scanf(&mod) != pc::read_number) mod = 0;
    pc::clrscr();
    if (mod == 2 && !secventa_data(n)) return 1;
    seed_generator(seed);
    open_screen();
    if (mod == 1) secventa_oarecare(n);
    draw_screen(n);
    finish(n);
    return 0;
}

int program_given(const char *bits, long seed) {
    short n;

    secventa_gata(bits, n);
    seed_generator(seed);
    open_screen();
    draw_screen(n);
    finish(n);
    return 0;
}
