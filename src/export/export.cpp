/*
 * Picks a writer from the path's ending and passes its result and error back. SVG and enlarged PNG
 * are drawn from the primitives, a plain PNG from the framebuffer's pixels.
 */
#include "export/export.h"

#include "texts/texts.h"

namespace pc {

namespace {

// Whether s ends with suffix, given in lower case, in any case: "fig.PNG" is a PNG too.
bool ends_in_any_case(const std::string &s, const std::string &suffix) {
    // Without this, a name shorter than the suffix would put end before the string's start; a bare
    // ".png" still matches.
    if (s.size() < suffix.size()) return false;
    const char *end = s.c_str() + s.size() - suffix.size();
    for (size_t k = 0; k < suffix.size(); ++k) {
        char c = end[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[k]) return false;
    }
    return true;
}

} // namespace

FileFormat format_of(const std::string &path) {
    if (ends_in_any_case(path, ".png")) return FileFormat::Png;
    if (ends_in_any_case(path, ".svg")) return FileFormat::Svg;
    return FileFormat::None;
}

bool write_image(const std::string &path, const Framebuffer &fb,
                 const std::vector<Primitive> &drawn, std::string &error, const Caption &caption,
                 int scale) {
    switch (format_of(path)) {
    case FileFormat::Png:
        // A scale of 1 or less copies the screen's own pixels; SVG ignores scale.
        if (scale > 1)
            return write_png_scaled(drawn, scale, path.c_str(), error, caption, fb.theme);
        return write_png(fb, path.c_str(), error, caption);
    case FileFormat::Svg:
        return write_svg(drawn, path.c_str(), error, caption, fb.theme);
    case FileFormat::None:
        break;
    }
    // Reached only for an unknown ending, before any file is opened.
    error = text(Text::save_format_unknown);
    return false;
}

} // namespace pc
