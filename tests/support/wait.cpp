/*
 * Searches the PATH directories in order for an executable, and polls a condition against a steady
 * clock, which changes to the system time cannot disturb.
 */
#include "support/wait.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

bool on_path(const std::string &name) {
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t from = 0; from <= dirs.size();) {
        size_t end = dirs.find(':', from);
        if (end == std::string::npos) end = dirs.size();
        if (access((dirs.substr(from, end - from) + "/" + name).c_str(), X_OK) == 0) return true;
        from = end + 1;
    }
    return false;
}

bool eventually(const std::function<bool()> &holds, int timeout_ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Checking before looking at the clock runs the condition at least once, even with a
        // timeout of 0.
        if (holds()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
