#include "support/png_image.h"

#include <cstring>
#include <png.h>

#include "picture/raster.h"

namespace {

// The file's pixels in one of libpng's formats, row by row.
bool read_pixels(const std::string &path, png_uint_32 format, int &width, int &height,
                 std::vector<uint8_t> &bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = format;
    bytes.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return false;
    width = png.width;
    height = png.height;
    return true;
}

} // namespace

bool read_png(const std::string &path, Image &image) {
    std::vector<uint8_t> rgb;
    if (!read_pixels(path, PNG_FORMAT_RGB, image.width, image.height, rgb)) return false;
    image.colour.assign(static_cast<size_t>(image.width) * image.height, 255);
    for (size_t i = 0; i < image.colour.size(); ++i)
        for (int c = 0; c < 16; ++c)
            if (std::memcmp(&rgb[3 * i], pc::palette[c], 3) == 0) image.colour[i] = c;
    return true;
}

bool read_png(const std::string &path, GreyImage &image) {
    return read_pixels(path, PNG_FORMAT_GRAY, image.width, image.height, image.grey);
}

std::string ascii(const Image &image, int x0, int y0, int x1, int y1) {
    std::string s;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) s += image.lit(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}
