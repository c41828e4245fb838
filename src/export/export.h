// The writers of the screen to a file, one a format, and the pick of one by the file's name.
#pragma once
#include <string>
#include <vector>

#include "picture/caption.h"
#include "picture/primitive.h"
#include "picture/raster.h"
#include "picture/scaled.h"

namespace pc {

// The kinds of file the screen is saved as, told apart by the end of the file's name in any
// case (.png, .PNG); the command line refuses a name of no kind, the writer picks by it.
enum class FileFormat { None, Png, Svg };
FileFormat format_of(const std::string &path);

// Each writer returns false and fills error with the reason when the file cannot be written.
// The caption goes in with the picture: a PNG's Title and Description texts, an SVG's <title>
// and <desc>; an empty one is left out.
bool write_png(const Framebuffer &fb, const char *path, std::string &error,
               const Caption &caption = {});
// The same PNG in memory, without texts; false when it cannot be made (a build without libpng).
bool png_image(const Framebuffer &fb, std::string &bytes);
// The primitives drawn again at scale times the screen's size (draw_scaled), in the theme's
// palette: lines of whole pixels and letters at the size, for slides. At scale 1 write_png
// is the writer, the screen's own pixels.
bool write_png_scaled(const std::vector<Primitive> &drawn, int scale, const char *path,
                      std::string &error, const Caption &caption = {}, Theme theme = Theme::dark);
// A picture of any size, drawn by draw_scaled (the program's icon), in the theme's palette.
bool write_png_image(const ScaledImage &image, Theme theme, const char *path, std::string &error,
                     const Caption &caption = {});
// The primitives as an SVG image of the screen, in the theme's colours.
bool write_svg(const std::vector<Primitive> &drawn, const char *path, std::string &error,
               const Caption &caption = {}, Theme theme = Theme::dark);
// The same image in memory, byte for byte what write_svg writes.
std::string svg_image(const std::vector<Primitive> &drawn, const Caption &caption = {},
                      Theme theme = Theme::dark);
// Whether this build writes PNG files; one without libpng (the web page's) does not.
extern const bool png_written;
// The screen to path, by the writer its name asks for, in the framebuffer's theme; a PNG at
// scale times the screen's size.
bool write_image(const std::string &path, const Framebuffer &fb,
                 const std::vector<Primitive> &drawn, std::string &error, const Caption &caption,
                 int scale = 1);

} // namespace pc
