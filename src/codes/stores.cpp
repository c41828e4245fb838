/*
 * Defines the zero-initialised arrays the encoders share.
 */
#include "codes/stores.h"

short secv[22];
// For 20 bits M2FM writes up to 2*19+5 = 43.
short nrzi[44], fm[44], mfm[44], m2fm[44], pe[44];
short tb[21], duo[21], bip[21];
short gcr[25], rll27[44], rll17[30];
