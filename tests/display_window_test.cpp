// The window, on a private X server, mostly with no window manager: the size it opens at on
// desktops of several sizes, with a panel and with a window manager's borders, what it shows,
// scaled and letterboxed, every way its wait ends and the one that does not (the end of standard
// input), the keys of the keyboard and of its keypad, and clicks made while the window is resized.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/raster.h"
#include "picture/scaled.h"
#include "support/case_name.h"
#include "support/child.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/line_widths.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "support/tmux.h"
#include "support/wait.h"
#include "support/xvfb.h"
#include "views/program.h"

// Last: Xlib defines short macro names (None, Status, Bool) that other headers use.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

const char three_bits[] = "2\n3\n1\n0\n1\n";
const char eight_bits[] = "2\n8\n1\n0\n1\n1\n0\n0\n0\n1\n"; // edges in most columns

// What the window shows, as 0xRRGGBB.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

// Where the screen should be in the shot: its top left corner and its size there.
struct Place {
    int left, top, width, height;
};

// Pixels of the shot that differ from the saved screen, read as its colours, copied at a whole
// scale at `at`, with its background all around it.
long differing(const Shot &shot, const RgbImage &saved, Place at) {
    long count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            bool inside =
                x >= at.left && y >= at.top && x < at.left + at.width && y < at.top + at.height;
            uint32_t want = saved.at(0, 0); // the screen's corner is its background
            if (inside)
                want = saved.at((x - at.left) * saved.width / at.width,
                                (y - at.top) * saved.height / at.height);
            if (shot.rgb[size_t(y) * shot.width + x] != want) ++count;
        }
    return count;
}

// What the window should show at `at`: at a whole scale the saved screen's pixels copied, at
// a fraction the screen drawn again from what was drawn on it.
pc::ScaledImage expected_at(const Image &saved, const std::vector<pc::Primitive> &drawn, Place at) {
    pc::ScaledImage picture;
    int scale = at.width / saved.width;
    if (at.width == scale * saved.width && at.height == scale * saved.height) {
        picture.width = at.width, picture.height = at.height;
        for (int y = 0; y < at.height; ++y)
            for (int x = 0; x < at.width; ++x)
                picture.pixels.push_back(uint8_t(saved.at(x / scale, y / scale)));
    } else {
        pc::draw_scaled(drawn, pc::scale_to_fit(at.width, at.height), at.width, at.height, picture);
    }
    return picture;
}

// Pixels of the shot that differ from the screen shown at `at` (see expected_at), with black
// all around it.
long differing(const Shot &shot, const Image &saved, const std::vector<pc::Primitive> &drawn,
               Place at) {
    const pc::ScaledImage want_at = expected_at(saved, drawn, at);
    long count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            bool inside =
                x >= at.left && y >= at.top && x < at.left + at.width && y < at.top + at.height;
            uint32_t want = 0;
            if (inside) {
                const uint8_t *c = pc::palette[want_at.at(x - at.left, y - at.top) & 15];
                want = uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
            }
            if (shot.rgb[size_t(y) * shot.width + x] != want) ++count;
        }
    return count;
}

// The same, the screen drawn at a whole scale from (left, top).
long differing(const Shot &shot, const Image &saved, int scale, int left, int top) {
    return differing(shot, saved, {}, {left, top, saved.width * scale, saved.height * scale});
}

// The part of the shot at `at` as colour indices: lit where it is not black.
pc::ScaledImage lit_in(const Shot &shot, Place at) {
    pc::ScaledImage picture;
    picture.width = at.width, picture.height = at.height;
    for (int y = 0; y < at.height; ++y)
        for (int x = 0; x < at.width; ++x)
            picture.pixels.push_back(shot.rgb[size_t(y + at.top) * shot.width + x + at.left] != 0);
    return picture;
}

int ignore_x_error(::Display *, XErrorEvent *) {
    return 0;
}

