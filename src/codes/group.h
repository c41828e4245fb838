// The group codes: the data taken a code word at a time and turned into channel bits, which
// are then recorded as NRZI (a change of level for every channel 1). Each reads the first n
// bits of secv, pads them with 0 bits until its last code word is whole, fills the store of its
// own name with the channel bits (0 and 1) and returns how many it wrote.
#pragma once

short GCR(short n);   // 4 data bits to 5 channel bits, from the first bit
short RLL27(short n); // RLL(2,7): words of 2 to 4 data bits, twice as many channel bits
short RLL17(short n); // RLL(1,7): 2 data bits to 3 channel bits, or 4 of the form x00y to 6
