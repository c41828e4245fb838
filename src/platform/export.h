// Saving the finished screen to a file, as the program waits for its last key.
#pragma once
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace pc {

// The file to write when the program waits on the graphics screen; empty for none.
void save_screen_to(const std::string &path);
// Writes the screen to that file, once; on failure keeps a one-line message for later.
void save_screen();
// Why the screen could not be saved, naming the file; empty when it was.
const std::string &save_error();

// Each writer returns false and fills error with the reason when the file cannot be written.
bool write_png(const Framebuffer &fb, const char *path, std::string &error);
// The primitives as an SVG image of the screen.
bool write_svg(const std::vector<Primitive> &drawn, const char *path, std::string &error);

// The reason for a failed system call, in the program's language.
std::string reason(int err);

} // namespace pc