// The program's window on an X server with no window manager, and the ways to look at it and
// to work it as a user would.
class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP()
                << "Xvfb or xdotool is not installed (scripts/setup.sh test installs them)";
        dir = temp_dir();
        // A window looked at as it goes away, or partly off the screen, is an error of X's,
        // which would end the tests at once: the look comes back empty instead, and fails.
        XSetErrorHandler(ignore_x_error);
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
        std::vector<pc::Primitive> drawn; // what was drawn on it, by the same run in here
    };
    void start_in_window(const std::string &input, Running &app) {
        std::string png = dir + "/screen.png";
        app.child = start({"--display=window", "--save=" + png}, input);
        app.window = find_window();
        ASSERT_NE(app.window, 0u) << "no window came";
        ASSERT_TRUE(eventually([&] { return read_png(png, app.saved); }, 5000));
        fresh_stores({});
        FakePlatform fake(input);
        program();
        app.drawn = pc::drawn();
        long other = 0;
        for (int y = 0; y < pc::screen_height; ++y)
            for (int x = 0; x < pc::screen_width; ++x)
                other += pc::screen().pixels[y][x] != app.saved.at(x, y);
        ASSERT_EQ(other, 0) << "the run in here drew another screen";
    }

    // The window once it is width x height and shows the saved screen at `at` with black all
    // around it; the last shot taken when it does not within 5 s.
    Shot shot_showing(const Running &app, int width, int height, Place at) {
        Shot shot;
        eventually(
            [&] {
                shot = screenshot(app.window);
                return shot.width == width && shot.height == height &&
                       differing(shot, app.saved, app.drawn, at) == 0;
            },
            5000);
        return shot;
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

    // Where the window is on the desktop, and its size; all -1 when it cannot be told.
    Place geometry(unsigned long window) {
        Place at{-1, -1, -1, -1};
        ::Display *d = XOpenDisplay(display.c_str());
        if (!d) return at;
        XWindowAttributes a;
        ::Window child;
        if (XGetWindowAttributes(d, window, &a) &&
            XTranslateCoordinates(d, window, a.root, 0, 0, &at.left, &at.top, &child))
            at.width = a.width, at.height = a.height;
        XCloseDisplay(d);
        return at;
    }

    std::string display; // ":N", the X server the program is started on
    std::string dir;
};

// One X server of 1600x1200 for the tests that share it, on a display number that it picks
// itself.
class Window : public WindowTest {
  protected:
    static std::unique_ptr<Xvfb> server;

    static void SetUpTestSuite() {
        if (!on_path("Xvfb") || !on_path("xdotool")) return;
        server = std::make_unique<Xvfb>(std::vector<std::string>{"-screen", "0", "1600x1200x24"});
    }

    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        display = server->display();
        ASSERT_FALSE(display.empty()) << "the X server did not start";
    }
};

std::unique_ptr<Xvfb> Window::server;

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

// A window resized by the user, and where the screen should be in it.
struct Resize {
    const char *what;
    int width, height;
    Place at;
};

void PrintTo(const Resize &r, std::ostream *os) {
    *os << r.what;
}

class WindowResized : public Window, public testing::WithParamInterface<Resize> {};

TEST_P(WindowResized, ShowsTheScreenWholeAndCentredOnBlack) {
    const Resize &r = GetParam();
    Running app;
    ASSERT_NO_FATAL_FAILURE(start_in_window(eight_bits, app));
    xdotool({"windowsize", "--sync", std::to_string(app.window), std::to_string(r.width),
             std::to_string(r.height)});
    Shot shot = shot_showing(app, r.width, r.height, r.at);
    ASSERT_EQ(shot.width, r.width);
    ASSERT_EQ(shot.height, r.height);
    EXPECT_EQ(differing(shot, app.saved, app.drawn, r.at), 0);
    app.child->write_input("x");
    EXPECT_EQ(app.child->wait(10000), 0);
}

// In the light theme the window shows the saved screen's own colours, white all around it.
TEST_F(Window, ShowsTheLightThemeOnWhite) {
    std::string png = dir + "/screen.png";
    auto child = start({"--display=window", "--theme=light", "--save=" + png}, eight_bits);
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    RgbImage saved;
    ASSERT_TRUE(eventually([&] { return read_png(png, saved); }, 5000));
    ASSERT_EQ(saved.at(0, 0), 0xFFFFFFu);
    xdotool({"windowsize", "--sync", std::to_string(window), "1000", "580"});
    Place at{180, 50, 640, 480};
    Shot shot;
    eventually(
        [&] {
            shot = screenshot(window);
            return shot.width == 1000 && differing(shot, saved, at) == 0;
        },
        5000);
    ASSERT_EQ(shot.width, 1000);
    ASSERT_EQ(shot.height, 580);
    EXPECT_EQ(differing(shot, saved, at), 0);
    child->write_input("x");
    EXPECT_EQ(child->wait(10000), 0);
}

// A worksheet in the window, in the light theme: the screen --display=none saves of it, its
// guides in their grey among the pixels, at 1x in a window too small for 2x.
TEST_F(Window, ShowsAWorksheetWithItsGuides) {
    std::string png = dir + "/sheet.png", ref = dir + "/ref.png";
    std::vector<std::string> args{"--worksheet", "--theme=light", "--bits=10110001"};
    std::vector<std::string> none = args, window = args;
    none.insert(none.end(), {"--display=none", "--save=" + ref});
    window.insert(window.end(), {"--display=window", "--save=" + png});
    ASSERT_EQ(run_linecodes(none, "").status, 0);
    auto child = start(window, "");
    unsigned long id = find_window();
    ASSERT_NE(id, 0u) << "no window came";
    RgbImage saved, sheet;
    ASSERT_TRUE(eventually([&] { return read_png(png, saved); }, 5000));
    ASSERT_TRUE(read_png(ref, sheet));
    ASSERT_EQ(saved.rgb, sheet.rgb);
    ASSERT_EQ(saved.at(40, 2 * (479 / 10)), 0x555555u) << "NRZI's high level, its first dot";
    xdotool({"windowsize", "--sync", std::to_string(id), "1000", "580"});
    Place at{180, 50, 640, 480};
    Shot shot;
    eventually(
        [&] {
            shot = screenshot(id);
            return shot.width == 1000 && differing(shot, saved, at) == 0;
        },
        5000);
    ASSERT_EQ(shot.width, 1000);
    EXPECT_EQ(differing(shot, saved, at), 0);
    child->write_input("x");
    EXPECT_EQ(child->wait(10000), 0);
}

