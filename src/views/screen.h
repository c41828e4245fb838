// The finished screen: shown until a key, which ends the run. With --stats, T shows the table
// of costs in place of the bands until the next key; a page's button asks for another view of
// it, which then runs on it.
#pragma once
#include "flow/run.h"
#include "views/screens.h"

// Waits on the screen of the n bits in secv, as screen drew it, kept as the one the run ends
// on; the view a page's button asks for, where the run can go with it, runs then on it.
void wait_on_screen(short &n, const BandScreen &screen, const Run &run);
