#include "export/export.h"

#include "export/safe_file.h"
#include "texts/texts.h"

#include <algorithm>
#include <filesystem>

namespace pc {

namespace {

std::vector<std::string> targets;
Caption caption;
bool saved = false;
std::vector<std::string> errors;
bool keeping = false; // the screen goes to memory, not to files
std::vector<Primitive> kept;
Framebuffer kept_pixels_of;
Caption kept_as;
bool kept_any = false;

bool ends_with(const std::string &s, const std::string &suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string cannot_write(const std::string &path, const std::string &why) {
    return text(Text::save_failed, {path, why});
}

// The message saying why path could not be written; empty when it was.
std::string save_one(const std::string &path, const Framebuffer &fb,
                     const std::vector<Primitive> &drawn) {
    std::string why;
    bool ok = false;
    switch (format_of(path)) {
    case FileFormat::Png:
        ok = write_png(fb, path.c_str(), why, caption);
        break;
    case FileFormat::Svg:
        ok = write_svg(drawn, path.c_str(), why, caption);
        break;
    case FileFormat::None:
        why = text(Text::save_format_unknown);
        break;
    }
    return ok ? "" : cannot_write(path, why);
}

} // namespace

FileFormat format_of(const std::string &path) {
    if (ends_with(path, ".png")) return FileFormat::Png;
    if (ends_with(path, ".svg")) return FileFormat::Svg;
    return FileFormat::None;
}

void caption_screen(const Caption &c) {
    caption = c;
}

std::string save_refused(const std::string &path) {
    if (format_of(path) == FileFormat::Png && !png_written)
        return cannot_write(path, text(Text::save_png_absent));
    SafeFile probe(path.c_str());
    return probe.ok() ? "" : cannot_write(path, probe.failure());
}

void save_screen_to(const std::vector<std::string> &paths) {
    keeping = false;
    targets.clear();
    for (const std::string &path : paths) {
        auto same = [&](const std::string &t) {
            return t == path || std::filesystem::path(t).lexically_normal() ==
                                    std::filesystem::path(path).lexically_normal();
        };
        if (std::none_of(targets.begin(), targets.end(), same)) targets.push_back(path);
    }
    saved = false;
    errors.clear();
}

void save_screen(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    if (saved) return;
    saved = true;
    keep_drawn(fb, drawn);
    for (const std::string &path : targets) {
        std::string error = save_one(path, fb, drawn);
        if (!error.empty()) errors.push_back(error);
    }
}

const std::vector<std::string> &save_errors() {
    return errors;
}

void keep_screen() {
    targets.clear();
    saved = false;
    errors.clear();
    keeping = true;
    kept.clear();
    kept_as = {};
    kept_any = false;
}

void keep_drawn(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    if (!keeping) return;
    kept = drawn;
    kept_pixels_of = fb;
    kept_as = caption;
    kept_any = true;
}

std::string kept_svg() {
    return keeping && kept_any ? svg_image(kept, kept_as) : "";
}

const Framebuffer *kept_pixels() {
    return keeping && kept_any ? &kept_pixels_of : nullptr;
}

const Caption &kept_caption() {
    return kept_as;
}

} // namespace pc
