// Runs the built program, or any command, as a user would: input piped in, output captured.
#pragma once
#include <string>
#include <vector>

struct RunResult {
    std::string out, err;
    int status = -1; // exit status, or 128 + signal number; -1 when it had to be killed
};

// Runs argv[0] with the arguments, feeding input on standard input (then closing it), for
// timeout_ms at the most: past that it is killed. It runs in a session of its own with no
// controlling terminal, so that it never draws on, nor waits for, the terminal the tests were
// started from. extra_env entries ("NAME=value") are added
// to the environment; DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR are removed unless given
// there.
RunResult run(const std::vector<std::string> &argv, const std::string &input,
              const std::vector<std::string> &extra_env = {}, int timeout_ms = 60000);

// The built linecodes with these arguments.
RunResult run_linecodes(const std::vector<std::string> &args, const std::string &input,
                        const std::vector<std::string> &extra_env = {});

// A copy of the built linecodes in dir whose shared library `soname` is called by a name no
// library has, as on a machine without it; empty when it cannot be made.
std::string linecodes_without(const std::string &soname, const std::string &dir);

// The environment run gives: this process's, with no desktop named, and extra_env added.
std::vector<std::string> run_environment(const std::vector<std::string> &extra_env = {});
