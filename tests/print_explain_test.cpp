// The codes as text (--print): nine lines in the bands' order on the screen, each what its band
// draws; and what each code is (--explain), in the program's language.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "codes/stores.h"
#include "flow/program.h"
#include "support/case_name.h"
#include "support/fakes.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "views/explain.h"
#include "views/program.h"

namespace {

// What one band draws, read from its store: levels and bits as 0 and 1, impulses as +, - and 0.
std::string from_store(const short *sir, int count, bool impulses) {
    std::string s;
    for (int i = 0; i < count; i++) {
        if (!impulses)
            s += sir[i] == 1 ? '1' : '0';
        else
            s += sir[i] == 1 ? '+' : sir[i] == -1 ? '-' : '0';
    }
    return s;
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Printed {
    const char *what;
    const char *bits;
};

class PrintedCodes : public testing::TestWithParam<Printed> {};

// In-process, the lines against the stores the bands were drawn from, in the screen's order.
TEST_P(PrintedCodes, AreWhatTheBandsDrawInTheScreensOrder) {
    const std::string bits = GetParam().bits;
    const int n = static_cast<int>(bits.size());
    fresh_stores({});
    FakePlatform fake("");
    int status = program({.bits = bits, .texts = {.print = true}});
    ASSERT_EQ(status, 0);
    const std::vector<std::string> expected{
        "SECV. " + bits,
        "NRZI  " + from_store(nrzi, 2 * n, false),
        "FM    " + from_store(fm, 2 * n, false),
        "MFM   " + from_store(mfm, 2 * n, false),
        "M2FM  " + from_store(m2fm, 2 * n, false),
        "PE    " + from_store(pe, 2 * n, false),
        "TB    " + from_store(tb, n, true),
        "DUO   " + from_store(duo, n, true),
        "BIP   " + from_store(bip, n, true),
    };
    EXPECT_EQ(lines_of(FakePlatform::output), expected);
    EXPECT_EQ(from_store(secv, n, false), bits);
}

INSTANTIATE_TEST_SUITE_P(Sequences, PrintedCodes,
                         testing::Values(Printed{"the worked example", "10110001"},
                                         Printed{"one bit", "0"}, Printed{"seven bits", "1101001"},
                                         Printed{"twenty bits", "01100011101001101110"}),
                         case_name<Printed>);

TEST(Print, TheWorkedExampleFromTheCommandLine) {
    RunResult r = run_linecodes({"--bits=10110001", "--display=none", "--print"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 9u) << r.out;
    EXPECT_EQ(lines[0], "SECV. 10110001");
    EXPECT_EQ(lines[1], "NRZI  0111100111111110");
    // After a typed dialogue the codes follow it; without --print nothing is added.
    RunResult typed = run_linecodes({"--display=none", "--print"}, "2\n3\n1 0 1\n");
    RunResult plain = run_linecodes({"--display=none"}, "2\n3\n1 0 1\n");
    ASSERT_EQ(typed.out.rfind(plain.out, 0), 0u);
    EXPECT_EQ(lines_of(typed.out.substr(plain.out.size())).front(), "SECV. 101");
    EXPECT_EQ(lines_of(typed.out.substr(plain.out.size())).size(), 9u);
}

const char *const codes[] = {"NRZI", "FM",  "MFM", "M2FM",  "PE",   "TB",
                             "DUO",  "BIP", "GCR", "RLL27", "RLL17"};

// Each paragraph names its code first, speaks the program's language (no byte beyond ASCII),
// fits a terminal of 80 columns and says whether the code carries the clock and its bandwidth.
TEST(Explain, EveryCodeHasItsParagraph) {
    RunResult all = run_linecodes({"--explain"}, "");
    ASSERT_EQ(all.status, 0);
    size_t from = 0;
    for (const char *code : codes) {
        RunResult one = run_linecodes({std::string("--explain=") + code}, "");
        EXPECT_EQ(one.status, 0) << code;
        EXPECT_EQ(one.err, "");
        EXPECT_EQ(one.out, explained(code));
        EXPECT_EQ(one.out.rfind(std::string(code) + " (", 0), 0u) << one.out;
        std::string lower = one.out;
        for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(lower.find("ceas"), std::string::npos) << code << ": the clock";
        EXPECT_NE(lower.find("banda"), std::string::npos) << code << ": the bandwidth";
        EXPECT_NE(lower.find("continua"), std::string::npos) << code << ": the DC content";
        for (const std::string &line : lines_of(one.out)) EXPECT_LE(line.size(), 80u) << line;
        for (unsigned char c : one.out) EXPECT_LT(c, 0x80) << code;
        size_t at = all.out.find(one.out, from);
        EXPECT_NE(at, std::string::npos) << code << " in the order of the bands";
        from = at == std::string::npos ? from : at + one.out.size();
    }
    RunResult bad = run_linecodes({"--explain=AMI"}, "");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "linecodes: nu exista codul \"AMI\" (se poate NRZI, FM, MFM, M2FM, PE, TB, "
                       "DUO, BIP, GCR, RLL27 sau RLL17)\n");
}

} // namespace
