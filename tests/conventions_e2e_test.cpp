// --convention as a user gives it: every view shows the variant, in both languages; a name
// it does not know, or one given twice, is refused in one line; and a screen drawn with one
// differs from the default's in its footer alone where its code is not on that screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"

namespace {

struct OptionSet {
    std::vector<std::string> args;
    std::string input;
    std::string shown; // a line, or a part of one, that only the variant writes
};

// clang-format off
const OptionSet option_sets[] = {
    {{"--bits=10110001", "--print", "--convention=pe-ieee"}, "", "PE    0110010110101001\n"},
    {{"--bits=10110001", "--print", "--convention=nrzi-space,tb-dicode,duo-precoded"}, "",
     "NRZI  0001111110011000\nFM"},
    {{"--bits=10110001", "--print", "--convention=tb-dicode"}, "", "TB    0-+0-00+\n"},
    {{"--bits=10110001", "--print", "--convention=duo-precoded"}, "", "DUO   0+00+++0\n"},
    {{"--bits=10110001", "--group", "--print", "--convention=rll27-wd"}, "",
     "RLL27 010010001001000100\n"},
    {{"--bits=10", "--step", "--print", "--convention=pe-ieee"}, "", "un 1 e jos, apoi sus"},
    {{"--bits=10", "--step", "--print", "--convention=nrzi-space", "--lang=en"}, "",
     "a 0 changes the level in the middle of its cell"},
    {{"--bits=10", "--explore", "--print", "--convention=pe-ieee"}, "", "PE    0110\n"},
    {{"--bits=10", "--worksheet", "--print", "--convention=pe-ieee"}, "", "PE    0110\n"},
    {{"--bits=1011", "--stats", "--convention=nrzi-space"}, "", "NRZI 1          0.25   -   -   2.5"},
    {{"--bits=10110001", "--read", "--print", "--convention=pe-ieee,nrzi-space"}, "",
     "PE   0.50 0.00   11      0.013   0.95  0     10110001\n"},
    {{"--bits=10110001", "--read", "--print", "--group", "--convention=rll27-wd"}, "",
     "RLL27 0.50 0.00"},
    // Precoded, 011100 draws 0000++; the answer is judged by that band.
    {{"--quiz=1", "--seed=2", "--convention=duo-precoded"}, "011100\n", "DUO   0000++\n"},
    {{"--quiz=1", "--seed=2", "--convention=duo-precoded", "--lang=en"}, "011100\n", "Correct\n"},
    {{"--explain=pe", "--convention=pe-ieee"}, "", "IEEE 802.3: un 1 trece de jos in sus"},
    {{"--explain=rll27", "--convention=rll27-wd", "--lang=en"}, "", "rll27-wd: the other"},
    {{"--spectrum", "--print", "--seed=7", "--convention=pe-ieee"}, "", "fT NRZI FM"},
};
// clang-format on

TEST(ConventionRuns, EveryViewShowsTheVariant) {
    for (const OptionSet &c : option_sets) {
        std::vector<std::string> args = c.args;
        args.push_back("--display=none");
        RunResult r = run_linecodes(args, c.input);
        std::string said;
        for (const std::string &a : c.args) said += a + " ";
        EXPECT_EQ(r.status, 0) << said << r.err;
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << said << "\n" << r.out;
    }
}

// The words of the row of the table that starts with the code's name.
std::vector<std::string> row_of(const std::string &out, const std::string &code) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.size() > 2 && words[0] == code && words[1] == "0.50") return words;
    }
    return {};
}

// The read table of a code by a convention: its bits read back as written, without errors.
TEST(ConventionRuns, ReadingBackGivesTheBitsAgain) {
    RunResult r = run_linecodes({"--bits=10110001", "--read", "--print", "--group",
                                 "--convention=rll27-wd,nrzi-space", "--display=none"},
                                "");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char *code : {"NRZI", "RLL27"}) {
        std::vector<std::string> row = row_of(r.out, code);
        ASSERT_GE(row.size(), 2u) << r.out;
        EXPECT_EQ(row[row.size() - 2], "0") << code << ": errors";
        EXPECT_EQ(row.back(), "10110001") << code;
    }
}

// clang-format off
const std::vector<std::string> refused[] = {
    {"--convention=foo"},
    {"--convention=pe-ieee,pe-ieee"},
    {"--convention="},
    {"--convention=pe-ieee,"},
    {"--convention=PE-IEEE"},
    {"--convention=pe-ieee,foo", "--explain=pe"},
    {"--bits=1011", "--convention", "nrzi-space,tb-dicode,nrzi-space"},
};
// clang-format on

TEST(ConventionRuns, AnUnknownNameOrOneGivenTwiceIsRefusedInOneLine) {
    for (const std::vector<std::string> &args : refused)
        for (const char *lang : {"--lang=ro", "--lang=en"}) {
            std::vector<std::string> all = args;
            all.push_back(lang);
            all.push_back("--display=none");
            RunResult r = run_linecodes(all, "");
            EXPECT_EQ(r.status, 2) << args[0];
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
            EXPECT_NE(r.err.find("pe-ieee, nrzi-space, tb-dicode, duo-precoded"), std::string::npos)
                << r.err;
            EXPECT_EQ(r.out, "");
        }
    RunResult twice =
        run_linecodes({"--convention=pe-ieee", "--convention=tb-dicode", "--display=none"}, "");
    EXPECT_EQ(twice.status, 2);
    EXPECT_NE(twice.err.find("--convention"), std::string::npos) << twice.err;
}

// RLL27 is not on the first screen: with its convention that screen is the default's but for
// the note at its bottom, which names it.
TEST(ConventionRuns, TheFirstScreenSaysItInItsFooterAlone) {
    const std::string dir = temp_dir();
    for (const char *lang : {"--lang=ro", "--lang=en"}) {
        RunResult plain = run_linecodes(
            {"--bits=10110001", "--display=none", lang, "--save=" + dir + "/plain.png"}, "");
        RunResult with = run_linecodes({"--bits=10110001", "--display=none", lang,
                                        "--convention=rll27-wd", "--save=" + dir + "/with.png"},
                                       "");
        ASSERT_EQ(plain.status, 0) << plain.err;
        ASSERT_EQ(with.status, 0) << with.err;
        Image a, b;
        ASSERT_TRUE(read_png(dir + "/plain.png", a));
        ASSERT_TRUE(read_png(dir + "/with.png", b));
        int above = 0, footer = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (a.at(x, y) != b.at(x, y)) (y < 465 ? above : footer)++;
        EXPECT_EQ(above, 0) << lang;
        EXPECT_GT(footer, 100) << lang << ": the note's strokes";
    }
}

} // namespace
