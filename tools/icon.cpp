// Draws the program's icon at build time: the bit-cell grid over four bits, 1011, under MFM
// (two levels, the program's white) and BIP (impulses, explore's yellow), by the codes' own
// rules and the window's painter, written by the program's PNG writer:
//   icon SIZE linecodes.png        SIZE a multiple of 64 (the drawing is 64 pixels square)
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "export/export.h"
#include "picture/scaled.h"
#include "picture/theme.h"

namespace {

constexpr int side = 64;                 // the drawing's size, in the screen's pixels
constexpr int left = 8, cell = 12;       // the cells' left edge and width
constexpr int high = 10, low = 26;       // the level code's two levels
constexpr int middle = 46, impulse = 10; // the impulses' line and height
constexpr short bits[] = {1, 0, 1, 1};
constexpr uint8_t white = 15, yellow = 14;

pc::Primitive line(int x1, int y1, int x2, int y2, pc::LineStyle style, int thickness,
                   uint8_t colour) {
    pc::Primitive p{};
    p.kind = pc::Primitive::Kind::Line;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.style = style, p.thickness = thickness, p.colour = colour;
    p.clip = {0, 0, side - 1, side - 1};
    return p;
}

std::vector<pc::Primitive> drawing() {
    std::vector<pc::Primitive> drawn;
    const int count = int(std::size(bits));
    for (int k = 0; k <= count; ++k)
        drawn.push_back(line(left + k * cell, 4, left + k * cell, side - 5, pc::LineStyle::Dotted,
                             1, pc::grid_index(pc::Theme::dark)));
    // MFM: a level each half cell, from the screen's low start.
    std::vector<short> levels = code_named("MFM")->encode(std::span<const short>(bits));
    const int half = cell / 2;
    int y = low;
    for (size_t k = 0; k < levels.size(); ++k) {
        int x = left + int(k) * half, to = levels[k] ? high : low;
        if (to != y) drawn.push_back(line(x, y, x, to, pc::LineStyle::Solid, 3, white));
        drawn.push_back(line(x, to, x + half, to, pc::LineStyle::Solid, 3, white));
        y = to;
    }
    // BIP: an impulse up or down in the middle of each cell, on its line.
    std::vector<short> symbols = code_named("BIP")->encode(std::span<const short>(bits));
    drawn.push_back(
        line(left, middle, left + count * cell, middle, pc::LineStyle::Solid, 1, yellow));
    for (size_t k = 0; k < symbols.size(); ++k) {
        int x = left + int(k) * cell + half;
        if (symbols[k] != 0)
            drawn.push_back(
                line(x, middle, x, middle - symbols[k] * impulse, pc::LineStyle::Solid, 3, yellow));
    }
    return drawn;
}

} // namespace

int main(int argc, char **argv) {
    int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size <= 0 || size % side != 0) {
        std::fprintf(stderr, "usage: icon SIZE FILE (SIZE a multiple of %d)\n", side);
        return 2;
    }
    pc::ScaledImage image;
    pc::draw_scaled(drawing(), size / side, size, size, image);
    std::string error;
    if (!pc::write_png_image(image, pc::Theme::dark, argv[2], error)) {
        std::fprintf(stderr, "icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
