/*
 * Decodes PNG files through libpng's simplified interface, which converts to the requested pixel
 * format, so the three read_png overloads share one reader. The palette version then matches each
 * RGB pixel against the screen's colours. png_texts does not use libpng: it walks the chunks in
 * the file's bytes itself.
 */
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
    // The size depends on the format, which must be set first: 2 x 3 pixels in RGB take 18 bytes.
    // The row stride of 0 below asks for rows packed without padding.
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
    // Only an exact match of all three bytes counts; a pixel that matches no entry keeps the 255
    // set above.
    for (size_t i = 0; i < image.colour.size(); ++i)
        for (int c = 0; c < 16; ++c)
            if (std::memcmp(&rgb[3 * i], pc::palette[c], 3) == 0) image.colour[i] = c;
    return true;
}

bool read_png(const std::string &path, RgbImage &image) {
    return read_pixels(path, PNG_FORMAT_RGB, image.width, image.height, image.rgb);
}

bool read_png(const std::string &path, GreyImage &image) {
    return read_pixels(path, PNG_FORMAT_GRAY, image.width, image.height, image.grey);
}

std::map<std::string, std::string> png_texts(const std::string &png) {
    std::map<std::string, std::string> texts;
    // A big-endian number: bytes 0, 0, 1, 2 give 258. The casts to uint8_t keep a byte above 127
    // from being sign-extended where char is signed.
    auto number = [&](size_t at) {
        return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
               uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
    };
    for (size_t at = 8; at + 12 <= png.size();) { // after the signature: length, type, data, CRC
        uint32_t length = number(at);
        // A chunk cut short ends the walk, and the texts found before it are kept.
        if (at + 12 + length > png.size()) break;
        if (png.compare(at + 4, 4, "tEXt") == 0) {
            std::string data = png.substr(at + 8, length);
            size_t zero = data.find('\0');
            // The first zero byte parts keyword from text; a repeated keyword keeps its last text.
            if (zero != std::string::npos) texts[data.substr(0, zero)] = data.substr(zero + 1);
        }
        // length counts the data alone, so a first chunk of 13 bytes at 8 puts the next at 33.
        at += 12 + length;
    }
    return texts;
}

std::string ascii(const Image &image, int x0, int y0, int x1, int y1) {
    std::string s;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) s += image.lit(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}
