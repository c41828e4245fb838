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
// Channel stores of the group codes, 0 or 1 a channel bit, room for 20 data bits and their
// padding: GCR 5 for every 4 data bits (20 at most), RLL(2,7) 2 for every data bit (22 at most:
// 20 and two 0s), RLL(1,7) 3 for every 2 (20 at most).
extern short gcr[25], rll27[44], rll17[30];
