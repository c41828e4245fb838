#include "console/clock.h"

#include <ctime>

namespace pc {

namespace {
unsigned long state = 1;
}

long time(long *t) {
    long now = static_cast<long>(std::time(nullptr));
    if (t) *t = now;
    return now;
}

void srand(unsigned short seed) {
    state = seed;
}

// A linear congruential generator kept to 32 bits, giving the high 15 bits of its state.
short rand() {
    state = (state * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
    return static_cast<short>((state >> 16) & 0x7FFF);
}

} // namespace pc
