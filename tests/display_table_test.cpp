// The one table of displays: the command line, --help and --display=auto all walk it, and a
// build without the window or the terminal view keeps their names, says it lacks them and names
// none of their libraries.
#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "support/files.h"
#include "support/run.h"
#include "support/wait.h"
#include "support/xvfb.h"

namespace {

const char three_bits[] = "2\n3\n1\n0\n1\n";

TEST(DisplayTable, HelpAndTheCommandLineTakeEveryDisplayOfTheTable) {
    RunResult help = run_linecodes({"--help"}, "");
    ASSERT_EQ(help.status, 0);
    RunResult unknown = run_linecodes({"--display=desktop"}, "");
    EXPECT_EQ(unknown.status, 2);
    std::string names;
    for (const pc::Display *d : pc::displays()) {
        std::string name = d->name;
        EXPECT_NE(
            help.out.find(" " + name + std::string(10 - name.size(), ' ') + text(d->about) + "\n"),
            std::string::npos)
            << name << " in:\n"
            << help.out;
        EXPECT_NE(unknown.err.find(name), std::string::npos) << name;
        // Each name is taken; with no input the program draws its screen and ends.
        RunResult r = run_linecodes({"--display=" + name}, "");
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(r.err.find("necunoscuta"), std::string::npos) << name;
    }
    EXPECT_EQ(unknown.err, "linecodes: valoare necunoscuta pentru --display: \"desktop\" (se poate "
                           "auto, window, terminal sau none)\n");
    ASSERT_EQ(pc::displays().front(), pc::find_display("auto"));
    ASSERT_EQ(pc::displays().back(), &pc::display_none) << "auto falls back to none last";
    EXPECT_EQ(pc::find_display("desktop"), nullptr);
}

bool names(const std::string &binary, const std::string &text) {
    return binary.find(text) != std::string::npos;
}

// A build without SDL or chafa does not even name them: nothing can load them by mistake.
TEST(DisplayTable, TheProgramNamesALibraryOnlyWhenBuiltWithIt) {
    std::string binary = read_file(LINECODES_BINARY);
    ASSERT_FALSE(binary.empty());
    EXPECT_EQ(names(binary, "libSDL2"), bool(LINECODES_WINDOW));
    EXPECT_EQ(names(binary, "libchafa"), bool(LINECODES_TERMINAL));
    EXPECT_TRUE(names(binary, "window") && names(binary, "terminal")) << "both names kept";
}

#if LINECODES_WINDOW
TEST(DisplayTable, AutoWithADesktopAndNoSdlSaysNothingAndSavesTheScreen) {
    if (!on_path("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh test installs it)";
    Xvfb desktop({"-screen", "0", "800x600x24", "-nolisten", "tcp"});
    ASSERT_FALSE(desktop.display().empty()) << "the X server did not start";
    const std::string on_desktop = "DISPLAY=" + desktop.display();
    std::string dir = temp_dir(), none = dir + "/none.png", png = dir + "/auto.png";
    std::string program = linecodes_without("libSDL2-2.0.so.0", dir);
    ASSERT_FALSE(program.empty()) << "the program names no SDL library";
    RunResult reference = run({program, "--display=none", "--save=" + none}, three_bits);
    ASSERT_EQ(reference.status, 0) << reference.err;

    RunResult r = run({program, "--save=" + png}, three_bits, {on_desktop});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, reference.out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(png), read_file(none));

    // Asked for by name, the window says why it cannot open.
    RunResult asked = run({program, "--display=window"}, three_bits, {on_desktop});
    EXPECT_NE(asked.err.find("linecodes: nu se poate incarca libSDL2-2.0.so.9: "),
              std::string::npos)
        << asked.err;
    EXPECT_EQ(asked.status, 0);
}
#endif

} // namespace
