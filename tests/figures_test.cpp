// Figures without the dialogue: --bits shows a sequence given beforehand, --seed makes the
// random one again; a bad value is refused on one line before anything else happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/files.h"
#include "support/random_bits.h"
#include "support/run.h"

namespace {

// The typed dialogue of the same bits, and its screen, to compare --bits with.
std::string typed_screen(const std::string &bits, const std::string &dir) {
    std::string input = "2\n" + std::to_string(bits.size()) + "\n";
    for (char b : bits) input += std::string(1, b) + "\n";
    RunResult r = run_linecodes({"--display=none", "--save=" + dir + "/typed.png"}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    return read_file(dir + "/typed.png");
}

struct Given {
    const char *what;
    std::string bits;
};

class GivenBits : public testing::TestWithParam<Given> {};

TEST_P(GivenBits, ShowTheScreenOfTheTypedDialogueWithNothingOnTheConsole) {
    std::string dir = temp_dir();
    for (const char *kind : {".png", ".svg"}) {
        std::string file = dir + "/figura" + kind;
        RunResult r =
            run_linecodes({"--bits=" + GetParam().bits, "--display=none", "--save=" + file}, "");
        EXPECT_EQ(r.out, "") << "no menu, no prompt";
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(read_file(file).empty()) << kind;
    }
    EXPECT_EQ(read_file(dir + "/figura.png"), typed_screen(GetParam().bits, dir));
}

INSTANTIATE_TEST_SUITE_P(Sequences, GivenBits,
                         testing::Values(Given{"the worked example", "10110001"},
                                         Given{"one bit", "1"},
                                         Given{"three equal in a row", "0001000"},
                                         Given{"twenty bits", "01100011101001101110"}),
                         case_name<Given>);

struct Refused {
    const char *what;
    std::string option;
    std::string err;
};

class RefusedValue : public testing::TestWithParam<Refused> {};

// Refused before anything else: no dialogue, no screen, no file.
TEST_P(RefusedValue, IsSaidOnOneLineWithStatusTwo) {
    std::string dir = temp_dir();
    RunResult r =
        run_linecodes({GetParam().option, "--display=none", "--save=" + dir + "/f.png"}, "1\n");
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a file was written";
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValue,
    testing::Values(
        Refused{"no bits", "--bits=", "linecodes: secventa din --bits \"\" este goala\n"},
        Refused{"twenty one bits", "--bits=101101101101101101101",
                "linecodes: secventa din --bits \"101101101101101101101\" are mai mult de 20 de "
                "biti\n"},
        Refused{"another character", "--bits=10 1",
                "linecodes: secventa din --bits \"10 1\" poate avea doar biti 0 si 1\n"},
        Refused{"four equal", "--bits=0110000",
                "linecodes: secventa din --bits \"0110000\" are mai mult de 3 biti succesivi de "
                "acelasi fel\n"},
        Refused{"four equal at the start", "--bits=1111",
                "linecodes: secventa din --bits \"1111\" are mai mult de 3 biti succesivi de "
                "acelasi fel\n"},
        Refused{"seed too large", "--seed=65536",
                "linecodes: --seed cere un numar intre 0 si 65535, nu \"65536\"\n"},
        Refused{"negative seed", "--seed=-1",
                "linecodes: --seed cere un numar intre 0 si 65535, nu \"-1\"\n"},
        Refused{"seed not a number", "--seed=7a",
                "linecodes: --seed cere un numar intre 0 si 65535, nu \"7a\"\n"},
        Refused{"no seed",
                "--seed=", "linecodes: --seed cere un numar intre 0 si 65535, nu \"\"\n"}),
    case_name<Refused>);

// The generator's twenty bits for a seed, as --bits takes them.
std::string bits_of_seed(unsigned short seed) {
    std::string bits;
    for (short b : expected_bits(seed)) bits += static_cast<char>('0' + b);
    return bits;
}

// Option 1 with a seed shows the screen of the generator's twenty bits for that seed, and only
// them: the same exercise on every run and every machine.
TEST(Seed, OptionOneDrawsTheGeneratorsBitsForTheSeed) {
    std::string dir = temp_dir();
    for (unsigned short seed : {0, 7, 4242, 65535}) {
        std::string seeded = dir + "/seed.png", given = dir + "/given.png";
        RunResult r = run_linecodes(
            {"--seed=" + std::to_string(seed), "--display=none", "--save=" + seeded}, "1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        RunResult g = run_linecodes(
            {"--bits=" + bits_of_seed(seed), "--display=none", "--save=" + given}, "");
        ASSERT_EQ(g.status, 0) << g.err;
        EXPECT_EQ(read_file(seeded), read_file(given)) << "seed " << seed;
    }
    // The menu and everything typed are unchanged by it.
    RunResult typed = run_linecodes({"--seed=9", "--display=none"}, "2\n3\n1\n0\n1\n");
    RunResult plain = run_linecodes({"--display=none"}, "2\n3\n1\n0\n1\n");
    EXPECT_EQ(typed.out, plain.out);
    EXPECT_EQ(typed.status, 0);
}

TEST(Figures, HelpNamesBothOptions) {
    RunResult r = run_linecodes({"--help"}, "");
    EXPECT_NE(r.out.find("  --bits=BITI "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  --seed=N "), std::string::npos) << r.out;
}

} // namespace
