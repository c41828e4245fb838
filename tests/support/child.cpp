/*
 * Starts a program through posix_spawnp with its standard streams joined to pipes, files,
 * terminals or /dev/null, then feeds it, gathers its output and takes its exit status within time
 * limits. A Child is built from a Spawn, served by exchange or by write_input and read_ready, and
 * finished by wait, which kills whatever outlasts its limit. The pid_ field carries the state:
 * above zero while a process is left to reap, -1 once it has been reaped. Pty opens our side of a
 * pseudo-terminal and names the other side, a path that a Spawn can use for its streams or as the
 * controlling terminal.
 */
#include "support/child.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as no limit at all. Fractions are cut off,
// so 0.9 ms left already counts as 0.
int ms_left(Clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Whether the process has ended (and waits to be reaped), without reaping it.
bool has_ended(pid_t pid) {
    // With WNOHANG, waitid also returns 0 when nothing has ended; the zeroed si_pid tells that
    // case apart. WNOWAIT leaves the status for the waitpid that follows.
    siginfo_t info{};
    return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Whether the process ends within timeout_ms: told by the kernel where it can (a pidfd), so
// that a measured run is not lengthened by looking; else looked at every millisecond.
bool ends_within(pid_t pid, int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
#ifdef SYS_pidfd_open
    // A pidfd turns readable when its process ends. Where the kernel refuses the call, fd is
    // negative and the loop below does the work.
    int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        int r;
        // The time left is worked out again after each interruption, so signals cannot stretch the
        // limit.
        while ((r = poll(&p, 1, ms_left(end))) < 0 && errno == EINTR) {
        }
        close(fd);
        return r > 0 || has_ended(pid);
    }
#endif
    for (;;) {
        // Asked before the clock is read, so a timeout of 0 still notices a process that has
        // already ended.
        if (has_ended(pid)) return true;
        if (Clock::now() >= end) return false;
        poll(nullptr, 0, 1);
    }
}

} // namespace

