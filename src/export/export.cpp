#include "export/export.h"

namespace pc {

namespace {

std::string target;
bool saved = false;
std::string error_message;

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

void save_screen_to(const std::string &path) {
    target = path;
    saved = false;
    error_message.clear();
}

void save_screen(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    if (target.empty() || saved) return;
    saved = true;
    std::string why;
    bool ok = false;
    switch (format_of(target)) {
    case FileFormat::Png:
        ok = write_png(fb, target.c_str(), why);
        break;
    case FileFormat::Svg:
        ok = write_svg(drawn, target.c_str(), why);
        break;
    case FileFormat::None:
        why = "se poate scrie doar .png sau .svg";
        break;
    }
    if (!ok) error_message = "linecodes: nu pot scrie fisierul " + target + ": " + why;
}

const std::string &save_error() {
    return error_message;
}

} // namespace pc
