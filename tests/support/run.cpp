/*
 * Runs a command with its three standard streams on pipes and gathers both outputs and the exit
 * status under one time limit. Running linecodes is the same path with the built binary put in
 * front of the arguments. A separate helper patches a copy of that binary and returns its path,
 * for a caller to run.
 */
#include "support/run.h"

#include <chrono>
#include <sys/stat.h>

#include "support/child.h"
#include "support/files.h"

std::vector<std::string> run_environment(const std::vector<std::string> &extra_env) {
    return environment({"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}, extra_env);
}

RunResult run(const std::vector<std::string> &argv, const std::string &input,
              const std::vector<std::string> &extra_env, int timeout_ms) {
    // Taken before the spawn, so that starting the child counts against timeout_ms too.
    auto begin = std::chrono::steady_clock::now();
    Child child(Spawn(argv, run_environment(extra_env))
                    .in(Stream::pipe())
                    .out(Stream::pipe())
                    .err(Stream::pipe())
                    .own_session());
    RunResult result;
    // Here status keeps its initial -1, and err holds the reason without the "killed after" note.
    if (!child.started()) {
        result.err = child.error();
        return result;
    }
    bool ended = exchange(
        child, input, {{child.output(), &result.out}, {child.errors(), &result.err}}, timeout_ms);
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - begin)
                     .count();
    // The wait gets only what the exchange left: with 60000 ms allowed and 1500 spent, 58500;
    // nothing if the exchange did not end.
    result.status = child.wait(ended && spent < timeout_ms ? int(timeout_ms - spent) : 0);
    if (result.status == -1)
        result.err += "\n(" + argv[0] + " killed after " + std::to_string(timeout_ms) + " ms)";
    return result;
}

RunResult run_linecodes(const std::vector<std::string> &args, const std::string &input,
                        const std::vector<std::string> &extra_env) {
    std::vector<std::string> argv{LINECODES_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv, input, extra_env);
}

std::string linecodes_without(const std::string &soname, const std::string &dir) {
    std::string binary = read_file(LINECODES_BINARY);
    size_t at = binary.find(soname);
    // An offset within soname, not the binary: 4 for libz.so.1, whose digit is then at + 8.
    size_t version = soname.rfind(".so.");
    if (at == std::string::npos || version == std::string::npos) return {};
    // The same length, so that nothing else in the file moves: libfoo.so.0 becomes libfoo.so.9.
    for (size_t k = at + version + 4; k < at + soname.size(); ++k) binary[k] = '9';
    std::string path = dir + "/linecodes";
    if (!write_file(path, binary) || chmod(path.c_str(), 0755) != 0) return {};
    return path;
}