// The file actions run in the child in the order they are added here: the controlling terminal,
// streams 0 to 2, then the kept descriptors. On success in_, out_ and err_ hold our pipe ends, or
// -1 for a stream that is not a pipe.
Child::Child(const Spawn &spawn) {
    std::signal(SIGPIPE, SIG_IGN); // a child that stops reading is no reason to end the test
    if (spawn.argv.empty()) {
        error_ = "no program named";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (spawn.session) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // A session leader with none takes the first terminal it opens as its controlling
    // terminal, and keeps it once the descriptor is closed.
    if (!spawn.terminal.empty()) {
        // A number above the standard streams and every kept descriptor, so that opening and
        // closing the terminal disturbs none of them: kept 3 and 5 give 6.
        int fd = 3;
        for (int k : spawn.kept) fd = std::max(fd, k + 1);
        posix_spawn_file_actions_addopen(&actions, fd, spawn.terminal.c_str(), O_RDWR, 0);
        posix_spawn_file_actions_addclose(&actions, fd);
    }

    int ours[3] = {-1, -1, -1}, theirs[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        const Stream &s = spawn.streams[k];
        switch (s.kind) {
        case Stream::Kind::null:
            posix_spawn_file_actions_addopen(&actions, k, "/dev/null", k ? O_WRONLY : O_RDONLY, 0);
            break;
        case Stream::Kind::pipe: {
            int p[2];
            // Close-on-exec keeps the extra pipe ends out of the child. If it held the writing end
            // of its own input, it would never see that input end.
            if (pipe2(p, O_CLOEXEC) != 0) {
                error_ = std::strerror(errno);
                break;
            }
            // p[0] is the reading end. The child reads stream 0, so we keep p[1] there, and p[0]
            // for streams 1 and 2.
            ours[k] = k ? p[0] : p[1];
            theirs[k] = k ? p[1] : p[0];
            if (s.nonblocking) fcntl(theirs[k], F_SETFL, fcntl(theirs[k], F_GETFL) | O_NONBLOCK);
            posix_spawn_file_actions_adddup2(&actions, theirs[k], k);
            break;
        }
        case Stream::Kind::file:
            posix_spawn_file_actions_addopen(&actions, k, s.path.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
            break;
        case Stream::Kind::terminal:
            posix_spawn_file_actions_addopen(&actions, k, s.path.c_str(),
                                             O_RDWR | (s.nonblocking ? O_NONBLOCK : 0), 0);
            break;
        }
    }
    // A descriptor given to itself keeps its number and loses its close-on-exec flag.
    for (int fd : spawn.kept) posix_spawn_file_actions_adddup2(&actions, fd, fd);

    std::vector<char *> args, envp;
    for (const std::string &a : spawn.argv) args.push_back(const_cast<char *>(a.c_str()));
    for (const std::string &e : spawn.env) envp.push_back(const_cast<char *>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    // posix_spawnp returns the error number itself, while -1 here means an earlier step has
    // already filled error_.
    int rc = error_.empty()
                 ? posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), envp.data())
                 : -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // Our copies of the child's ends have to go, or reading its output would never reach the end.
    for (int fd : theirs)
        if (fd >= 0) close(fd);
    if (rc != 0) {
        if (rc > 0) error_ = spawn.argv[0] + ": " + std::strerror(rc);
        for (int fd : ours)
            if (fd >= 0) close(fd);
        pid_ = -1;
        return;
    }
    started_ = true;
    in_ = ours[0];
    out_ = ours[1];
    err_ = ours[2];
}

// wait(0) kills a child that is still running and reaps it, so no process outlives the object.
Child::~Child() {
    close_input();
    for (int *fd : {&out_, &err_})
        if (*fd >= 0) close(*fd), *fd = -1;
    if (pid_ > 0) wait(0);
}

// Blocks while a blocking pipe is full; exchange is the one that reads output at the same time.
// False means the input was closed or the writing failed before all the text was sent.
bool Child::write_input(const std::string &text) {
    size_t sent = 0;
    while (in_ >= 0 && sent < text.size()) {
        ssize_t w = ::write(in_, text.data() + sent, text.size() - sent);
        if (w > 0)
            sent += w;
        else if (w < 0 && errno != EINTR)
            break;
    }
    return sent == text.size();
}

void Child::close_input() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

void Child::reaped(int raw) {
    // A death by signal is reported as shells do it, 128 plus its number: SIGKILL, 9, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
    pid_ = -1;
}

// Reaps the process if it has ended, after which wait returns the stored status at once.
bool Child::running() {
    if (pid_ <= 0) return false;
    int raw = 0;
    pid_t r = waitpid(pid_, &raw, WNOHANG);
    if (r == 0) return true;
    if (r == pid_)
        reaped(raw);
    else
        pid_ = -1, status_ = -1;
    return false;
}

void Child::signal(int sig) {
    // The test matters because kill with 0 or -1 addresses a whole group of processes, not one.
    if (pid_ > 0) ::kill(pid_, sig);
}

int Child::wait(int timeout_ms) {
    if (pid_ <= 0) return status_;
    bool ended = ends_within(pid_, timeout_ms);
    if (!ended) ::kill(pid_, SIGKILL);
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    reaped(raw);
    // Replaces the 137 left by our own SIGKILL, so running out of time reads as -1.
    if (!ended) status_ = -1;
    return status_;
}

// A name in without may end in a star to match a prefix: LC_* drops LC_ALL. Names set in extra are
// dropped from the inherited entries too, so the new value does not compete with an old one.
std::vector<std::string> environment(const std::vector<std::string> &without,
                                     const std::vector<std::string> &extra) {
    auto name_of = [](const std::string &entry) { return entry.substr(0, entry.find('=')); };
    auto left_out = [&](const std::string &name) {
        for (const std::string &w : without)
            if (!w.empty() && w.back() == '*' ? name.rfind(w.substr(0, w.size() - 1), 0) == 0
                                              : name == w)
                return true;
        for (const std::string &e : extra)
            if (name_of(e) == name) return true;
        return false;
    };
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (!left_out(name_of(*e))) env.push_back(*e);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Writes and reads in turn under one overall limit, so neither side stalls on a full pipe. True
// means every output reached its end; with none to read it is true even if time ran out.
bool exchange(Child &child, const std::string &input, std::vector<Drain> from, int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    size_t sent = 0;
    if (child.input() >= 0) {
        // Without this, a large input could block in write while the child waits for its output to
        // be read.
        fcntl(child.input(), F_SETFL, fcntl(child.input(), F_GETFL) | O_NONBLOCK);
        if (input.empty()) child.close_input();
    }
    size_t open = std::count_if(from.begin(), from.end(), [](const Drain &d) { return d.fd >= 0; });
    std::vector<pollfd> fds(from.size() + 1);
    char buf[65536];
    // Until every output has ended; with none to read, until all the input is written.
    const bool reads = open > 0;
    while (reads ? open > 0 : child.input() >= 0) {
        // poll skips negative descriptors, so ended streams keep their places and the indexes of
        // fds and from stay matched.
        for (size_t k = 0; k < from.size(); ++k) fds[k] = {from[k].fd, POLLIN, 0};
        fds.back() = {child.input(), POLLOUT, 0};
        int left = ms_left(end);
        if (left == 0) break;
        int r = poll(fds.data(), fds.size(), left);
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        for (size_t k = 0; k < from.size(); ++k) {
            // A hang-up is read as well, since data may still be waiting; only read tells when the
            // stream is over.
            if (from[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(from[k].fd, buf, sizeof buf);
            if (n > 0)
                from[k].text->append(buf, n);
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                from[k].fd = -1, --open; // a terminal reads EIO once the program has ended
        }
        if (child.input() >= 0 && (fds.back().revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t w = write(child.input(), input.data() + sent, input.size() - sent);
            if (w > 0) sent += w;
            if ((w < 0 && errno != EAGAIN && errno != EINTR) || sent == input.size())
                child.close_input();
        }
    }
    child.close_input();
    return open == 0;
}

// The quiet time starts afresh after each chunk, so steady output keeps this reading. False means
// the stream ended or a read failed.
bool read_ready(int fd, std::string &text, int quiet_ms) {
    pollfd p{fd, POLLIN, 0};
    char buf[65536];
    for (;;) {
        int r = poll(&p, 1, quiet_ms);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return true;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            text.append(buf, n);
        else if (n == 0 || errno != EINTR)
            return false;
    }
}

bool Pty::open(int rows, int cols, int width, int height) {
    ours = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols),
                 static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
    // Each step runs only if those before it succeeded, so the name kept is that of the first
    // failure. The other side can be opened only after unlockpt.
    const char *failed = ours < 0                              ? "posix_openpt"
                         : grantpt(ours) != 0                  ? "grantpt"
                         : unlockpt(ours) != 0                 ? "unlockpt"
                         : ptsname_r(ours, name, sizeof name)  ? "ptsname"
                         : ioctl(ours, TIOCSWINSZ, &size) != 0 ? "TIOCSWINSZ"
                                                               : nullptr;
    if (failed) {
        error = std::string(failed) + ": " + std::strerror(errno);
        return false;
    }
    theirs = name;
    return true;
}

Pty::~Pty() {
    if (ours >= 0) close(ours);
}
