/*
 * Scratch directories, and whole-file reads and writes that report failure by their result instead
 * of throwing.
 */
#include "support/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

std::string temp_dir(bool in_memory) {
    static std::vector<std::filesystem::path> made;
    // Declared after `made`, so destroyed before it: the list is still alive when the directories
    // are removed. An abort or _exit skips this and leaves them behind.
    static struct Cleanup {
        ~Cleanup() {
            for (auto &p : made) std::filesystem::remove_all(p);
        }
    } cleanup;
    std::filesystem::path base = in_memory && std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "linecodes-test-XXXXXX").string();
    // mkdtemp replaces the six X's inside `pattern` itself and returns a pointer into it, or null,
    // which gives the caller an empty path.
    char *dir = mkdtemp(pattern.data());
    if (!dir) return {};
    made.push_back(dir);
    return dir;
}

bool read_file(const std::string &path, std::string &bytes) {
    bytes.clear();
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    // fread gives 0 both at the end and on an error; only ferror, asked before the close, tells
    // them apart.
    bool read = !std::ferror(f);
    std::fclose(f);
    return read;
}

std::string read_file(const std::string &path) {
    std::string bytes;
    read_file(path, bytes);
    return bytes;
}

bool write_file(const std::string &path, const std::string &text) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first so that it runs even after a short write; it also flushes the buffer, so
    // a full disk may show only here.
    return std::fclose(f) == 0 && written;
}

std::vector<std::string> names_in(const std::string &dir) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
