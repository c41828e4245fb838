// The eight line codes. Each reads secv and fills the store of its own name in lower case.
// The level codes take twice the sequence length, the impulse codes the length itself.
#pragma once

void NRZI(short n);
void FM(short n);
void PE(short n);
void MFM(short n);  // runs FM first
void M2FM(short n); // runs MFM first
void TB(short n);
void DUO(short n);
void BIP(short n);
