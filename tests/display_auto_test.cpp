// Choosing the display with no desktop to open a window on: auto falls back without a word
// and the run is the same as with no display at all; a display asked for by name says why
// it cannot show the screen, and the run goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/case_name.h"
#include "support/files.h"
#include "support/run.h"

namespace {

const char three_bits[] = "2\n3\n1\n0\n1\n";

// An X display number that no server listens on.
std::string absent_display() {
    for (int n = 1990;; ++n) {
        char socket[64], display[16];
        std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", n);
        std::snprintf(display, sizeof display, ":%d", n);
        if (access(socket, F_OK) != 0) return display;
    }
}

// The run with no display at all, to compare the others with.
struct Reference {
    RunResult run;
    std::string screen;
};
const Reference &reference() {
    static Reference ref = [] {
        std::string png = temp_dir() + "/none.png";
        Reference r{run_linecodes({"--display=none", "--save=" + png}, three_bits), ""};
        r.screen = read_file(png);
        return r;
    }();
    return ref;
}

struct Desktop {
    const char *what;
    std::vector<std::string> env;
};

class AutoWithoutDesktop : public testing::TestWithParam<Desktop> {};

TEST_P(AutoWithoutDesktop, ShowsNothingSaysNothingAndRunsAsWithNoDisplay) {
    ASSERT_EQ(reference().run.status, 0);
    ASSERT_FALSE(reference().screen.empty());
    std::vector<std::string> env = GetParam().env;
    for (std::string &e : env)
        if (e == "DISPLAY=absent")
            e = "DISPLAY=" + absent_display();
        else if (e == "XDG_RUNTIME_DIR=empty")
            e = "XDG_RUNTIME_DIR=" + temp_dir();
    std::string png = temp_dir() + "/auto.png";
    // Standard input is a pipe: the terminal is out too.
    RunResult r = run_linecodes({"--save=" + png}, three_bits, env);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, reference().run.out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(png), reference().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, AutoWithoutDesktop,
    testing::Values(Desktop{"none named", {}},
                    Desktop{"X display with no server", {"DISPLAY=absent"}},
                    Desktop{"wayland without its runtime directory", {"WAYLAND_DISPLAY=wayland-0"}},
                    Desktop{"wayland with no server",
                            {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=empty"}}),
    case_name<Desktop>);

struct Asked {
    const char *what;
    const char *option;
    const char *message;
};

class AskedDisplayMissing : public testing::TestWithParam<Asked> {};

TEST_P(AskedDisplayMissing, SaysWhyOnOneLineAndRunsOn) {
    std::string png = temp_dir() + "/asked.png";
    RunResult r = run_linecodes({GetParam().option, "--save=" + png}, three_bits);
    EXPECT_EQ(r.err, GetParam().message);
    EXPECT_EQ(r.out, reference().run.out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(png), reference().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Options, AskedDisplayMissing,
    testing::Values(
#if LINECODES_WINDOW
        Asked{"window with no desktop", "--display=window",
              "linecodes: nu se poate deschide o fereastra: niciun ecran nu este "
              "dat (DISPLAY, WAYLAND_DISPLAY); ecranul grafic nu se arata\n"},
#else
        Asked{"window in a build without it", "--display=window",
              "linecodes: aceasta versiune nu are fereastra; ecranul grafic nu se arata\n"},
#endif
#if LINECODES_TERMINAL
        Asked{"terminal into a pipe and no terminal of its own", "--display=terminal",
              "linecodes: iesirea standard nu este un terminal; ecranul grafic nu "
              "se arata\n"}),
#else
        Asked{"terminal in a build without it", "--display=terminal",
              "linecodes: aceasta versiune nu arata imaginea in terminal; ecranul grafic nu se "
              "arata\n"}),
#endif
    case_name<Asked>);

} // namespace
