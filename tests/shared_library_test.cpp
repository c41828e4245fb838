// The libraries of the window, the picture in the terminal and the tone are loaded at their
// first use: a run loads what it needs and nothing more, and a library that cannot be had is
// said once and makes every call of it fail, without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "libs/shared_library.h"
#include "support/case_name.h"
#include "support/files.h"
#include "support/run.h"
#include "support/tone_file.h"

namespace {

TEST(SharedLibrary, GivesTheFunctionsOfALibraryThatIsThere) {
    testing::internal::CaptureStderr();
    pc::SharedLibrary z{"libz.so.1"};
    using Version = const char *(*)();
    auto version = reinterpret_cast<Version>(z.symbol("zlibVersion"));
    void *missing = z.symbol("no_such_function_here");
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version()[0], '1');
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(err, "linecodes: libz.so.1 nu are functia no_such_function_here\n");
}

TEST(SharedLibrary, OneThatCannotBeLoadedIsSaidOnceAndGivesNothing) {
    testing::internal::CaptureStderr();
    pc::SharedLibrary none{"libno-such-library-here.so.0"};
    bool available = none.available();
    void *f = none.symbol("f"), *g = none.symbol("g");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(available);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(err.rfind("linecodes: nu se poate incarca libno-such-library-here.so.0: ", 0), 0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

struct LoadCase {
    const char *what;
    std::vector<std::string> args;
    const char *input;
    bool sdl; // SDL (window, tone) is loaded
    bool png; // libpng is loaded: only for a PNG written
};

// The shared objects the run loaded, by the dynamic loader's own account.
std::string loaded_by(const LoadCase &c, const std::string &dir) {
    std::vector<std::string> env{"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + dir + "/ld"};
    for (std::string &e : disk_audio(dir + "/tone.raw")) env.push_back(e);
    std::vector<std::string> args;
    for (const std::string &a : c.args)
        args.push_back(a == "SAVE"       ? "--save=" + dir + "/s.png"
                       : a == "SAVE_SVG" ? "--save=" + dir + "/s.svg"
                                         : a);
    RunResult r = run_linecodes(args, c.input, env);
    EXPECT_EQ(r.status, 0) << c.what;
    std::string all;
    for (auto &entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("ld.", 0) == 0) all += read_file(entry.path());
    return all;
}

class Loading : public testing::TestWithParam<LoadCase> {};

TEST_P(Loading, OnlyWhatTheRunUses) {
    const LoadCase &c = GetParam();
    std::string log = loaded_by(c, temp_dir());
    ASSERT_NE(log.find("file=libc.so.6"), std::string::npos) << "no record of loading";
    EXPECT_EQ(log.find("file=libSDL2") != std::string::npos, c.sdl && tone_on_sound_card) << c.what;
    EXPECT_EQ(log.find("file=libpng16") != std::string::npos, c.png) << c.what;
    EXPECT_EQ(log.find("file=libz.so") != std::string::npos, c.png) << c.what;
    EXPECT_EQ(log.find("file=libchafa"), std::string::npos) << c.what;
    EXPECT_EQ(log.find("file=libglib"), std::string::npos) << c.what;
}

// Standard input and output are pipes here and no desktop is named, as in a script.
INSTANTIATE_TEST_SUITE_P(
    Runs, Loading,
    testing::Values(
        LoadCase{"headless, the screen saved", {"--display=none", "SAVE"}, "3\n", false, true},
        LoadCase{"the default run", {"--display=none"}, "3\n", false, false},
        LoadCase{"an SVG saved", {"--display=none", "SAVE_SVG"}, "3\n", false, false},
        LoadCase{"the display chosen by itself", {}, "2\n3\n1 0 1\n", false, false},
        LoadCase{"a window asked for and no desktop", {"--display=window"}, "3\n", false, false},
        LoadCase{"a refused bit beeps", {"--display=none"}, "2\n2\n1\n7\n0\n", true, false}),
    case_name<LoadCase>);

} // namespace
