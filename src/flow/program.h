// The first screen: the menu, the sequence, the graphics screen with its title and nine bands.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "draw/graph.h"
#include "flow/bands.h"
#include "flow/run.h"
#include "graphics/graphics.h"
#include "texts/texts.h"

// The title and the nine bands of the n bits in secv, on the graphics screen just opened,
// its extents in maxx and maxy and its viewport the whole screen. With shown below n, the code
// bands show only their first shown bits (none for 0), their labels all the same.
void draw_screen(short n, short shown);
inline void draw_screen(short n) {
    draw_screen(n, n);
}
// Where everything stands on it for n bits: a group code chosen (--codes) may pad the
// sequence, its cells then spanning the longest padded data, as on the group screen.
Layout first_layout(short n);

// The footer's note under everything else on a screen, where it has one: the run rule off
// (runs_note) and the conventions its codes follow, so that a figure says what it shows;
// nothing for a screen of the defaults.
std::string footer_note();
// Drawn with extra after it: what a group code chosen added to the sequence (padding_note).
void draw_footer_note(const std::string &extra = "");
// What each group code chosen (--codes) added to the n bits in secv to end on a whole word, in
// the group screen's words; empty for none.
std::string padding_note(short n);
// "GCR adds 2 zero bits, RLL27 1 and RLL17 1 (dotted) to end on a whole code word.": each
// group code with the zero bits it added, those that added none left out; empty for none.
std::string padding_sentence(const std::vector<std::pair<std::string, int>> &added);
short footer_note_y();
// The line in the footer where a view writes its own (its keys, its words): the layout's, or
// over the note where there is one.
short footer_line_y(const Layout &at);
// The screen's title at its top (the program's, or a view's own); the texts drawn after it
// are the bands' size, left-justified.
void draw_title(Text title = Text::screen_title);
// One band drawn with graph in the screen's row (1 to 9), its count cells from the cells' left
// edge to xf: the one way every screen draws a band. Drawn in a viewport whose top is
// viewport_top, so that what lies above it is clipped away.
void draw_band(const char *label, const short *store, short count, short row, short xf, short dot,
               short tip, short dfz, short viewport_top = 0);
// The same between top and bottom, for a screen whose bands lie off the rows (reading back's).
void draw_band_at(const char *label, const short *store, short count, short top, short bottom,
                  short xf, short dot, short tip, short dfz);
// One band of the table of the n bits at row (1 to 9), as draw_screen draws it, from store
// (which the band's encoder, or the caller, filled), under label, none when null; the
// sequence's band drawn under a viewport_top past its top shows its grid alone, without its
// label and digits.
void draw_band(const Band &b, const short *store, short n, short row, const char *label,
               short viewport_top = 0);

// A group code's band of count channel bits from its store, on at's cells between top and
// bottom, its padding dotted past the sequence.
void draw_channel_band(const Code &code, short count, const Layout &at, short top, short bottom);

// Opens the graphics screen as the program does before its bands: extents in maxx and maxy,
// the viewport the whole screen.
void open_screen();

// The nine bands as text for the n bits in secv, once their stores are filled, in their order
// on the screen: the label padded to 6 columns, then bits or levels as 0 and 1, impulses as +,
// - and 0; each line ends in a newline.
std::string codes_text(short n);
// What one band draws for the n bits, once its store is filled, as codes_text writes it after
// the label.
std::string band_symbols(const Band &b, short n);
// One line of codes_text: the band's label padded to 6 columns, its symbols, a newline.
std::string band_text(const Band &b, short n);
// What a screen of the n bits in secv shows, for the files and the page that keep it: the
// bands as text (codes) and their costs (stats, made by stats of the bits when first read) as
// that screen writes them.
pc::Caption screen_caption(short n, const std::string &codes, pc::Caption::Named::Maker stats);

// The code's store filled from secv, given the store's count (a channel code's: the bits), as
// the band draws it; the count written. Under the run rule the store's encoder fills it, as the
// screen always was; with Runs::any the record's rule does, every code then drawn by the rule
// its record defines (M2FM's clock every other boundary of a run of 0 bits), and a level code's
// half cell after the last bit, which stands for no bit, holds the last level.
short fill_store(const Code &code, short count);

// The first n bits of secv, as the records' encoders take them.
std::vector<short> bits_of(short n);

// Every code's store back to zero, as when the program starts; secv stays.
void clear_code_stores();
// Every store back to zero, and the screen's extents, as when the program starts.
void clear_stores();

// The generator seeded from seed, or from the clock when seed is below 0.
void seed_generator(long seed);
// The menu, and the sequence it asks for, in secv and n; mod is the option chosen. False when
// the input ended before the sequence was complete.
bool dialogue(short &mod, short &n);
