/*
 * Remembers one output path and writes the graphics screen there, as PNG or SVG by the path's
 * ending. save_screen_to sets the path and forgets the earlier outcome. save_screen may then be
 * called at every wait for a key, as getch does, since only the first call writes. save_error
 * tells afterwards how that went.
 */
#include "platform/export.h"

#include <cerrno>
#include <cstring>

namespace pc {

namespace {

std::string target;
bool saved = false;
std::string error_message;

bool ends_with(const std::string &s, const char *suffix) {
    size_t n = std::strlen(suffix);
    // The length is tested first because the subtraction is unsigned: for "a" and ".png", 1 - 4
    // would wrap round to a huge position.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

} // namespace

void save_screen_to(const std::string &path) {
    target = path;
    saved = false;
    error_message.clear();
}

void save_screen() {
    if (target.empty() || saved) return;
    saved = true;
    std::string why;
    bool ok = false;
    if (ends_with(target, ".png"))
        ok = write_png(screen(), target.c_str(), why);
    else if (ends_with(target, ".svg"))
        ok = write_svg(drawn(), target.c_str(), why);
    else
        why = "se poate scrie doar .png sau .svg";
    if (!ok) error_message = "linecodes: nu pot scrie fisierul " + target + ": " + why;
}

const std::string &save_error() {
    return error_message;
}

std::string reason(int err) {
    switch (err) {
    case ENOENT:
        return "directorul nu exista";
    case EACCES:
    case EPERM:
        return "acces interzis";
    case EISDIR:
        return "este un director";
    case ENOTDIR:
        return "o parte a caii nu este director";
    case ENOSPC:
        return "nu mai este loc pe disc";
    case EROFS:
        return "sistemul de fisiere poate fi doar citit";
    case ENAMETOOLONG:
        return "numele este prea lung";
    case EDQUOT:
        return "cota de disc este depasita";
    case EIO:
        return "eroare de intrare/iesire";
    default:
        return std::strerror(err);
    }
}

} // namespace pc
