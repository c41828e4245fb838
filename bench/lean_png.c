/*
 * Writes rows of colour indices through libpng as a 4-bit palette image, packing two pixels to a
 * byte in one reused row buffer.
 */
#include "lean_png.h"

#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <zlib.h>

int lean_png(const char *path, const uint8_t *const *rows, int width, int height,
             const uint8_t palette[16][3]) {
    FILE *file = fopen(path, "wb");
    if (!file) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png ? png_create_info_struct(png) : NULL;
    uint8_t *packed = malloc((size_t)(width + 1) / 2);
    /* A libpng error in a later call jumps back here and takes this branch, as a failed allocation
       does, so one cleanup serves both. */
    if (!info || !packed || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        free(packed);
        fclose(file);
        return 0;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        colours[i].red = palette[i][0];
        colours[i].green = palette[i][1];
        colours[i].blue = palette[i][2];
    }
    png_set_PLTE(png, info, colours, 16);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        /* The left pixel takes the high four bits: indices 5 and 12 make 0x5C. */
        for (int x = 0; x + 1 < width; x += 2)
            packed[x / 2] = (uint8_t)(rows[y][x] << 4 | rows[y][x + 1]);
        png_write_row(png, packed);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    free(packed);
    /* Buffered data may reach the file only at the close, so its failure counts as a failed write. */
    return fclose(file) == 0;
}
