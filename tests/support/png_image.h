// Reading a PNG back: as screen colours, to check single pixels of what the program saved, or
// as grey levels, to see how another program drew a picture.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> colour; // palette index of each pixel, row by row; 255 if none matches
    int at(int x, int y) const { return colour[static_cast<size_t>(y) * width + x]; }
    bool lit(int x, int y) const { return at(x, y) != 0; }
};

// False when the file cannot be read as a PNG.
bool read_png(const std::string &path, Image &image);

struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb; // red, green and blue of each pixel, row by row
    // The pixel as 0xRRGGBB.
    uint32_t at(int x, int y) const {
        const uint8_t *p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
    }
};

// False when the file cannot be read as a PNG.
bool read_png(const std::string &path, RgbImage &image);

struct GreyImage {
    int width = 0, height = 0;
    std::vector<uint8_t> grey; // 0 black to 255 white, row by row
};

// False when the file cannot be read as a PNG.
bool read_png(const std::string &path, GreyImage &image);

// The texts of a PNG's tEXt chunks, keyword to text, from the file's bytes.
std::map<std::string, std::string> png_texts(const std::string &png);

// The image as rows of '#' (lit) and '.' for x0..x1, y0..y1: a readable failure message.
std::string ascii(const Image &image, int x0, int y0, int x1, int y1);
