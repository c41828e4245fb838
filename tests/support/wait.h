// Small things the end-to-end tests share: reading a file whole, finding a program, waiting
// for something to hold without ever waiting for ever.
#pragma once
#include <functional>
#include <string>

// The file's bytes; empty when it cannot be read.
std::string read_file(const std::string &path);
// Whether an executable of that name is on PATH.
bool on_path(const std::string &name);
// Checks until it holds or timeout_ms have passed; whether it held.
bool eventually(const std::function<bool()> &holds, int timeout_ms);
