// The built program as a whole process, measured from outside: the wall time from its start to
// its end (headless, saving a PNG) or to its first picture in a window (on the X server named
// in DISPLAY). Each run is one repetition; the medians are the figures. Peak memory is not
// taken here: a child started by posix_spawn counts its parent's memory as its own until it
// execs; scripts/bench.sh takes it with /usr/bin/time, whose own is small.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "scratch.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct Child {
    pid_t pid = -1;
    int input = -1; // the write end of its standard input
};

// Starts linecodes with these arguments, its standard input a pipe, its output thrown away.
Child start(const std::vector<std::string> &args) {
    Child child;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return child;
    std::vector<std::string> all{LINECODES_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    child.input = fds[1];
    return child;
}

void type(const Child &child, const char *text) {
    ssize_t w = write(child.input, text, std::char_traits<char>::length(text));
    (void)w;
}

// Ends its input, which ends its wait for the last key, and waits for it to exit; its exit
// status, -1 when it did not exit by itself.
int finish(Child &child) {
    if (child.input >= 0) close(child.input);
    child.input = -1;
    if (child.pid < 0) return -1;
    int status = 0;
    bool exited = waitpid(child.pid, &status, 0) == child.pid && WIFEXITED(status);
    child.pid = -1;
    return exited ? WEXITSTATUS(status) : -1;
}

double max_of(const std::vector<double> &v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// printf '3\n' | linecodes --display=none --save=out.png: start to end.
void headless_png(benchmark::State &state) {
    std::string save = "--save=" + scratch() + "/out.png";
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        Child child = start({"--display=none", save});
        type(child, "3\n");
        int status = finish(child);
        Clock::time_point end = Clock::now();
        if (status != 0) {
            state.SkipWithError("linecodes did not end with status 0");
            break;
        }
        state.SetIterationTime(seconds_between(begin, end));
    }
}
BENCHMARK(headless_png)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", max_of)
    ->Unit(benchmark::kMillisecond);

int ignore_x_errors(Display *, XErrorEvent *) {
    return 0; // a window that went away between the event and the look at it
}

// True once the window shows the picture: white pixels in the SECV. band (screen rows 47 to
// 74), which the program draws whatever the sequence. Black before: the window's first
// frame is black, and the server's root is black too (Xvfb -br).
bool picture_shown(Display *x, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, w, &a) || a.map_state != IsViewable || a.width < 640) return false;
    int scale = a.width / 640;
    XImage *image = XGetImage(x, w, 0, 47 * scale, a.width, 28 * scale, AllPlanes, ZPixmap);
    if (!image) return false;
    bool white = false;
    for (int y = 0; y < image->height && !white; ++y)
        for (int i = 0; i < image->width && !white; ++i)
            white = (XGetPixel(image, i, y) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(image);
    return white;
}

// printf '3\n' | linecodes --display=window: from its start to its picture in the window.
void window_first_frame(benchmark::State &state) {
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        state.SkipWithError("no X server in DISPLAY (scripts/bench.sh starts a private Xvfb)");
        for (auto _ : state) {
        }
        return;
    }
    XSetErrorHandler(ignore_x_errors);
    Window root = DefaultRootWindow(x);
    XSelectInput(x, root, SubstructureNotifyMask);
    for (auto _ : state) {
        XSync(x, True); // forget the windows of the runs before
        Clock::time_point begin = Clock::now(), shown{};
        Child child = start({"--display=window"});
        type(child, "3\n");
        Window w = 0;
        while (Clock::now() - begin < std::chrono::seconds(10)) {
            while (XPending(x)) {
                XEvent e;
                XNextEvent(x, &e);
                if (e.type == MapNotify && e.xmap.event == root) w = e.xmap.window;
            }
            if (w && picture_shown(x, w)) {
                shown = Clock::now();
                break;
            }
            pollfd events{ConnectionNumber(x), POLLIN, 0};
            poll(&events, 1, 1);
        }
        int status = finish(child);
        if (shown == Clock::time_point{} || status != 0) {
            state.SkipWithError("no picture in a window within 10 s, or linecodes failed");
            break;
        }
        state.SetIterationTime(seconds_between(begin, shown));
    }
    XCloseDisplay(x);
}
BENCHMARK(window_first_frame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", max_of)
    ->Unit(benchmark::kMillisecond);

} // namespace
