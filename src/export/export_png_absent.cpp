// A build without libpng (cmake -DLINECODES_PNG=OFF; the web page's, where the browser makes
// the PNG from its canvas): no PNG file is written, and asking for one is refused before the
// menu, in the words of a file that cannot be written.
#include "export/export.h"

namespace pc {

const bool png_written = false;

bool write_png(const Framebuffer &, const char *, std::string &error, const Caption &) {
    error = "aceasta versiune nu scrie PNG";
    return false;
}

} // namespace pc
