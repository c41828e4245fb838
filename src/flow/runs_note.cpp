#include "flow/runs_note.h"

#include "flow/entry.h"
#include "graphics/graphics.h"
#include "texts/texts.h"

std::string runs_note(const Run &run) {
    return run.runs == Runs::any ? text(Text::runs_off) : "";
}

void draw_runs_note(short x, short y) {
    Run run;
    run.runs = runs_followed();
    const std::string note = runs_note(run);
    if (note.empty()) return;
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    pc::outtextxy(x, y, note.c_str());
    pc::settextjustify(0, 1);
}
