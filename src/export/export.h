// Saving the finished screen to a file, as the program waits for its last key.
#pragma once
#include <string>
#include <vector>

#include "picture/primitive.h"
#include "picture/raster.h"

namespace pc {

// The kinds of file the screen is saved as, told apart by the end of the file's name in any
// case (.png, .PNG); the command line refuses a name of no kind, the writer picks by it.
enum class FileFormat { None, Png, Svg };
FileFormat format_of(const std::string &path);

// What a saved picture says it shows: the program's title, and a line naming its sequence so
// that the figure can be made again.
struct Caption {
    std::string title, description;
};
// Set once the sequence is known; every file saved after it carries it.
void caption_screen(const Caption &caption);

// The files to write when the program waits on the graphics screen, in order; a file named
// twice, in the same words or not, is written once.
void save_screen_to(const std::vector<std::string> &paths);
// Writes the screen, its pixels and what was drawn on it, to those files, once; for each that
// fails keeps a one-line message for later.
void save_screen(const Framebuffer &fb, const std::vector<Primitive> &drawn);
// Why each file that could not be saved was not, naming it; empty when all were.
const std::vector<std::string> &save_errors();

// Each writer returns false and fills error with the reason when the file cannot be written.
// The caption goes in with the picture: a PNG's Title and Description texts, an SVG's <title>
// and <desc>; an empty one is left out.
bool write_png(const Framebuffer &fb, const char *path, std::string &error,
               const Caption &caption = {});
// The primitives as an SVG image of the screen.
bool write_svg(const std::vector<Primitive> &drawn, const char *path, std::string &error,
               const Caption &caption = {});
// The same image in memory, byte for byte what write_svg writes.
std::string svg_image(const std::vector<Primitive> &drawn, const Caption &caption = {});
// Whether this build writes PNG files; one without libpng (the web page's) does not.
extern const bool png_written;

// For a page, which offers the finished screen for download rather than writing files: in
// place of save_screen_to before a run, so that the screen is kept in memory when the program
// waits for its last key. That screen as an SVG image (empty until it was kept), and what it
// shows.
void keep_screen();
std::string kept_svg();
// Its pixels; null until it was kept.
const Framebuffer *kept_pixels();
// Keeps the screen as it stands now, as the one to download, where a page keeps the screen
// (nothing elsewhere): a screen still being explored, without what marks it as such.
void keep_drawn(const Framebuffer &fb, const std::vector<Primitive> &drawn);
const Caption &kept_caption();
// Why the file at path could not be saved, as the save would say it, found out by making the
// unfinished file there and removing it again; empty when it could.
std::string save_refused(const std::string &path);

} // namespace pc
