// The window, on a private X server with no window manager: what it shows, scaled and
// letterboxed, and every way its wait ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "picture/raster.h"
#include "support/case_name.h"
#include "support/child.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/shown.h"
#include "support/tmux.h"
#include "support/wait.h"
#include "support/xvfb.h"

// Last: Xlib defines short macro names (None, Status, Bool) that other headers use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const char three_bits[] = "2\n3\n1\n0\n1\n";

// What the window shows, as 0xRRGGBB.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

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

// One X server for the tests of this file, on a display number that it picks itself.
class Window : public testing::Test {
  protected:
    static std::unique_ptr<Xvfb> server;
    static std::string display; // ":N"

    static void SetUpTestSuite() {
        if (!on_path("Xvfb") || !on_path("xdotool")) return;
        server = std::make_unique<Xvfb>(std::vector<std::string>{"-screen", "0", "1600x1200x24"});
        display = server->display();
    }

    static void TearDownTestSuite() {
        server.reset();
        display.clear();
    }

    void SetUp() override {
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP()
                << "Xvfb or xdotool is not installed (scripts/setup.sh test installs them)";
        ASSERT_FALSE(display.empty()) << "the X server did not start";
        dir = temp_dir();
    }

    // The program, its standard input a pipe that stays open until closed here, its standard
    // error kept in a file.
    std::unique_ptr<Child> start(std::vector<std::string> args, const std::string &input) {
        args.insert(args.begin(), LINECODES_BINARY);
        auto child = std::make_unique<Child>(Spawn(args, run_environment({"DISPLAY=" + display}))
                                                 .in(Stream::pipe())
                                                 .err(Stream::file(dir + "/err")));
        EXPECT_TRUE(child->write_input(input));
        return child;
    }

    RunResult xdotool(const std::vector<std::string> &args) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return run(argv, "", {"DISPLAY=" + display}, 10000);
    }

    // The program's window, once it is there; 0 when it did not come.
    // xdotool gives up at once with an X error when a window it walks past goes away meanwhile,
    // as SDL's passing windows do while it starts: it is asked again then, for 10 s at most.
    unsigned long find_window() {
        unsigned long window = 0;
        eventually(
            [&] {
                RunResult r = xdotool({"search", "--sync", "--name", shown::title});
                window = std::strtoul(r.out.c_str(), nullptr, 10);
                return window != 0 || r.status != 1;
            },
            10000);
        return window;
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
    std::string err() const { return read_file(dir + "/err"); }

    // The program in its window, the screen saved as it waits for its key.
    struct Running {
        std::unique_ptr<Child> child;
        unsigned long window = 0;
        Image saved;
    };
    void start_in_window(const std::string &input, Running &app) {
        std::string png = dir + "/screen.png";
        app.child = start({"--display=window", "--save=" + png}, input);
        app.window = find_window();
        ASSERT_NE(app.window, 0u) << "no window came";
        ASSERT_TRUE(eventually([&] { return read_png(png, app.saved); }, 5000));
    }

    // The window once it is `width` wide and shows the saved screen at scale from (left, top)
    // with black all around it; the last shot taken when it does not within 5 s.
    Shot shot_showing(const Running &app, int width, int scale, int left, int top) {
        Shot shot;
        eventually(
            [&] {
                return (shot = screenshot(app.window)).width == width &&
                       differing(shot, app.saved, scale, left, top) == 0;
            },
            5000);
        return shot;
    }

    std::string dir;
};

std::unique_ptr<Xvfb> Window::server;
std::string Window::display;

TEST_F(Window, ShowsTheSavedScreenAtTwiceItsSizeAndEndsOnAKey) {
    Running app;
    // The blank and 1 after the last bit are the rest of its line: no key.
    ASSERT_NO_FATAL_FAILURE(start_in_window("2\n3\n1\n0\n1 1\n", app));

    // The largest whole scale on a 1600x1200 desktop is 2.
    Shot shot = shot_showing(app, 1280, 2, 0, 0);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(differing(shot, app.saved, 2, 0, 0), 0);
    EXPECT_TRUE(app.child->running()) << "the rest of the last line ended the wait";

    xdotool(
        {"windowfocus", "--sync", std::to_string(app.window), "key", "--clearmodifiers", "space"});
    EXPECT_EQ(app.child->wait(10000), 0);
    EXPECT_EQ(err(), "");
}

TEST_F(Window, ResizedShowsTheScreenWholeAndCentredOnBlack) {
    Running app;
    ASSERT_NO_FATAL_FAILURE(start_in_window(three_bits, app));

    // 1000x700 holds the screen once: 180 pixels of black left and right, 110 above and below.
    xdotool({"windowsize", "--sync", std::to_string(app.window), "1000", "700"});
    Shot shot = shot_showing(app, 1000, 1, 180, 110);
    ASSERT_EQ(shot.width, 1000);
    ASSERT_EQ(shot.height, 700);
    EXPECT_EQ(differing(shot, app.saved, 1, 180, 110), 0);
    app.child->close_input();
    EXPECT_EQ(app.child->wait(10000), 0);
}

// Every other way the wait ends, with the window open and app.
struct Ending {
    const char *what;
    int how; // 0: close the window, 1: a key on standard input, 2: the end of input
};

class WindowEnding : public Window, public testing::WithParamInterface<Ending> {};

TEST_P(WindowEnding, EndsTheProgram) {
    Running app;
    ASSERT_NO_FATAL_FAILURE(start_in_window(three_bits, app));
    EXPECT_TRUE(app.child->running());
    switch (GetParam().how) {
    case 0:
        ask_to_close(app.window);
        break;
    case 1:
        app.child->write_input("x");
        break;
    case 2:
        app.child->close_input();
        break;
    }
    EXPECT_EQ(app.child->wait(10000), 0);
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
    ASSERT_TRUE(write_file(
        dir + "/run.sh",
        pane_script(dir, "DISPLAY=" + display + " " + LINECODES_BINARY + " --display=window")));
    Tmux tmux;
    ASSERT_EQ(tmux.new_session("sh '" + dir + "/run.sh'").status, 0);
    tmux.send_keys({"1", "Enter"});
    EXPECT_NE(find_window(), 0u) << "no window came";
    tmux.send_keys({"x"});
    auto read = [&](const char *name) { return read_file(dir + "/" + name); };
    EXPECT_TRUE(eventually([&] { return !read("after").empty(); }, 10000));
    EXPECT_EQ(read("status"), "0\n");
    EXPECT_EQ(read("after"), read("before"));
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
