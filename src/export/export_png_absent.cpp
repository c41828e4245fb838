// A build without libpng (cmake -DLINECODES_PNG=OFF; the web page's, where the browser makes
// the PNG from its canvas): no PNG file is written, and asking for one is refused before the
// menu, in the words of a file that cannot be written.
#include "export/export.h"
#include "texts/texts.h"

namespace pc {

const bool png_written = false;

bool write_png(const Framebuffer &, const char *, std::string &error, const Caption &) {
    error = text(Text::save_png_absent);
    return false;
}

bool write_png_scaled(const std::vector<Primitive> &, int, const char *, std::string &error,
                      const Caption &, Theme) {
    error = text(Text::save_png_absent);
    return false;
}

bool png_image(const Framebuffer &, std::string &) {
    return false;
}

bool write_png_image(const ScaledImage &, Theme, const char *, std::string &error,
                     const Caption &) {
    error = text(Text::save_png_absent);
    return false;
}

} // namespace pc