// The codes chosen, in the light theme: the window shows the screen that a run with no display
// saves for them.
TEST_F(Window, ShowsTheCodesChosen) {
    const std::vector<std::string> chosen = {"--theme=light", "--codes=GCR,fm,TB"};
    std::vector<std::string> args = chosen, alone = chosen;
    args.insert(args.end(), {"--display=window", "--save=" + dir + "/screen.png"});
    alone.insert(alone.end(),
                 {"--bits=10110001", "--display=none", "--save=" + dir + "/alone.png"});
    ASSERT_EQ(run_linecodes(alone, "").status, 0);
    auto child = start(args, eight_bits);
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    RgbImage saved;
    ASSERT_TRUE(eventually([&] { return read_png(dir + "/screen.png", saved); }, 5000));
    EXPECT_EQ(read_file(dir + "/screen.png"), read_file(dir + "/alone.png"));
    xdotool({"windowsize", "--sync", std::to_string(window), "1000", "580"});
    Place at{180, 50, 640, 480};
    Shot shot;
    eventually(
        [&] {
            shot = screenshot(window);
            return shot.width == 1000 && differing(shot, saved, at) == 0;
        },
        5000);
    EXPECT_EQ(differing(shot, saved, at), 0);
    child->write_input("x");
    EXPECT_EQ(child->wait(10000), 0);
}

// The screen at 1x takes at least 80% of the height of the largest 4:3 picture that fits, or
// the screen is scaled to that picture.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowResized,
    testing::Values(
        // 480 of 580: 1x, 180 pixels of black left and right, 50 above and below.
        Resize{"once with black all round", 1000, 580, {180, 50, 640, 480}},
        // 480 of 700 is under 80%: 933x700, as high as the window.
        Resize{"scaled to the height", 1000, 700, {33, 0, 933, 700}},
        // Narrower than 4:3: the largest picture is 900x675, and 480 is under 80% of it.
        Resize{"scaled to the width", 900, 1000, {0, 162, 900, 675}},
        // 960 of the largest 1400x1050.
        Resize{"twice with black all round", 1400, 1060, {60, 50, 1280, 960}},
        // 480 of the largest 700x525: 1x, sharper than 1.09x for 9% more.
        Resize{"once in a narrow window", 700, 1000, {30, 260, 640, 480}},
        // Should a window manager make it smaller than the screen: the middle of it, at 1x.
        Resize{"smaller than the screen", 600, 400, {-20, -40, 640, 480}}),
    case_name<Resize>);

// Borders a window manager puts around each window: left, right, top, bottom.
struct Borders {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// A window manager of the least kind, on a thread of its own: it puts borders around every
// window that asks to be shown and tells their sizes as desktops do (_NET_FRAME_EXTENTS). It
// draws no frame, but places windows as if there were one: a position asked for is the
// frame's, the window itself lies inside the borders. Every move and resize is granted.
class WindowManager {
  public:
    WindowManager(const std::string &display, Borders borders) : borders(borders) {
        x = XOpenDisplay(display.c_str());
        if (!x) return;
        extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
        XSelectInput(x, DefaultRootWindow(x), SubstructureRedirectMask);
        XSync(x, False); // in charge before any window comes
        thread = std::thread([this] { run(); });
    }
    ~WindowManager() {
        stop = true;
        if (thread.joinable()) thread.join();
        if (x) XCloseDisplay(x);
    }
    bool started() const { return x != nullptr; }

  private:
    void run() {
        while (!stop) {
            while (XPending(x)) {
                XEvent e;
                XNextEvent(x, &e);
                if (e.type == MapRequest) show(e.xmaprequest.window);
                if (e.type == ConfigureRequest) configure(e.xconfigurerequest);
            }
            pollfd events{ConnectionNumber(x), POLLIN, 0};
            poll(&events, 1, 10);
        }
    }

    void show(::Window w) {
        long sizes[4] = {borders.left, borders.right, borders.top, borders.bottom};
        XChangeProperty(x, w, extents, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char *>(sizes), 4);
        XWindowAttributes a;
        if (XGetWindowAttributes(x, w, &a))
            XMoveWindow(x, w, a.x + borders.left, a.y + borders.top);
        XMapWindow(x, w);
        XFlush(x);
    }

