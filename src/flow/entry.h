// Getting the bit sequence into secv: typed bit by bit, or drawn at random.
#pragma once

#include "flow/run.h"

// The run rule the entry and every view of the run follow: Runs::rule at the start.
void follow_runs(Runs runs);
Runs runs_followed();

// Asks on the console for the length (1 to 20) and then for each bit, refusing with a message
// and a beep what breaks a rule. Sets n. False when the input ended before the last bit.
bool secventa_data(short &n);
// Whether bit i of secv equals each of the three before it, which a bit may not under the run
// rule; the first three are free, and every bit with Runs::any.
bool fourth_equal(short i);
// Draws n random bits, under the run rule where it is followed.
void secventa_oarecare(short n);
// Why bits, a sequence given whole as text, breaks a rule of the typed entry (1 to 20 bits, each
// 0 or 1, never four equal in a row unless runs is Runs::any), in the program's words; null when
// it breaks none.
const char *secventa_gresita(const char *bits, Runs runs);
// Puts such a sequence, which breaks no rule, into secv and sets n.
void secventa_gata(const char *bits, short &n);
// A tone of 1000 Hz for half a second, after every refusal.
void beep();
