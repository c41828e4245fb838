#include "export/export.h"

namespace pc {

namespace {

bool ends_with(const std::string &s, const std::string &suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

FileFormat format_of(const std::string &path) {
    if (ends_with(path, ".png")) return FileFormat::Png;
    if (ends_with(path, ".svg")) return FileFormat::Svg;
    return FileFormat::None;
}

bool write_image(const std::string &path, const Framebuffer &fb,
                 const std::vector<Primitive> &drawn, std::string &error, const Caption &caption) {
    switch (format_of(path)) {
    case FileFormat::Png:
        return write_png(fb, path.c_str(), error, caption);
    case FileFormat::Svg:
        return write_svg(drawn, path.c_str(), error, caption);
    case FileFormat::None:
        break;
    }
    error = "se poate scrie doar .png sau .svg";
    return false;
}

} // namespace pc
