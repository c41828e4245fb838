/* The floor the program's PNG writer is measured against: a plain libpng program writing
   the same picture at the same settings (a 4-bit palette, no filter, run-length matching). */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* rows[y][x]: the colour index (0 to 15) of each pixel of a width x height picture, palette
   the 16 colours as red, green, blue; 0 when it cannot be written. */
int lean_png(const char *path, const uint8_t *const *rows, int width, int height,
             const uint8_t palette[16][3]);

#ifdef __cplusplus
}
#endif
