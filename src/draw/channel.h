// The bands of the group codes' screen that graph does not draw: a group code's channel bits
// laid over the data cells they encode, and the data cells of the padding.
#pragma once
#include <vector>

// Draws the band of count channel bits in the rows yi (top) to yf (bottom) as they are
// recorded: starting low, a change of level in the middle of a channel cell for every 1. The
// code takes unit_data data bits to unit_channel channel bits, and its words are whole units:
// unit k spans the data cells k * unit_data onwards of cell pixels each from xi, its channel
// cells dealt evenly over them, so that every word starts and ends on a grid line. Whatever
// lies at or past dim_from (the end of the sequence) is padding, drawn dotted in a dimmer colour.
void channel_band(const char *text, const short *bits, short count, short unit_data,
                  short unit_channel, short xi, short cell, short yi, short yf, short dim_from);

// The band's fine grid: a sparse dotted line at each edge between its count channel cells that
// no grid line of the data cells stands on, from two pixels under its top line to two above
// its bottom one, so that it touches no level; in the padding's colour. Laid out as
// channel_band lays out the cells.
void channel_grid(short count, short unit_data, short unit_channel, short xi, short cell, short yi,
                  short yf);

// Each code word's channel bits (lengths, in order, from word_lengths) written as 0 and 1 on
// the line y, centred over the word's cells, laid out as channel_band lays them out.
void channel_words(const short *bits, const std::vector<short> &lengths, short unit_data,
                   short unit_channel, short xi, short cell, short y);

// The padding's count data cells from xi in the band of the bits (yi to yf): each one's grid
// line, dotted down to the screen's bottom as the bits' own, its digit, and under the digits
// a dotted line in the dimmer colour that marks them as added.
void padding_cells(const short *bits, short count, short xi, short cell, short yi, short yf);

// The colour of what the padding adds: a grey, darker than the lines on black and lighter
// than them on white.
constexpr short padding_colour = 7;
