#include "views/worksheet.h"

#include "draw/layout.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "texts/texts.h"

namespace {

// A guide across the sequence's cells, from its first grid line to its last, so that nothing
// on it stands where the bits do not.
void guide(const Layout &at, short y) {
    pc::line(Layout::cells_left, y, at.bits_end(), y);
}

} // namespace

void draw_worksheet(short n) {
    const Layout at = first_layout(n); // the cells of the screen under it, padded or not
    const short colour = pc::getcolor();
    pc::setcolor(pc::guide_index);
    pc::setlinestyle(1, 0, 1);
    for (const Band *b : bands_from_top()) {
        if (!b->encode) continue; // the sequence's band is drawn whole
        if (impulses(*b)) {
            guide(at, at.middle(b->row));
        } else {
            guide(at, at.top(b->row));
            guide(at, at.bottom(b->row));
        }
    }
    pc::setlinestyle(0, 0, 1);
    pc::setcolor(colour);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    pc::outtextxy(at.centre_x(), Layout::keys_y, text(Text::worksheet_name_date));
    pc::outtextxy(at.centre_x(), footer_line_y(at), text(Text::worksheet_instruction));
    pc::settextjustify(0, 1);
}
