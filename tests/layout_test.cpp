// The source tree's shape: each folder of src/ one job, includes running one way between the
// folders, no folder holding most of the program, and the third-party headers only in the
// backend files that need them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Source {
    std::string path;   // from src/, as "display/display_window.cpp"
    std::string folder; // its first part, "display"; empty for a file directly in src/
    std::vector<std::string> lines;
};

const std::vector<Source> &sources() {
    static const std::vector<Source> all = [] {
        std::vector<Source> found;
        fs::path src = fs::path(LINECODES_SOURCE_DIR) / "src";
        for (const auto &entry : fs::recursive_directory_iterator(src)) {
            if (!entry.is_regular_file()) continue;
            Source s;
            s.path = fs::relative(entry.path(), src).generic_string();
            size_t slash = s.path.find('/');
            if (slash != std::string::npos) s.folder = s.path.substr(0, slash);
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) s.lines.push_back(line);
            found.push_back(std::move(s));
        }
        return found;
    }();
    return all;
}

// The folders each folder includes headers of, itself left out.
std::map<std::string, std::set<std::string>> folder_includes() {
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    std::map<std::string, std::set<std::string>> arrows;
    for (const Source &s : sources()) {
        if (s.folder.empty()) continue;
        arrows[s.folder];
        for (const std::string &line : s.lines) {
            std::smatch m;
            if (std::regex_search(line, m, include) && m[1] != s.folder)
                arrows[s.folder].insert(m[1]);
        }
    }
    return arrows;
}

// Whether the arrows lead from one folder to another; path then holds the way.
bool reaches(const std::map<std::string, std::set<std::string>> &arrows, const std::string &from,
             const std::string &to, std::vector<std::string> &path) {
    path.push_back(from);
    auto it = arrows.find(from);
    if (it != arrows.end())
        for (const std::string &next : it->second) {
            if (next == to) return true;
            if (std::find(path.begin(), path.end(), next) == path.end() &&
                reaches(arrows, next, to, path))
                return true;
        }
    path.pop_back();
    return false;
}

TEST(Layout, IncludesRunOneWayBetweenTheFolders) {
    auto arrows = folder_includes();
    ASSERT_GE(arrows.size(), 8u) << "the folders of src/ were not found";
    for (const auto &[folder, _] : arrows) {
        std::vector<std::string> path;
        if (reaches(arrows, folder, folder, path)) {
            std::string round;
            for (const std::string &f : path) round += f + " -> ";
            ADD_FAILURE() << "includes run round: " << round << folder;
        }
    }
    EXPECT_EQ(arrows["draw"].count("codes"), 0u) << "the renderer keeps its own screen size";
    EXPECT_EQ(arrows["codes"], std::set<std::string>{}) << "the encoders need nothing else";
}

TEST(Layout, NoFolderHoldsMoreThanThirtyPercentOfTheLines) {
    std::map<std::string, size_t> lines;
    size_t total = 0;
    for (const Source &s : sources()) {
        total += s.lines.size();
        if (!s.folder.empty()) lines[s.folder] += s.lines.size();
    }
    ASSERT_GT(total, 0u);
    for (const auto &[folder, count] : lines)
        EXPECT_LE(count * 100, total * 30) << folder << "/ holds " << count << " of " << total;
}

// Each library's headers, and the only files that may include them.
struct ThirdParty {
    const char *what;
    std::regex header;
    std::set<std::string> files;
};

TEST(Layout, ThirdPartyHeadersOnlyInTheirBackends) {
    const std::vector<ThirdParty> libraries{
        {"SDL",
         std::regex(R"(#\s*include\s*[<"]SDL)"),
         {"display/display_window.cpp", "sound/audio_sdl.cpp", "libs/load_sdl.cpp"}},
        {"chafa",
         std::regex(R"(#\s*include\s*[<"](chafa|glib))"),
         {"display/display_terminal.cpp", "libs/load_chafa.cpp"}},
        {"libpng", std::regex(R"(#\s*include\s*[<"](png|zlib)\.h)"), {"export/export_png.cpp"}},
        {"Emscripten",
         std::regex(R"(#\s*include\s*[<"]emscripten)"),
         {"console/console_web.cpp", "sound/speaker_web.cpp", "display/display_web.cpp",
          "web_main.cpp"}},
    };
    for (const ThirdParty &library : libraries) {
        std::set<std::string> including;
        for (const Source &s : sources())
            for (const std::string &line : s.lines)
                if (std::regex_search(line, library.header)) including.insert(s.path);
        EXPECT_EQ(including, library.files) << library.what;
    }
}

} // namespace
