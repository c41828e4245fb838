// The window, on a private X server with no window manager: what it shows, scaled and
// letterboxed, and every way its wait ends.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "picture/raster.h"
#include "support/case_name.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/wait.h"

// Last: Xlib defines short macro names (None, Status, Bool) that other headers use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char **environ;

namespace {

const char title[] = "Metode de codare a informatiei pe suport magnetic";
const char three_bits[] = "2\n3\n1\n0\n1\n";

// A process started with its standard input a pipe that stays open until closed here; its
// standard output is thrown away and its standard error kept in a file.
struct Child {
    pid_t pid = -1;
    int input = -1;
    int status = 0;

    Child(const std::vector<std::string> &argv, const std::vector<std::string> &env,
          const std::string &err) {
        int in[2];
        if (pipe(in) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        std::vector<char *> args, envp;
        for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
        for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
        args.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        input = in[1];
        signal(SIGPIPE, SIG_IGN);
    }
    ~Child() {
        close_input();
        if (pid > 0) wait(0);
    }

    void write_input(const std::string &s) {
        EXPECT_EQ(::write(input, s.data(), s.size()), ssize_t(s.size()));
    }
    void close_input() {
        if (input >= 0) close(input);
        input = -1;
    }
    bool running() { return pid > 0 && waitpid(pid, &status, WNOHANG) == 0; }
    // The exit status, or 128 + the signal; -1 when it had to be killed after timeout_ms.
    int wait(int timeout_ms) {
        bool ended = eventually([&] { return !running(); }, timeout_ms);
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        pid = -1;
        if (!ended) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

// What the window shows, as 0xRRGGBB.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

// One X server for the tests of this file, on a display number that it picks itself.
class Window : public testing::Test {
  protected:
    static pid_t server;
    static std::string display; // ":N"

    static void SetUpTestSuite() {
        if (!on_path("Xvfb") || !on_path("xdotool")) return;
        int ready[2];
        if (pipe(ready) != 0) return;
        std::string fd = std::to_string(ready[1]);
        std::vector<std::string> argv{"Xvfb", "-displayfd",   fd,          "-screen",
                                      "0",    "1600x1200x24", "-nolisten", "tcp"};
        std::vector<char *> args;
        for (std::string &a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        if (posix_spawnp(&server, "Xvfb", &actions, nullptr, args.data(), environ) != 0)
            server = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        char c;
        while (server > 0 && poll(&p, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (!number.empty()) display = ":" + number;
    }

    static void TearDownTestSuite() {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        server = -1;
        display.clear();
    }

    void SetUp() override {
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP()
                << "Xvfb or xdotool is not installed (scripts/setup.sh test installs them)";
        ASSERT_FALSE(display.empty()) << "the X server did not start";
        dir = temp_dir();
    }

    std::vector<std::string> env() const {
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("DISPLAY=", 0) && v.rfind("WAYLAND_DISPLAY=", 0) &&
                v.rfind("XDG_RUNTIME_DIR=", 0))
                env.push_back(v);
        }
        env.push_back("DISPLAY=" + display);
        return env;
    }

    std::unique_ptr<Child> start(std::vector<std::string> args, const std::string &input) {
        args.insert(args.begin(), LINECODES_BINARY);
        auto child = std::make_unique<Child>(args, env(), dir + "/err");
        child->write_input(input);
        return child;
    }

    RunResult xdotool(const std::vector<std::string> &args) {
        std::vector<std::string> argv{"timeout", "10", "xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return run(argv, "", {"DISPLAY=" + display});
    }

    // The program's window, once it is there; 0 when it did not come.
    unsigned long find_window() {
        RunResult r = xdotool({"search", "--sync", "--name", title});
        return std::strtoul(r.out.c_str(), nullptr, 10);
    }

    Shot screenshot(unsigned long window) {
        Shot shot;
        ::Display *x = XOpenDisplay(display.c_str());
        if (!x) return shot;
        XWindowAttributes a;
        if (XGetWindowAttributes(x, window, &a)) {
            XImage *image = XGetImage(x, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
            if (image) {
                shot.width = a.width;
                shot.height = a.height;
                for (int y = 0; y < a.height; ++y)
                    for (int x = 0; x < a.width; ++x)
                        shot.rgb.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
                XDestroyImage(image);
            }
        }
        XCloseDisplay(x);
        return shot;
    }

    // Closes the window as a desktop's close button does: by asking the program to.
    void ask_to_close(unsigned long window) {
        ::Display *x = XOpenDisplay(display.c_str());
        ASSERT_NE(x, nullptr);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
        XCloseDisplay(x);
    }

    // What the program wrote on standard error.
    std::string err() const {
        std::string text;
        if (FILE *f = std::fopen((dir + "/err").c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }

    std::string dir;
};

pid_t Window::server = -1;
std::string Window::display;

// Pixels of the shot that differ from the saved screen drawn at scale from (left, top), with
// black all around it.
long differing(const Shot &shot, const Image &saved, int scale, int left, int top) {
    long count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            int sx = (x - left) / scale, sy = (y - top) / scale;
            bool inside = x >= left && y >= top && sx < saved.width && sy < saved.height;
            uint32_t want = 0;
            if (inside) {
                const uint8_t *c = pc::palette[saved.at(sx, sy) & 15];
                want = uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
            }
            if (shot.rgb[size_t(y) * shot.width + x] != want) ++count;
        }
    return count;
}

TEST_F(Window, ShowsTheSavedScreenAtTwiceItsSizeAndEndsOnAKey) {
    std::string png = dir + "/screen.png";
    // The blank and 1 after the last bit are the rest of its line: no key.
    auto child = start({"--display=window", "--save=" + png}, "2\n3\n1\n0\n1 1\n");
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    Image saved;
    ASSERT_TRUE(eventually([&] { return read_png(png, saved); }, 5000));

    // The largest whole scale on a 1600x1200 desktop is 2.
    Shot shot;
    eventually(
        [&] {
            return (shot = screenshot(window)).width == 1280 &&
                   differing(shot, saved, 2, 0, 0) == 0;
        },
        5000);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(differing(shot, saved, 2, 0, 0), 0);
    EXPECT_TRUE(child->running()) << "the rest of the last line ended the wait";

    xdotool({"windowfocus", "--sync", std::to_string(window), "key", "--clearmodifiers", "space"});
    EXPECT_EQ(child->wait(10000), 0);
    EXPECT_EQ(err(), "");
}

TEST_F(Window, ResizedShowsTheScreenWholeAndCentredOnBlack) {
    std::string png = dir + "/screen.png";
    auto child = start({"--display=window", "--save=" + png}, three_bits);
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    Image saved;
    ASSERT_TRUE(eventually([&] { return read_png(png, saved); }, 5000));

    // 1000x700 holds the screen once: 180 pixels of black left and right, 110 above and below.
    xdotool({"windowsize", "--sync", std::to_string(window), "1000", "700"});
    Shot shot;
    eventually(
        [&] {
            return (shot = screenshot(window)).width == 1000 &&
                   differing(shot, saved, 1, 180, 110) == 0;
        },
        5000);
    ASSERT_EQ(shot.width, 1000);
    ASSERT_EQ(shot.height, 700);
    EXPECT_EQ(differing(shot, saved, 1, 180, 110), 0);
    child->close_input();
    EXPECT_EQ(child->wait(10000), 0);
}

// Every other way the wait ends, with the window open and shown.
struct Ending {
    const char *what;
    int how; // 0: close the window, 1: a key on standard input, 2: the end of input
};

class WindowEnding : public Window, public testing::WithParamInterface<Ending> {};

TEST_P(WindowEnding, EndsTheProgram) {
    std::string png = dir + "/screen.png";
    auto child = start({"--display=window", "--save=" + png}, three_bits);
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    Image saved;
    ASSERT_TRUE(eventually([&] { return read_png(png, saved); }, 5000));
    EXPECT_TRUE(child->running());
    switch (GetParam().how) {
    case 0:
        ask_to_close(window);
        break;
    case 1:
        child->write_input("x");
        break;
    case 2:
        child->close_input();
        break;
    }
    EXPECT_EQ(child->wait(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowEnding,
                         testing::Values(Ending{"closing the window", 0},
                                         Ending{"a key on standard input", 1},
                                         Ending{"the end of input", 2}),
                         case_name<Ending>);

// Started from a terminal, the window takes a key typed there too, without Enter, and the
// terminal's settings are as before.
TEST_F(Window, AKeyInTheTerminalThatStartedItEndsTheWait) {
    if (!on_path("tmux")) GTEST_SKIP() << "tmux is not installed";
    std::string server = dir + "/tmux"; // the server's socket, gone with the directory
    std::string script = "cd '" + dir + "'\nstty -g > before\nDISPLAY=" + display + " " +
                         LINECODES_BINARY + " --display=window\necho $? > status\n" +
                         "stty -g > after\nexec sleep 600\n";
    FILE *f = std::fopen((dir + "/run.sh").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(script.c_str(), f);
    std::fclose(f);
    auto tmux = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"timeout", "10", "tmux", "-S", server});
        return run(args, "");
    };
    ASSERT_EQ(tmux({"new-session", "-d", "-s", "t", "sh '" + dir + "/run.sh'"}).status, 0);
    tmux({"send-keys", "-t", "t", "1", "Enter"});
    EXPECT_NE(find_window(), 0u) << "no window came";
    tmux({"send-keys", "-t", "t", "x"});
    auto read = [&](const char *name) {
        std::string text;
        if (FILE *in = std::fopen((dir + "/" + name).c_str(), "rb")) {
            char buf[256];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, n);
            std::fclose(in);
        }
        return text;
    };
    EXPECT_TRUE(eventually([&] { return !read("after").empty(); }, 10000));
    EXPECT_EQ(read("status"), "0\n");
    EXPECT_EQ(read("after"), read("before"));
    tmux({"kill-server"});
}

TEST_F(Window, AutoOpensTheWindowWhenThereIsADesktopAndSaysNothing) {
    std::string png = dir + "/screen.png";
    auto child = start({"--save=" + png}, three_bits);
    ASSERT_NE(find_window(), 0u) << "auto opened no window on a desktop";
    child->close_input();
    EXPECT_EQ(child->wait(10000), 0);
    EXPECT_EQ(err(), "");
}

} // namespace
