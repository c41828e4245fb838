// The finished screen: shown until a key, which ends the run. With --stats, T shows the table
// of costs in place of the bands until the next key.
#pragma once
#include "console/keys.h"
#include "flow/run.h"
#include "views/screens.h"

// Waits on the screen of the n bits in secv, as screen drew it, kept as the one the run ends
// on, until the key that ends the wait, which it returns.
pc::Key wait_on_screen(short n, const BandScreen &screen, const Run &run);
