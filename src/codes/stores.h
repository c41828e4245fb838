// The program's data: the bit sequence and the code stores.
// All start at zero, and an entry that no encoder writes reads 0. clear_stores and
// clear_code_stores (src/flow/program.cpp) set them back to zero: for a page that runs the
// program again, and for explore before each redraw.
#pragma once

// secv: the bits, then two trailing positions that are never written and read 0.
extern short secv[22];
// Level stores: entry 2i is the first half of bit i's cell, 2i+1 its second half; 1 high, 0 low.
extern short nrzi[44], fm[44], mfm[44], m2fm[44], pe[44];
// Symbol stores: -1, 0 or +1; tb and duo at the boundary before bit j, bip in bit j itself.
extern short tb[21], duo[21], bip[21];
