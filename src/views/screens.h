// The two screens of bands a sequence is drawn on, each as one value: the eight codes' (the
// first screen) and the group codes'. The views draw, write and measure whichever the run
// asks for through it.
#pragma once
#include <string>
#include <vector>

#include "codes/code.h"
#include "draw/layout.h"
#include "flow/run.h"
#include "picture/caption.h"

struct BandScreen {
    ScreenId id;
    const char *name; // the view of the table that asks for it ("group"); empty for the first
    // Draws it for the n bits in secv on the screen just cleared, filling the stores it draws
    // from; the first screen's code bands only up to their first shown bits.
    void (*draw)(short n, short shown);
    // Where everything stands on it for n bits.
    Layout (*layout)(short n);
    // Its bands as --print writes them, its stores filled.
    std::string (*codes_text)(short n);
    // The codes it draws, from the top down, the sequence's record first.
    std::vector<const Code *> (*codes)();
};

const BandScreen &band_screen(ScreenId id);
// Its table of --stats for the n bits in secv.
std::string stats_of(const BandScreen &screen, short n);
// What it shows for the n bits in secv, its stores filled, for the files and the page: the
// screen's own name among its values where it has one.
pc::Caption caption_of(const BandScreen &screen, short n);
