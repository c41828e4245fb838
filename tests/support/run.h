// Runs the built program, or any command, as a user would: input piped in, output captured.
#pragma once
#include <string>
#include <vector>

struct RunResult {
    std::string out, err;
    int status = -1; // exit status, or 128 + signal number
};

// Runs argv[0] with the arguments, feeding input on standard input (then closing it).
// extra_env entries ("NAME=value") are added to the environment; DISPLAY, WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR are removed unless given there.
RunResult run(const std::vector<std::string> &argv, const std::string &input,
              const std::vector<std::string> &extra_env = {});

// The built linecodes with these arguments.
RunResult run_linecodes(const std::vector<std::string> &args, const std::string &input,
                        const std::vector<std::string> &extra_env = {});

// A fresh directory for one test's files, removed with everything in it at the end of the run.
std::string temp_dir();
