// The source tree's shape: each folder of src/ one job, includes running one way between the
// folders and exactly as the map in docs/DEVELOPING.md draws them, no folder holding most of
// the program, and the third-party headers only in the backend files that need them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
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

using Arrows = std::map<std::string, std::set<std::string>>;

// The folders each folder includes headers of, itself left out. The files directly in src/
// (the command line and the two mains) stand together as "main".
Arrows folder_includes(std::map<std::string, std::string> *first_file = nullptr) {
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    Arrows arrows;
    for (const Source &s : sources()) {
        const std::string from = s.folder.empty() ? "main" : s.folder;
        arrows[from];
        for (const std::string &line : s.lines) {
            std::smatch m;
            if (std::regex_search(line, m, include) && m[1] != s.folder) {
                arrows[from].insert(m[1]);
                if (first_file) first_file->emplace(from + " -> " + m[1].str(), s.path);
            }
        }
    }
    return arrows;
}

// The map of docs/DEVELOPING.md: the lines of its fenced block "```arrows", each
// "folder -> other, other" or "folder ->" for one that includes none of the others. A line of
// any other form is kept in bad, so that the map stays one a test can read.
Arrows documented_arrows(std::vector<std::string> &bad, bool &found) {
    static const std::regex arrow(R"(^\s*([a-z_]+)\s*->\s*(.*?)\s*$)");
    static const std::regex name(R"(^[a-z_]+$)");
    Arrows arrows;
    found = false;
    std::ifstream in(fs::path(LINECODES_SOURCE_DIR) / "docs" / "DEVELOPING.md");
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            if (line.rfind("```arrows", 0) == 0) inside = found = true;
            continue;
        }
        if (line.rfind("```", 0) == 0) break;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::smatch m;
        if (!std::regex_match(line, m, arrow) || arrows.count(m[1])) {
            bad.push_back(line);
            continue;
        }
        std::set<std::string> &to = arrows[m[1]];
        std::stringstream list(m[2].str());
        for (std::string item; std::getline(list, item, ',');) {
            item.erase(0, item.find_first_not_of(" \t"));
            item.erase(item.find_last_not_of(" \t") + 1);
            if (std::regex_match(item, name))
                to.insert(item);
            else
                bad.push_back(line);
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

TEST(Layout, TheMapInTheDeveloperPageIsTheIncludes) {
    std::map<std::string, std::string> where;
    const Arrows code = folder_includes(&where);
    std::vector<std::string> bad;
    bool found = false;
    const Arrows map = documented_arrows(bad, found);
    ASSERT_TRUE(found) << "docs/DEVELOPING.md has no fenced block ```arrows";
    for (const std::string &line : bad)
        ADD_FAILURE() << "docs/DEVELOPING.md: not a line \"folder -> other, other\" (or a folder "
                         "given twice): \""
                      << line << "\"";
    for (const auto &[folder, to] : code) {
        if (!map.count(folder)) {
            std::string line = folder + " ->";
            for (const std::string &other : to) line += (line.back() == '>' ? " " : ", ") + other;
            ADD_FAILURE() << "src/" << (folder == "main" ? "" : folder + "/")
                          << " has no line in the map of docs/DEVELOPING.md (the code's: \"" << line
                          << "\")";
        }
        for (const std::string &other : to)
            if (map.count(folder) && !map.at(folder).count(other))
                ADD_FAILURE() << "in the code but not in docs/DEVELOPING.md: " << folder << " -> "
                              << other << " (src/" << where[folder + " -> " + other] << ")";
    }
    for (const auto &[folder, to] : map) {
        if (!code.count(folder)) {
            ADD_FAILURE() << "in docs/DEVELOPING.md but not in src/: the folder " << folder;
            continue;
        }
        for (const std::string &other : to)
            if (!code.at(folder).count(other))
                ADD_FAILURE() << "in docs/DEVELOPING.md but not in the code: " << folder << " -> "
                              << other;
    }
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
    EXPECT_EQ(arrows["codes"], std::set<std::string>{"texts"})
        << "the codes' records need the catalogue alone";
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
