// The source tree's shape: each folder of src/ one job, includes running one way between the
// folders and exactly as the map in docs/DEVELOPING.md draws them, and between the files in no
// circle, no folder holding most of the program, no file of the flow or the views too long to
// read, and the third-party headers only in the backend files that need them.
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
        // In order of their paths, so that each failure names the same files on every machine.
        std::sort(found.begin(), found.end(),
                  [](const Source &a, const Source &b) { return a.path < b.path; });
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
        << "the codes' records need their texts, and nothing else";
}

// A file's unit: its path from src/ without the extension, so that a .cpp and its own header
// stand as one ("flow/program").
std::string unit_of(const std::string &path) {
    return path.substr(0, path.rfind('.'));
}

// The units each unit includes a file of, itself left out, and for each arrow the include that
// first makes it ("flow/group.cpp includes flow/program.h").
Arrows unit_includes(std::map<std::string, std::string> &why) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::set<std::string> files;
    for (const Source &s : sources()) files.insert(s.path);
    Arrows arrows;
    for (const Source &s : sources()) {
        const std::string from = unit_of(s.path);
        arrows[from];
        const fs::path folder = fs::path(s.path).parent_path();
        for (const std::string &line : s.lines) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            // Looked for as the compiler does: beside the including file, then from src/. A
            // header found in neither (a generated one) is none of src/'s files.
            std::string file = (folder / m[1].str()).lexically_normal().generic_string();
            if (!files.count(file)) file = fs::path(m[1].str()).lexically_normal().generic_string();
            if (!files.count(file)) continue;
            const std::string to = unit_of(file);
            if (to == from) continue;
            arrows[from].insert(to);
            why.emplace(from + " -> " + to, s.path + " includes " + file);
        }
    }
    return arrows;
}

// Every unit each unit leads to, itself too when it lies on a circle; each unit has its entry.
Arrows reachable(const Arrows &arrows) {
    Arrows reach;
    for (const auto &[from, _] : arrows) {
        reach[from];
        std::vector<std::string> todo{from};
        while (!todo.empty()) {
            auto it = arrows.find(todo.back());
            todo.pop_back();
            if (it == arrows.end()) continue;
            for (const std::string &next : it->second)
                if (reach[from].insert(next).second) todo.push_back(next);
        }
    }
    return reach;
}

// Every circle from start back to it through units after it in order, each unit once, and
// only through units that lead back to start: so each circle is found once, from its least
// unit, and the search never wanders off the circles.
void circles_from(const Arrows &arrows, const Arrows &reach, const std::string &start,
                  std::vector<std::string> &path, std::vector<std::vector<std::string>> &found) {
    auto it = arrows.find(path.back());
    if (it == arrows.end()) return;
    for (const std::string &next : it->second) {
        if (next == start) {
            found.push_back(path);
            found.back().push_back(start);
        } else if (next > start && reach.at(next).count(start) &&
                   std::find(path.begin(), path.end(), next) == path.end()) {
            path.push_back(next);
            circles_from(arrows, reach, start, path, found);
            path.pop_back();
        }
    }
}

TEST(Layout, NoFilesIncludeEachOtherInACircle) {
    std::map<std::string, std::string> why;
    const Arrows arrows = unit_includes(why);
    ASSERT_TRUE(arrows.count("main") && !arrows.at("main").empty())
        << "the includes of src/main.cpp were not found";
    const Arrows reach = reachable(arrows);
    std::vector<std::vector<std::string>> circles;
    for (const auto &[unit, _] : arrows) {
        std::vector<std::string> path{unit};
        if (reach.at(unit).count(unit)) circles_from(arrows, reach, unit, path, circles);
    }
    for (const std::vector<std::string> &circle : circles) {
        std::string round = circle[0], how;
        for (size_t i = 1; i < circle.size(); ++i) {
            round += " -> " + circle[i];
            how += "\n  " + why.at(circle[i - 1] + " -> " + circle[i]);
        }
        ADD_FAILURE() << "includes run round: " << round << how;
    }
}

// A file of the program's flow or of its views that grows past this is doing more than one
// job: it is split before it gets there.
TEST(Layout, NoFileOfTheFlowOrTheViewsIsOverFourHundredLines) {
    size_t checked = 0;
    for (const Source &s : sources())
        if (s.folder == "flow" || s.folder == "views") {
            ++checked;
            EXPECT_LE(s.lines.size(), 400u)
                << "src/" << s.path << " has " << s.lines.size() << " lines";
        }
    ASSERT_GT(checked, 0u) << "no file of src/flow/ was found";
}

// The code of a file with its comments taken out, its lines joined.
std::string code_of(const Source &s) {
    std::string all;
    for (const std::string &line : s.lines) all += line + "\n";
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(all, comments, " ");
}

// The folders under the views serve every view alike: none of them names one, in a name or in
// a string, so that a new view never needs an edit there.
TEST(Layout, TheLowerFoldersNameNoView) {
    const std::set<std::string> lower{"console", "picture", "display", "graphics",
                                      "sound",   "export",  "libs"};
    static const std::regex view(R"(explor|step|quiz|lesson|worksheet|stats|spectr)",
                                 std::regex::icase);
    size_t checked = 0;
    for (const Source &s : sources()) {
        if (!lower.count(s.folder)) continue;
        ++checked;
        std::string code = code_of(s);
        size_t said = std::string::npos; // the line said last, said once
        for (std::sregex_iterator m(code.begin(), code.end(), view), end; m != end; ++m) {
            size_t from = code.rfind('\n', m->position()) + 1;
            if (from == said) continue;
            said = from;
            ADD_FAILURE() << "src/" << s.path << " names a view: \""
                          << code.substr(from, code.find('\n', m->position()) - from) << "\"";
        }
    }
    ASSERT_GT(checked, 0u) << "the lower folders were not found";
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
        {"libpng",
         std::regex(R"(#\s*include\s*[<"](png|zlib)\.h)"),
         {"export/export_png.cpp", "libs/load_png.cpp"}},
        {"Emscripten",
         std::regex(R"(#\s*include\s*[<"]emscripten)"),
         {"console/console_web.cpp", "sound/speaker_web.cpp", "display/display_web.cpp",
          "web_main.cpp", "web_address.cpp"}},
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
