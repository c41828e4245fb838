/*
 * Keeps the list of files for the last screen and writes them once the run settles on it. The
 * list, the scale, the saved flag and the errors are shared by the functions here. save_screen_to
 * resets them, so it has to come before save_files.
 */
#include "saving.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "export/export.h"
#include "export/safe_file.h"
#include "texts/shown_value.h"
#include "texts/texts.h"

namespace {

std::vector<std::string> targets;
int png_scale = 1;
bool saved = false;
std::vector<std::string> errors;

// A file's name is shown whole, to tell one file from another, up to the longest the system
// takes: one longer is refused for its length, and cut.
std::string cannot_write(const std::string &path, const std::string &why) {
    return text(Text::save_failed, {shown_value(path, PATH_MAX), why});
}

} // namespace

void save_screen_to(const std::vector<std::string> &paths, int scale) {
    targets.clear();
    png_scale = scale;
    for (const std::string &path : paths) {
        auto same = [&](const std::string &t) {
            // Names are compared without asking the disk: "a.png" and "./a.png" are one file, but
            // a link and its target count as two.
            return t == path || std::filesystem::path(t).lexically_normal() ==
                                    std::filesystem::path(path).lexically_normal();
        };
        if (std::none_of(targets.begin(), targets.end(), same)) targets.push_back(path);
    }
    saved = false;
    errors.clear();
}

void save_files(const pc::Settled &screen) {
    if (!screen.last || saved) return;
    // Set before writing, so a file that failed is not tried again on a later call.
    saved = true;
    for (const std::string &path : targets) {
        std::string why;
        // A failure is noted and the remaining files are still written.
        if (!pc::write_image(path, screen.fb(), screen.drawn, why, screen.caption, png_scale))
            errors.push_back(cannot_write(path, why));
    }
}

const std::vector<std::string> &save_targets() {
    return targets;
}

const std::vector<std::string> &save_errors() {
    return errors;
}

std::string save_refused(const std::string &path) {
    if (pc::format_of(path) == pc::FileFormat::Png && !pc::png_written)
        return cannot_write(path, text(Text::save_png_absent));
    // The probe is never committed.
    pc::SafeFile probe(path.c_str());
    return probe.ok() ? "" : cannot_write(path, probe.failure());
}
