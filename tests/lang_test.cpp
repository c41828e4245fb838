// --lang: English for everything the program shows, on the console, on the screen and in the
// saved files, with no Romanian word left; --lang=ro the program's own bytes, as with no --lang.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/case_name.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/romanian.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/program.h"

namespace {

// A dialogue with a refused length, a refused fourth equal bit and a refused 2, then --print.
const char dialogue[] = "2\n25\n5\n1\n1\n1\n1\n2\n0\n1\n";

std::string words(const std::vector<std::string> &found) {
    std::string all;
    for (const std::string &w : found) all += " " + w;
    return all;
}

struct Said {
    const char *what;
    std::vector<std::string> args; // --lang=en goes before them
    std::string input;
    int status;
    const char *part; // a piece of the English it says
};

class InEnglish : public testing::TestWithParam<Said> {};

// What it writes, on standard output and standard error, is English throughout.
TEST_P(InEnglish, SaysItWithNoRomanianWord) {
    const Said &c = GetParam();
    std::vector<std::string> args{"--lang=en"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = run_linecodes(args, c.input);
    EXPECT_EQ(r.status, c.status) << r.err;
    std::string said = r.out + r.err;
    EXPECT_NE(said.find(c.part), std::string::npos) << said;
    EXPECT_EQ(words(romanian_in(said)), "") << said;
}

INSTANTIATE_TEST_SUITE_P(
    Lang, InEnglish,
    testing::Values(
        Said{"the dialogue", {"--display=none", "--print"}, dialogue, 0, "Choose the sequence"},
        Said{"the refusals", {"--display=none"}, dialogue, 0, "MORE THAN 3 EQUAL BITS"},
        Said{"the codes printed", {"--display=none", "--print"}, dialogue, 0, "SEQ.  1110"},
        Said{"an input that ends early", {"--display=none"}, "2\n3\n1\n", 1, "NOT ENTERED"},
        Said{"the help", {"--help"}, "", 0, "Usage: linecodes"},
        Said{"the codes explained", {"--explain"}, "", 0, "MFM (modified FM)"},
        Said{"one code explained", {"--explain=bip"}, "", 0, "BIP ("},
        Said{"an unknown option", {"--colour"}, "", 2, "unknown option"},
        Said{"an unknown display", {"--display=big"}, "", 2, "auto, window, terminal or none"},
        Said{"an unknown code", {"--explain=AMI"}, "", 2, "there is no code"},
        Said{"a file of no kind", {"--save=x.gif"}, "", 2, ".png or .svg"},
        Said{"a seed out of range", {"--seed=70000"}, "", 2, "from 0 to 65535"},
        Said{"a sequence refused", {"--bits=0000"}, "", 2, "3 equal bits in a row"},
        Said{"an option twice", {"--seed=1", "--seed", "2"}, "", 2, "given twice"},
        Said{"a value missing", {"--bits"}, "", 2, "needs a value (--bits BITS)"},
        Said{"a file that cannot be written",
             {"--bits=1", "--save=/nonexistent/dir/f.png"},
             "",
             1,
             "the directory does not exist"},
        Said{"a window with no desktop", {"--bits=1", "--display=window"}, "", 0, "graphics"},
        Said{"the language asked for after an error",
             {"--bits=2", "--lang=en"},
             "",
             2,
             "can hold only the bits 0 and 1"}),
    case_name<Said>);

TEST(Lang, TheSavedFilesNameTheScreenInEnglish) {
    std::string dir = temp_dir();
    RunResult r = run_linecodes({"--lang", "en", "--bits=0110", "--display=none",
                                 "--save=" + dir + "/f.png", "--save=" + dir + "/f.svg"},
                                "");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string svg = read_file(dir + "/f.svg");
    const std::string title = "Methods of coding information on magnetic media";
    EXPECT_NE(svg.find("<title>" + title + "</title>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<desc>" + title + ": 0110</desc>"), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"SEQ.\""), std::string::npos) << "the band named by its label";
    EXPECT_EQ(words(romanian_in(svg)), "");
    std::string png = read_file(dir + "/f.png");
    EXPECT_NE(png.find(title + ": 0110"), std::string::npos) << "the PNG's description";
    EXPECT_EQ(png.find("Metode"), std::string::npos);
}

// Romanian is the default, and --lang=ro asks for it: the same bytes on the console and in the
// files.
TEST(Lang, RomanianIsTheDefaultByteForByte) {
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--display=none", "--print"},
          {"--help"},
          {"--explain"},
          {"--bits=0000"},
          {"--display=none", "--seed=12"}}) {
        std::vector<std::string> ro = args;
        ro.push_back("--lang=ro");
        // One refusal, so that its message is compared too.
        const char typed[] = "2\n4\n1\n1\n1\n1\n0\n";
        RunResult plain = run_linecodes(args, typed), asked = run_linecodes(ro, typed);
        EXPECT_EQ(asked.out, plain.out) << args[0];
        EXPECT_EQ(asked.err, plain.err) << args[0];
        EXPECT_EQ(asked.status, plain.status) << args[0];
    }
    std::string dir = temp_dir();
    for (const char *lang : {"", "--lang=ro"}) {
        std::vector<std::string> args{"--bits=1011", "--display=none",
                                      "--save=" + dir + "/a" + lang + ".png",
                                      "--save=" + dir + "/a" + lang + ".svg"};
        if (*lang) args.push_back(lang);
        ASSERT_EQ(run_linecodes(args, "").status, 0);
    }
    for (const char *kind : {".png", ".svg"})
        EXPECT_EQ(read_file(dir + "/a--lang=ro" + kind), read_file(dir + "/a" + kind)) << kind;
}

TEST(Lang, AnUnknownLanguageIsOneLineAndStatusTwo) {
    for (const char *value : {"fr", "EN", ""}) {
        RunResult r = run_linecodes({std::string("--lang=") + value}, "");
        EXPECT_EQ(r.status, 2) << value;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("linecodes: valoare necunoscuta pentru --lang: \"") + value +
                             "\" (se poate ro sau en)\n");
    }
}

// The run's language reaches the program with its other options: the screen's title, the label
// and explore's line of keys are drawn in it.
TEST(Lang, TheScreenIsDrawnInTheRunsLanguage) {
    fresh_stores({});
    FakePlatform fake("");
    FakePlatform::keys = {pc::char_key('q')};
    ASSERT_EQ(program({.bits = "101", .lang = Lang::en, .mode = Mode::explore}), 0);
    // The screens shown: the first explored, with its line of keys; the last plain.
    const std::vector<std::string> &texts = FakePlatform::texts_shown;
    ASSERT_EQ(FakePlatform::shown.size(), 2u);
    EXPECT_EQ(texts.front(), "Methods of coding information on magnetic media");
    EXPECT_EQ(texts[1], "SEQ.");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), text(Text::explore_help, Lang::en)), 1);
    EXPECT_EQ(words(romanian_in(testing::PrintToString(texts))), "");
    set_lang(Lang::ro);
    fresh_stores({});
    FakePlatform again("");
    FakePlatform::keys = {pc::char_key('q')};
    ASSERT_EQ(program({.bits = "101", .mode = Mode::explore}), 0);
    EXPECT_EQ(pc::drawn().front().text, "Metode de codare a informatiei pe suport magnetic");
}

} // namespace
