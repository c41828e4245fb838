// Files of the tests and the benchmarks: a directory of their own, and a file read or written
// whole.
#pragma once
#include <string>
#include <vector>

// A fresh directory for one test's files, removed with everything in it at the end of the run.
// In memory (/dev/shm) when asked and there is one, so that the disk does not count.
std::string temp_dir(bool in_memory = false);

// The file's bytes; empty when it cannot be read.
std::string read_file(const std::string &path);
// The same, and whether the file could be read at all (an empty file can).
bool read_file(const std::string &path, std::string &bytes);

// Writes the text as the whole file; whether it could.
bool write_file(const std::string &path, const std::string &text);

// The names in a folder, sorted: what a run left there.
std::vector<std::string> names_in(const std::string &dir);
