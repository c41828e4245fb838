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
#include <poll.h>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/files.h"
#include "support/shown.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// linecodes with these arguments, its standard input a pipe, its output thrown away; made
// once, so that what is timed is the start of the process alone.
Spawn linecodes(const std::vector<std::string> &args) {
    std::vector<std::string> argv{LINECODES_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return Spawn(argv, environment({})).in(Stream::pipe());
}

// Ends its input, which ends its wait for the last key, and waits for it to exit, for 10 s
// at the most; its exit status, -1 when it did not exit in time. A window's wait goes on past
// the end of its input: a key, typed first, ends that.
int finish(Child &child, bool window = false) {
    if (window) child.write_input("x");
    child.close_input();
    return child.wait(10000);
}

double max_of(const std::vector<double> &v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// One run start to end, its input written and closed: its time in seconds, or -1 when it did
// not end with status 0.
double time_run(const Spawn &run, const std::string &input) {
    Clock::time_point begin = Clock::now();
    Child child(run);
    if (!input.empty()) child.write_input(input);
    int status = finish(child);
    Clock::time_point end = Clock::now();
    return status == 0 ? seconds_between(begin, end) : -1;
}

// Each run of linecodes start to end, one timed repetition.
void time_runs(benchmark::State &state, const Spawn &run, const std::string &input) {
    for (auto _ : state) {
        double t = time_run(run, input);
        if (t < 0) {
            state.SkipWithError("linecodes did not end with status 0");
            break;
        }
        state.SetIterationTime(t);
    }
}

// printf '3\n' | linecodes --display=none --save=out.png: start to end.
void headless_png(benchmark::State &state) {
    static const std::string dir = temp_dir(true);
    time_runs(state, linecodes({"--display=none", "--save=" + dir + "/out.png"}), "3\n");
}
BENCHMARK(headless_png)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", max_of)
    ->Unit(benchmark::kMillisecond);

// linecodes --spectrum --display=none --save=s.png: start to end, beside headless_png.
void spectrum_png(benchmark::State &state) {
    static const std::string dir = temp_dir(true);
    time_runs(state,
              linecodes({"--spectrum", "--seed=7", "--display=none", "--save=" + dir + "/s.png"}),
              "");
}
BENCHMARK(spectrum_png)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", max_of)
    ->Unit(benchmark::kMillisecond);

// printf '3\n' | linecodes --display=none: the default run, start to end, nothing saved.
void default_run(benchmark::State &state) {
    time_runs(state, linecodes({"--display=none"}), "3\n");
}
BENCHMARK(default_run)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", max_of)
    ->Unit(benchmark::kMillisecond);

// The default run's start-up against its floor, an empty C program (empty_program.c) started
// the same way, the two taken in turn in each repetition, so that a change in the machine's
// load falls on both: the run's time the repetition's, the empty program's the counter
// floor_ms.
void start_up(benchmark::State &state) {
    const Spawn run = linecodes({"--display=none"});
    const Spawn empty = Spawn({EMPTY_PROGRAM}, environment({})).in(Stream::pipe());
    for (auto _ : state) {
        double floor = time_run(empty, "");
        double t = time_run(run, "3\n");
        if (floor < 0 || t < 0) {
            state.SkipWithError("linecodes or the empty program did not end with status 0");
            break;
        }
        state.SetIterationTime(t);
        state.counters["floor_ms"] = floor * 1e3;
    }
}
BENCHMARK(start_up)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(201)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// linecodes --spectrum --print --seed=7 --display=none: start to end, beside default_run.
void densities_print(benchmark::State &state) {
    time_runs(state, linecodes({"--spectrum", "--print", "--seed=7", "--display=none"}), "");
}
BENCHMARK(densities_print)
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
    const shown::Band &secv = shown::band("SECV.");
    XImage *image = XGetImage(x, w, 0, secv.top() * scale, a.width,
                              (secv.bottom() - secv.top() + 1) * scale, AllPlanes, ZPixmap);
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
    const Spawn run = linecodes({"--display=window"});
    for (auto _ : state) {
        XSync(x, True); // forget the windows of the runs before
        Clock::time_point begin = Clock::now(), shown_at{};
        Child child(run);
        child.write_input("3\n");
        Window w = 0;
        while (Clock::now() - begin < std::chrono::seconds(10)) {
            while (XPending(x)) {
                XEvent e;
                XNextEvent(x, &e);
                if (e.type == MapNotify && e.xmap.event == root) w = e.xmap.window;
            }
            if (w && picture_shown(x, w)) {
                shown_at = Clock::now();
                break;
            }
            pollfd events{ConnectionNumber(x), POLLIN, 0};
            poll(&events, 1, 1);
        }
        int status = finish(child, true);
        if (shown_at == Clock::time_point{} || status != 0) {
            state.SkipWithError("no picture in a window within 10 s, or linecodes failed");
            break;
        }
        state.SetIterationTime(seconds_between(begin, shown_at));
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
