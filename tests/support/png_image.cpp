#include "support/png_image.h"

#include <cstring>
#include <png.h>

#include "picture/raster.h"

bool read_png(const std::string &path, Image &image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return false;
    image.width = png.width;
    image.height = png.height;
    image.colour.assign(static_cast<size_t>(png.width) * png.height, 255);
    for (size_t i = 0; i < image.colour.size(); ++i)
        for (int c = 0; c < 16; ++c)
            if (std::memcmp(&rgb[3 * i], pc::palette[c], 3) == 0) image.colour[i] = c;
    return true;
}

std::string ascii(const Image &image, int x0, int y0, int x1, int y1) {
    std::string s;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) s += image.lit(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}
