// A directory of the benchmark run's own, in memory (/dev/shm) when there is one, so that the
// disk does not count; removed with everything in it when the run ends.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string &scratch() {
    static struct Dir {
        std::string path;
        Dir() {
            std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
            std::string d = base + "/linecodes-bench.XXXXXX";
            if (mkdtemp(d.data())) path = d;
        }
        ~Dir() {
            if (!path.empty()) std::filesystem::remove_all(path);
        }
    } dir;
    return dir.path;
}
