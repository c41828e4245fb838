// Small things the end-to-end tests share: finding a program, and waiting for something to
// hold without ever waiting for ever.
#pragma once
#include <functional>
#include <string>

// Whether an executable of that name is on PATH.
bool on_path(const std::string &name);
// Checks until it holds or timeout_ms have passed; whether it held.
bool eventually(const std::function<bool()> &holds, int timeout_ms);
