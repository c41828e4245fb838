#include "support/run.h"

#include <chrono>

#include "support/child.h"

std::vector<std::string> run_environment(const std::vector<std::string> &extra_env) {
    return environment({"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}, extra_env);
}

RunResult run(const std::vector<std::string> &argv, const std::string &input,
              const std::vector<std::string> &extra_env, int timeout_ms) {
    auto begin = std::chrono::steady_clock::now();
    Child child(Spawn(argv, run_environment(extra_env))
                    .in(Stream::pipe())
                    .out(Stream::pipe())
                    .err(Stream::pipe()));
    RunResult result;
    if (!child.started()) {
        result.err = child.error();
        return result;
    }
    bool ended = exchange(
        child, input, {{child.output(), &result.out}, {child.errors(), &result.err}}, timeout_ms);
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - begin)
                     .count();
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