    void configure(const XConfigureRequestEvent &r) {
        XWindowChanges c{};
        c.x = r.x + borders.left;
        c.y = r.y + borders.top;
        c.width = r.width;
        c.height = r.height;
        XConfigureWindow(x, r.window, r.value_mask & (CWX | CWY | CWWidth | CWHeight), &c);
        XFlush(x);
    }

    Borders borders;
    ::Display *x = nullptr;
    Atom extents = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

// A desktop of one size, with a panel along its top or none and a window manager with borders
// or none, and the size the window opens at.
struct Desktop {
    const char *what;
    int width, height, panel;
    int window_width, window_height;
    Borders borders = {}; // a window manager's, when it has one
};

void PrintTo(const Desktop &d, std::ostream *os) {
    *os << d.what;
}

// The program started on an X server of its own, the desktop's size.
class WindowOnDesktop : public WindowTest, public testing::WithParamInterface<Desktop> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        const Desktop &d = GetParam();
        std::string size = std::to_string(d.width) + "x" + std::to_string(d.height) + "x24";
        server = std::make_unique<Xvfb>(std::vector<std::string>{"-screen", "0", size});
        display = server->display();
        ASSERT_FALSE(display.empty()) << "the X server did not start";
        if (d.panel > 0) {
            ASSERT_TRUE(set_work_area(0, d.panel, d.width, d.height - d.panel));
        }
        const Borders &b = d.borders;
        if (b.left || b.right || b.top || b.bottom) {
            manager = std::make_unique<WindowManager>(display, b);
            ASSERT_TRUE(manager->started());
        }
    }

    void TearDown() override {
        manager.reset();
        if (panel) XCloseDisplay(panel);
    }

    // The usable desktop, as a desktop's panel tells it to windows. The panel stays connected:
    // with its last client gone, the server starts again afresh and forgets it.
    bool set_work_area(long x, long y, long width, long height) {
        panel = XOpenDisplay(display.c_str());
        if (!panel) return false;
        long area[4] = {x, y, width, height};
        XChangeProperty(panel, DefaultRootWindow(panel), XInternAtom(panel, "_NET_WORKAREA", False),
                        XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char *>(area),
                        4);
        XSync(panel, False);
        return true;
    }

    std::unique_ptr<Xvfb> server;
    ::Display *panel = nullptr;
    std::unique_ptr<WindowManager> manager;
};

