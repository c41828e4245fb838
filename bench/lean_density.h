/* The floor the program's spectra are measured against: the same estimate as
   estimated_density (src/codes/density.cpp), written plainly in C over arrays of doubles,
   to the same last bit. */
#pragma once
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* out[0..128]: the density of count entries of a code (per_bit 2: levels 0 and 1; 1: symbols
   -1, 0 and +1), averaged over its whole segments of 128 bits. */
void lean_density(const short *code, size_t count, int per_bit, double *out);

#ifdef __cplusplus
}
#endif
