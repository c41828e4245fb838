// The inverse of a level: 1 for a low level, 0 for anything else.
#pragma once

static inline short inverse(short v) {
    return v == 0 ? 1 : 0;
}