TEST_P(WindowOnDesktop, OpensAsLargeAsFitsAndShowsTheScreenWhole) {
    const Desktop &d = GetParam();
    const Borders &b = d.borders;
    Running app;
    ASSERT_NO_FATAL_FAILURE(start_in_window(eight_bits, app));
    int w = d.window_width, h = d.window_height;
    Shot shot = shot_showing(app, w, h, {0, 0, w, h});
    Place at = geometry(app.window);
    ASSERT_EQ(at.width, w);
    ASSERT_EQ(at.height, h);
    EXPECT_LE(std::abs(w * 3 - h * 4), 3) << "not 4:3 within a pixel";
    EXPECT_GE(h * 5, (d.height - d.panel - b.top - b.bottom) * 4)
        << "under 80% of the usable height";
    int x = at.left - b.left, y = at.top - b.top; // the frame's corner
    EXPECT_TRUE(x >= 0 && y >= d.panel && x + b.left + w + b.right <= d.width &&
                y + b.top + h + b.bottom <= d.height)
        << "the window and its borders at " << x << "," << y
        << " are not wholly on the usable desktop";
    ASSERT_EQ(shot.width, w) << "the window could not be looked at";
    EXPECT_EQ(differing(shot, app.saved, app.drawn, {0, 0, w, h}), 0);
    // Every line of a kind at one width, as the window shows it.
    SeenWidths seen = seen_widths(lit_in(shot, {0, 0, w, h}), app.drawn, pc::scale_to_fit(w, h));
    for (const std::set<int> *kind :
         {&seen.thin_vertical, &seen.thin_horizontal, &seen.thick, &seen.dots})
        EXPECT_EQ(kind->size(), 1u) << "a kind of line at several widths";
    app.child->write_input("x");
    EXPECT_EQ(app.child->wait(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowOnDesktop,
    testing::Values(
        // 1x would be 480 of 768: scaled by 1.6.
        Desktop{"1366x768", 1366, 768, 0, 1024, 768},
        // The panel's 32 pixels are left to it: 736 high, and 981.33 wide rounded.
        Desktop{"1366x768 with a panel", 1366, 768, 32, 981, 736},
        Desktop{"1440x900", 1440, 900, 0, 1200, 900},
        // 960 of 1080 is over 80%: 2x.
        Desktop{"1920x1080", 1920, 1080, 0, 1280, 960},
        // 480 of 600 is 80% just: 1x; one pixel more and it is scaled.
        Desktop{"800x600", 800, 600, 0, 640, 480}, Desktop{"1024x601", 1024, 601, 0, 801, 601},
        // The window and its borders fit the 1366x736 left: the window is 706 high.
        Desktop{"1366x768 with a panel and borders", 1366, 768, 32, 941, 706, {2, 2, 28, 2}},
        // 960 and the borders' 30 fit in 1200: 2x stays.
        Desktop{"1600x1200 with borders", 1600, 1200, 0, 1280, 960, {2, 2, 28, 2}}),
    case_name<Desktop>);

// Every other way the wait ends, with the window open and app.
struct Ending {
    const char *what;
    int how; // 0: close the window, 1: a key on standard input, 2: the end of input, then close
};

void PrintTo(const Ending &e, std::ostream *os) {
    *os << e.what;
}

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
        // The keys come from the window: the end of standard input is no key there (it used
        // to end the wait, and a window started with no input closed at once).
        app.child->close_input();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(app.child->running()) << "the end of standard input closed the window";
        ask_to_close(app.window);
        break;
    }
    EXPECT_EQ(app.child->wait(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowEnding,
                         testing::Values(Ending{"closing the window", 0},
                                         Ending{"a key on standard input", 1},
                                         Ending{"closing the window after the end of input", 2}),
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
    child->write_input("x");
    EXPECT_EQ(child->wait(10000), 0);
    EXPECT_EQ(err(), "");
}

} // namespace

namespace {

// Whether the shot, of the screen at 2x from the top left corner, shows the cursor's colour
// inside the cell of bit k of n in the SECV. band, and nowhere else.
bool cursor_on(const Shot &shot, int k, int n) {
    const uint8_t *c = pc::palette[14];
    uint32_t yellow = uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
    int cell = 600 / n, found = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.rgb[size_t(y) * shot.width + x] == yellow) {
                int sx = x / 2, sy = y / 2;
                if (sx < 40 + k * cell || sx >= 40 + (k + 1) * cell || sy < 47 || sy > 74)
                    return false;
                ++found;
            }
    return found > 0;
}

// --explore in the window: keys and a click, each drawn again, Esc; the saved files then those
// of --bits with the last sequence, byte for byte, and its codes printed.
TEST_F(Window, ExploredTakesKeysAndAClickThenSavesTheLastSequence) {
    std::string png = dir + "/explored.png", svg = dir + "/explored.svg";
    std::vector<std::string> args{"--display=window", "--explore",     "--print",
                                  "--bits=10110001",  "--save=" + png, "--save=" + svg};
    args.insert(args.begin(), LINECODES_BINARY);
    Child child(Spawn(args, run_environment({"DISPLAY=" + display}))
                    .in(Stream::pipe())
                    .out(Stream::file(dir + "/out"))
                    .err(Stream::file(dir + "/err")));
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    std::string w = std::to_string(window);
    EXPECT_TRUE(eventually([&] { return cursor_on(screenshot(window), 0, 8); }, 5000));

    // Right twice and a flip of bit 2: 10010001; the cursor follows.
    xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", "Right", "Right", "space"});
    EXPECT_TRUE(eventually([&] { return cursor_on(screenshot(window), 2, 8); }, 5000));
    // A click in the middle of bit 5's cell, at 2x: the cursor moves there and flips it.
    int x = 2 * (40 + 5 * 75 + 37), y = 2 * 60;
    xdotool({"mousemove", "--window", w, std::to_string(x), std::to_string(y), "click", "1"});
    EXPECT_TRUE(eventually([&] { return cursor_on(screenshot(window), 5, 8); }, 5000));
    EXPECT_TRUE(child.running());

    xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", "Escape"});
    EXPECT_EQ(child.wait(10000), 0);
    EXPECT_EQ(err(), "");
    EXPECT_EQ(read_file(dir + "/out").substr(0, 15), "SECV. 10010101\n");

    std::string ref_png = dir + "/given.png", ref_svg = dir + "/given.svg";
    RunResult given = run_linecodes(
        {"--display=none", "--bits=10010101", "--save=" + ref_png, "--save=" + ref_svg}, "");
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(read_file(png), read_file(ref_png));
    EXPECT_EQ(read_file(svg), read_file(ref_svg));
}

// Whether the shot, of the screen at 2x, shows stepping's box inside the cell of bit k of n on
// the SECV. band, and no yellow elsewhere on that band.
bool step_box_on(const Shot &shot, int k, int n) {
    const uint8_t *c = pc::palette[14];
    uint32_t yellow = uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
    int cell = 600 / n, found = 0;
    for (int y = 47 * 2; y < std::min(shot.height, 75 * 2); ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.rgb[size_t(y) * shot.width + x] == yellow) {
                int sx = x / 2;
                if (sx < 40 + k * cell || sx >= 40 + (k + 1) * cell) return false;
                ++found;
            }
    return found > 0;
}

// --step in the window: P plays on with no key, a bit after each time limit the window's wait
// runs out, until the last; Esc, and the saved screen is the whole one.
TEST_F(Window, SteppedPlaysOnWithNoKeyThenSavesTheWholeScreen) {
    std::string png = dir + "/stepped.png";
    std::vector<std::string> args{LINECODES_BINARY, "--display=window", "--step", "--bits=1011",
                                  "--save=" + png};
    Child child(Spawn(args, run_environment({"DISPLAY=" + display}))
                    .in(Stream::pipe())
                    .out(Stream::file(dir + "/out"))
                    .err(Stream::file(dir + "/err")));
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    std::string w = std::to_string(window);
    EXPECT_TRUE(eventually([&] { return step_box_on(screenshot(window), 0, 4); }, 5000));
    // Faster, twice (a bit every 250 ms), then play: the box reaches the last bit by itself.
    xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", "plus", "plus", "p"});
    EXPECT_TRUE(eventually([&] { return step_box_on(screenshot(window), 3, 4); }, 5000));
    EXPECT_TRUE(child.running());
    xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", "Escape"});
    EXPECT_EQ(child.wait(10000), 0);
    EXPECT_EQ(err(), "");

    std::string ref = dir + "/given.png";
    ASSERT_EQ(run_linecodes({"--display=none", "--bits=1011", "--save=" + ref}, "").status, 0);
    EXPECT_EQ(read_file(png), read_file(ref));
}

// The program exploring bits in the window on the shared X server, its standard input as
// given, the codes it prints at its end kept in dir/out and its standard error in dir/err.
std::unique_ptr<Child> start_exploring(const std::string &display, const std::string &dir,
                                       const std::string &bits, const Stream &input,
                                       const std::vector<std::string> &env = {}) {
    std::vector<std::string> args{LINECODES_BINARY, "--display=window", "--explore", "--print",
                                  "--bits=" + bits};
    std::vector<std::string> environment{"DISPLAY=" + display};
    environment.insert(environment.end(), env.begin(), env.end());
    return std::make_unique<Child>(Spawn(args, run_environment(environment))
                                       .in(input)
                                       .out(Stream::file(dir + "/out"))
                                       .err(Stream::file(dir + "/err")));
}

// + and - add and remove a bit as typed on the main keys (+ wants Shift on this layout, and
// its key's symbol is =) and on the keypad, each press one key and drawn again; the keypad's
// Enter ends the run as Enter does.
TEST_F(Window, ExploredTakesPlusAndMinusFromTheMainKeysAndTheKeypad) {
    auto child = start_exploring(display, dir, "10110001", Stream::pipe());
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    std::string w = std::to_string(window);
    EXPECT_TRUE(eventually([&] { return cursor_on(screenshot(window), 0, 8); }, 5000));

    // + puts the other bit after the cursor's and moves there; - takes the cursor's bit out.
    struct Step {
        const char *key;
        int cursor, bits;
    };
    for (Step step : {Step{"plus", 1, 9},           // 100110001
                      Step{"KP_Add", 2, 10},        // 1010110001
                      Step{"KP_Add", 3, 11},        // 10100110001
                      Step{"minus", 3, 10},         // 1010110001
                      Step{"KP_Subtract", 3, 9}}) { // 101110001
        xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", step.key});
        EXPECT_TRUE(
            eventually([&] { return cursor_on(screenshot(window), step.cursor, step.bits); }, 5000))
            << step.key;
    }
    xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", "KP_Enter"});
    EXPECT_EQ(child->wait(10000), 0);
    EXPECT_EQ(err(), "");
    EXPECT_EQ(read_file(dir + "/out").substr(0, 16), "SECV. 101110001\n");
}

// Without --explore a click is no key: the run waits on for one.
TEST_F(Window, AClickDoesNotEndTheRunThatWaitsForAKey) {
    Running app;
    ASSERT_NO_FATAL_FAILURE(start_in_window(three_bits, app));
    std::string w = std::to_string(app.window);
    xdotool({"mousemove", "--window", w, "300", "120", "click", "1"});
    // The window looks at its events every 10 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(app.child->running()) << "the click ended the run";
    xdotool({"windowfocus", "--sync", w, "key", "--clearmodifiers", "space"});
    EXPECT_EQ(app.child->wait(10000), 0);
}

} // namespace

