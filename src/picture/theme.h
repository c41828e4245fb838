// The colours the screen's indices stand for: the program's own white on black, or black on
// white for paper and projectors. The framebuffer keeps its indices in both (0 the background,
// 15 the lines and texts, 14 explore's cursor); only the bit-cell grid takes an index of its
// own where the theme asks for it, and every output turns indices into colours by the theme's
// palette.
#pragma once
#include <cstdint>
#include <string_view>

namespace pc {

enum class Theme { dark, light };

// The theme a word names, "dark" or "light" as the command line and the page's address take
// it; false for any other word.
bool theme_named(std::string_view name, Theme &theme);
// The word that names it: "dark", "light".
const char *theme_name(Theme theme);

// Red, green and blue of each of the 16 colour indices.
using Palette = uint8_t[16][3];

// The dark theme's palette: the standard 16 colours.
extern const Palette palette;

const Palette &palette_of(Theme theme);

// The index the dotted bit-cell grid is drawn in: the lines' white in the dark theme, a grey
// that prints in the light one.
uint8_t grid_index(Theme theme);

// The index of a worksheet's guides, for the student to draw over: the dark grey (#555555),
// dimmer than the lines in either theme, and drawn by nothing else, so that a display that
// redraws the lines alone can tell them apart.
constexpr uint8_t guide_index = 8;

} // namespace pc
