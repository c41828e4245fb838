// The clock and the program's own pseudo-random generator, the same on every machine.
#pragma once

namespace pc {

// Seconds since the epoch; also stored through t when it is not null.
long time(long *t);
void srand(unsigned short seed);
// The next value, 0 to 32767.
short rand();

} // namespace pc