namespace {

// The sequence the run printed, from its first line, "SECV. bits"; empty without one.
std::string printed_bits(const std::string &dir) {
    std::string out = read_file(dir + "/out");
    if (out.compare(0, 6, "SECV. ") != 0) return "";
    return out.substr(6, out.find('\n') - 6);
}

// Locks Num Lock on the X server, or unlocks it, as its key does, through a connection that
// stays open: with its last client gone, the server starts again afresh and forgets it. Whether
// it could.
bool set_num_lock(::Display *x, bool on) {
    unsigned mask = XkbKeysymToModifiers(x, XK_Num_Lock);
    if (mask == 0 || !XkbLockModifiers(x, XkbUseCoreKbd, mask, on ? mask : 0)) return false;
    XSync(x, False);
    XkbStateRec state;
    return XkbGetState(x, XkbUseCoreKbd, &state) == Success &&
           ((state.locked_mods & mask) != 0) == on;
}

// A row of the table of keys: pressed in the window, from bits 10101010 and the cursor on
// the first, with Num Lock or without; what --print gives at the end.
struct Keys {
    const char *what;
    bool num_lock;
    std::vector<std::string> keys; // X's names of them; last the key that ends the run
    const char *bits;
};

void PrintTo(const Keys &k, std::ostream *os) {
    *os << k.what;
}

// The keypad's keys are sent by the names X gives them without Num Lock (KP_Right and not
// KP_6): xdotool presses the key that bears that name, which X then reads with Num Lock as it
// stands; for a name such as KP_6 it would toggle Num Lock itself around the key.
class WindowKeys : public Window, public testing::WithParamInterface<Keys> {
  protected:
    void TearDown() override {
        if (!keyboard) return;
        set_num_lock(keyboard, false);
        XCloseDisplay(keyboard);
    }
    ::Display *keyboard = nullptr; // the connection that holds Num Lock as set
};

TEST_P(WindowKeys, MeanWhatTheyMeanOnTheMainKeys) {
    const Keys &k = GetParam();
    keyboard = XOpenDisplay(display.c_str());
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(set_num_lock(keyboard, k.num_lock)) << "Num Lock could not be set";
    auto child = start_exploring(display, dir, "10101010", Stream::pipe());
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    // The keys go to the window once it shows the explored screen.
    ASSERT_TRUE(eventually([&] { return cursor_on(screenshot(window), 0, 8); }, 5000));
    std::vector<std::string> args{"windowfocus", "--sync", std::to_string(window), "key"};
    args.insert(args.end(), k.keys.begin(), k.keys.end());
    xdotool(args);
    EXPECT_EQ(child->wait(10000), 0) << "the last key did not end the run";
    EXPECT_EQ(err(), "");
    EXPECT_EQ(printed_bits(dir), k.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowKeys,
    testing::Values(
        // The keypad without Num Lock: the arrows, Home, End and Delete printed on its keys.
        Keys{"keypad Enter ends the run", false, {"KP_Enter"}, "10101010"},
        Keys{"keypad Right", false, {"KP_Right", "KP_Right", "space", "Return"}, "10001010"},
        Keys{"keypad End and Left", false, {"KP_End", "KP_Left", "space", "Return"}, "10101000"},
        Keys{"keypad End", false, {"KP_End", "space", "Return"}, "10101011"},
        Keys{"keypad Home", false, {"Right", "Right", "KP_Home", "space", "Return"}, "00101010"},
        // Up and Down do nothing in exploring yet: the cursor stays.
        Keys{"keypad Up and Down", false, {"KP_Up", "KP_Down", "space", "Return"}, "00101010"},
        Keys{"keypad Delete", false, {"Right", "KP_Delete", "Return"}, "1101010"},
        Keys{"keypad plus", false, {"KP_Add", "Return"}, "100101010"},
        Keys{"keypad minus", false, {"KP_Subtract", "Return"}, "0101010"},
        // With Num Lock its keys type digits and a point: 0 and 1 set the bit, 6 is no Right,
        // the point no Delete; Enter still ends the run.
        Keys{"keypad 6 and 0 with Num Lock", true, {"KP_Right", "KP_Insert", "Return"}, "00101010"},
        Keys{"keypad 1 with Num Lock", true, {"space", "KP_End", "Return"}, "10101010"},
        Keys{"keypad point with Num Lock", true, {"KP_Delete", "KP_Enter"}, "10101010"},
        // The main keys, as the keypad's.
        Keys{"End", false, {"End", "space", "Return"}, "10101011"},
        Keys{"Home", false, {"Right", "Right", "Home", "space", "Return"}, "00101010"},
        Keys{"Up and Down", false, {"Up", "Down", "space", "Return"}, "00101010"},
        Keys{"Delete", false, {"Right", "Delete", "Return"}, "1101010"},
        Keys{"Backspace", false, {"Right", "BackSpace", "Return"}, "1101010"},
        Keys{"0 and 1", false, {"0", "Right", "1", "Return"}, "01101010"},
        Keys{"Escape ends the run", false, {"space", "Escape"}, "00101010"}),
    case_name<Keys>);

// The processor time the process has had so far, in clock ticks; -1 when it cannot be told.
long cpu_ticks(pid_t pid) {
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream fields(stat.substr(name_end + 1));
    std::string skipped;
    for (int field = 3; field <= 13; ++field) fields >> skipped; // the state to cmajflt
    long user = 0, system = 0;
    fields >> user >> system;
    return fields ? user + system : -1;
}

// Started with standard input at its end (a desktop's launcher, nohup, </dev/null), the window
// stays, and waits for its keys without spending the processor, until a key or closing it ends
// the run. It used to close at once.
struct NoInput {
    const char *what;
    bool explore;
    const char *key; // the key in the window that ends it; null: closing the window
};

void PrintTo(const NoInput &c, std::ostream *os) {
    *os << c.what;
}

class WindowWithNoInput : public Window, public testing::WithParamInterface<NoInput> {};

TEST_P(WindowWithNoInput, StaysOpenUntilAKeyOrClosingIt) {
    const NoInput &c = GetParam();
    std::unique_ptr<Child> child;
    if (c.explore) {
        child = start_exploring(display, dir, "1011", Stream::null());
    } else {
        std::vector<std::string> args{LINECODES_BINARY, "--display=window", "--print",
                                      "--bits=1011"};
        child = std::make_unique<Child>(Spawn(args, run_environment({"DISPLAY=" + display}))
                                            .out(Stream::file(dir + "/out"))
                                            .err(Stream::file(dir + "/err")));
    }
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    if (c.explore) {
        ASSERT_TRUE(eventually([&] { return cursor_on(screenshot(window), 0, 4); }, 5000));
    }
    long before = cpu_ticks(child->pid());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(child->running()) << "the end of standard input ended the run";
    long spent = cpu_ticks(child->pid()) - before;
    ASSERT_GE(before, 0);
    // Looking at the window every 10 ms takes a few ticks a second; reading an input at its
    // end again and again would take them all.
    EXPECT_LT(spent, sysconf(_SC_CLK_TCK) / 4) << "ticks in a second of waiting";

    if (!c.key)
        ask_to_close(window);
    else
        xdotool({"windowfocus", "--sync", std::to_string(window), "key", c.key});
    EXPECT_EQ(child->wait(10000), 0);
    EXPECT_EQ(err(), "");
    EXPECT_EQ(printed_bits(dir), "1011");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowWithNoInput,
    testing::Values(NoInput{"exploring, ended by a key", true, "Return"},
                    NoInput{"exploring, ended by Esc", true, "Escape"},
                    NoInput{"exploring, ended by closing the window", true, nullptr},
                    NoInput{"the screen, ended by a key", false, "Return"},
                    NoInput{"the screen, ended by closing the window", false, nullptr}),
    case_name<NoInput>);

// A click is placed on the screen at the size the window had when it was made. Clicks and
// resizes made while the program looks at no events (here it is stopped) wait in SDL's queue,
// which keeps only the last of the size changes and has the window at its newest size by the
// time the clicks are handled: a click was read at that size, on another bit or off the picture.
TEST_F(Window, ClicksMadeWhileItIsResizedFallOnTheBitsUnderThem) {
    auto child = start_exploring(display, dir, "1011", Stream::pipe());
    unsigned long window = find_window();
    ASSERT_NE(window, 0u) << "no window came";
    std::string w = std::to_string(window);
    ASSERT_TRUE(eventually([&] { return cursor_on(screenshot(window), 0, 4); }, 5000));
    // The window is 1280x960, the screen at 2x from its corner. Each of the four cells is 150
    // screen pixels wide, from 40; the SECV. band is the screen's rows 47 to 74 (window y 120
    // is screen y 60 at 2x from the top, 70 at 1x from 50).
    std::vector<std::string> steps;
    auto then = [&](std::initializer_list<std::string> step) { steps.insert(steps.end(), step); };
    then({"mousemove", "--window", w, "1000", "120", "click", "1"}); // screen x 500: bit 3
    then({"windowsize", w, "1600", "960"}); // the screen at 2x from (160, 0)
    then({"mousemove", "--window", w, "520", "120", "click", "1"}); // screen x 180: bit 0
    then({"windowsize", w, "1000", "580"}); // the screen at 1x from (180, 50)
    // Both clicks are read after the last resize, when window x 1000 is off the picture and 520
    // is on bit 2; at the first size, 520 is on bit 1.
    child->signal(SIGSTOP);
    xdotool(steps);
    child->signal(SIGCONT);
    // Once the window shows the cursor on bit 0, the clicks have been read; at 1x from (180, 50).
    auto cursor_on_first = [&] {
        Shot shot = screenshot(window);
        if (shot.width != 1000 || shot.height != 580) return false;
        const uint8_t *c = pc::palette[14];
        uint32_t yellow = uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
        bool found = false;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.rgb[size_t(y) * shot.width + x] == yellow) {
                    int sx = x - 180, sy = y - 50;
                    if (sx < 40 || sx >= 190 || sy < 47 || sy > 74) return false;
                    found = true;
                }
        return found;
    };
    EXPECT_TRUE(eventually(cursor_on_first, 5000)) << "the cursor is not on bit 0";
    xdotool({"windowfocus", "--sync", w, "key", "Return"});
    EXPECT_EQ(child->wait(10000), 0);
    EXPECT_EQ(err(), "");
    // Bit 3, then bit 0, flipped: read at the last size, 1001; at the first, 1110.
    EXPECT_EQ(printed_bits(dir), "0010");
}

} // namespace
