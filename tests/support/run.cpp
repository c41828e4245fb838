#include "support/run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::vector<std::string> environment(const std::vector<std::string> &extra) {
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            v.rfind("XDG_RUNTIME_DIR=", 0) == 0)
            continue;
        env.push_back(v);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

} // namespace

RunResult run(const std::vector<std::string> &argv, const std::string &input,
              const std::vector<std::string> &extra_env) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env = environment(extra_env);
    std::vector<char *> envp;
    for (std::string &e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    RunResult result;
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        result.err = std::strerror(rc);
        return result;
    }
    // Feed the input and drain both outputs together, so that no pipe fills up and blocks.
    signal(SIGPIPE, SIG_IGN);
    size_t sent = 0;
    if (input.empty()) close(in[1]), in[1] = -1;
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    int open_outputs = 2;
    while (open_outputs > 0) {
        fds[2].fd = in[1];
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        char buf[4096];
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
            ssize_t r = read(fds[k].fd, buf, sizeof buf);
            if (r > 0)
                (k == 0 ? result.out : result.err).append(buf, r);
            else
                close(fds[k].fd), fds[k].fd = -1, --open_outputs;
        }
        if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t w = write(in[1], input.data() + sent, input.size() - sent);
            if (w > 0) sent += w;
            if (w < 0 || sent == input.size()) close(in[1]), in[1] = -1;
        }
    }
    if (in[1] >= 0) close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

RunResult run_linecodes(const std::vector<std::string> &args, const std::string &input,
                        const std::vector<std::string> &extra_env) {
    std::vector<std::string> argv{LINECODES_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv, input, extra_env);
}

std::string temp_dir() {
    static std::vector<std::filesystem::path> made;
    static struct Cleanup {
        ~Cleanup() {
            for (auto &p : made) std::filesystem::remove_all(p);
        }
    } cleanup;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "linecodes-test-XXXXXX").string();
    char *dir = mkdtemp(pattern.data());
    if (!dir) return {};
    made.push_back(dir);
    return dir;
}
