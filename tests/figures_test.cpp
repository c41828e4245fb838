// Figures without the dialogue: --bits shows a sequence given beforehand, --seed makes the
// random one again; a bad value is refused on one line before anything else happens.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/random_bits.h"
#include "support/run.h"

namespace {

// The typed dialogue of the same bits, and its screen, to compare --bits with.
std::string typed_screen(const std::string &bits, const std::string &dir) {
    // Builds the console input of menu option 2: the option, the number of bits, then each bit on
    // its own line. For "101" that is "2\n3\n1\n0\n1\n".
    std::string input = "2\n" + std::to_string(bits.size()) + "\n";
    for (char b : bits) input += std::string(1, b) + "\n";
    RunResult r = run_linecodes({"--display=none", "--save=" + dir + "/typed.png"}, input);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so don't
    // compile in a function that returns a string.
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
    // Both formats must be written without console text, but only the PNG is compared below, as
    // typed_screen saves no SVG.
    for (const char *kind : {".png", ".svg"}) {
        std::string file = dir + "/figura" + kind;
        // The input is empty, so the sequence can come from the option alone.
        RunResult r =
            run_linecodes({"--bits=" + GetParam().bits, "--display=none", "--save=" + file}, "");
        EXPECT_EQ(r.out, "") << "no menu, no prompt";
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(read_file(file).empty()) << kind;
    }
    // Compares whole files, not just pixels, so anything in the PNG that varied from run to run,
    // such as a time or its own file name, would break this.
    EXPECT_EQ(read_file(dir + "/figura.png"), typed_screen(GetParam().bits, dir));
}

// The lengths 1 and 20 are the ends of the accepted range, and "0001000" has two runs of three
// equal bits, the longest run allowed; a fourth is refused in the cases of RefusedValue.
INSTANTIATE_TEST_SUITE_P(Sequences, GivenBits,
                         testing::Values(Given{"the worked example", "10110001"},
                                         Given{"one bit", "1"},
                                         Given{"three equal in a row", "0001000"},
                                         Given{"twenty bits", "01100011101001101110"}),
                         case_name<Given>);

struct Refused {
    const char *what;
    std::string option;
    // The complete error output, final newline included, since it is compared for equality.
    std::string err;
};

class RefusedValue : public testing::TestWithParam<Refused> {};

// Refused before anything else: no dialogue, no screen, no file.
TEST_P(RefusedValue, IsSaidOnOneLineWithStatusTwo) {
    std::string dir = temp_dir();
    // The "1" on the input would pick a menu option, so a run that ignored the bad value would go
    // on to show the menu and save a file, which the checks below would notice.
    RunResult r =
        run_linecodes({GetParam().option, "--display=none", "--save=" + dir + "/f.png"}, "1\n");
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a file was written";
}

// Each value breaks one rule. The twenty-one bits are "101" seven times, with no run above two, so
// only the length is wrong. The run of four stands once at the end and once at the start, and
// 65536 is one past the largest seed, which the Seed test accepts.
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
    // The sum is an int and appending one needs the cast back to char; each b has to be 0 or 1 to
    // give a digit.
    for (short b : expected_bits(seed)) bits += static_cast<char>('0' + b);
    return bits;
}

// Option 1 with a seed shows the screen of the generator's twenty bits for that seed, and only
// them: the same exercise on every run and every machine.
TEST(Seed, OptionOneDrawsTheGeneratorsBitsForTheSeed) {
    std::string dir = temp_dir();
    // Takes both ends of the seed range and two values between them. Every turn writes to the same
    // two file names.
    for (unsigned short seed : {0, 7, 4242, 65535}) {
        std::string seeded = dir + "/seed.png", given = dir + "/given.png";
        RunResult r = run_linecodes(
            {"--seed=" + std::to_string(seed), "--display=none", "--save=" + seeded}, "1\n");
        // Must stop the test on failure: after the first turn the previous seed's files still
        // exist, and comparing those would pass.
        ASSERT_EQ(r.status, 0) << r.err;
        RunResult g = run_linecodes(
            {"--bits=" + bits_of_seed(seed), "--display=none", "--save=" + given}, "");
        ASSERT_EQ(g.status, 0) << g.err;
        EXPECT_EQ(read_file(seeded), read_file(given)) << "seed " << seed;
    }
    // The menu and everything typed are unchanged by it.
    RunResult typed = run_linecodes({"--seed=9", "--display=none"}, "2\n3\n1\n0\n1\n");
    // The same typed dialogue without a seed, three bits 1, 0, 1, is the reference for the output.
    RunResult plain = run_linecodes({"--display=none"}, "2\n3\n1\n0\n1\n");
    EXPECT_EQ(typed.out, plain.out);
    EXPECT_EQ(typed.status, 0);
}

TEST(Figures, HelpNamesBothOptions) {
    RunResult r = run_linecodes({"--help"}, "");
    // The spaces around the option are part of the search, so a longer option that merely begins
    // with the same text doesn't match.
    EXPECT_NE(r.out.find("  --bits=BITI "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  --seed=N "), std::string::npos) << r.out;
}

std::string between(const std::string &text, const std::string &open, const std::string &close) {
    size_t from = text.find(open);
    if (from == std::string::npos) return "<none>";
    from += open.size();
    return text.substr(from, text.find(close, from) - from);
}

struct Named {
    const char *what;
    std::vector<std::string> args;
    std::string input;
    std::string bits; // what the files must name
};

class NamedFiles : public testing::TestWithParam<Named> {};

// A saved figure says which sequence it shows, so that it can be made again with --bits.
TEST_P(NamedFiles, SayWhichSequenceTheyShow) {
    const Named &c = GetParam();
    std::string dir = temp_dir(), png = dir + "/f.png", svg = dir + "/f.svg";
    // A copy, because the parameter is const and the common options have to be appended.
    std::vector<std::string> args = c.args;
    // One run saves both files, so the PNG and the SVG are checked against the same sequence.
    args.insert(args.end(), {"--display=none", "--save=" + png, "--save=" + svg});
    RunResult r = run_linecodes(args, c.input);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string title = "Metode de codare a informatiei pe suport magnetic";
    auto texts = png_texts(read_file(png));
    // For the typed case the expected text is the title followed by ": 101".
    EXPECT_EQ(texts["Description"], title + ": " + c.bits);
    EXPECT_EQ(texts["Title"], title);
    std::string image = read_file(svg);
    EXPECT_EQ(between(image, "<title>", "</title>"), title);
    EXPECT_EQ(between(image, "<desc>", "</desc>"), title + ": " + c.bits);
}

// The typed case puts its bits on one line with spaces, unlike typed_screen, and still expects
// "101". Option 3 shows twenty equal bits, so the limit of three in a row that --bits has doesn't
// apply to it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, NamedFiles,
    testing::Values(Named{"typed", {}, "2\n3\n1 0 1\n", "101"},
                    Named{"given", {"--bits=0110001110"}, "", "0110001110"},
                    Named{"random from a seed", {"--seed=4242"}, "1\n", bits_of_seed(4242)},
                    Named{"the default of twenty 0 bits", {}, "3\n", std::string(20, '0')}),
    case_name<Named>);

struct Unsavable {
    const char *what;
    std::string path; // DIR stands for a fresh directory, which holds the file "fisier" and the
                      // folder "dosar.svg"
    std::string why;
};

class RefusedSave : public testing::TestWithParam<Unsavable> {};

// A file that cannot be saved is said before the menu, not after twenty bits were typed.
TEST_P(RefusedSave, IsSaidBeforeTheDialogue) {
    std::string dir = temp_dir();
    // The setup has to succeed, or a path could be refused for another reason than the one its
    // case names.
    ASSERT_TRUE(write_file(dir + "/fisier", "x"));
    ASSERT_TRUE(std::filesystem::create_directory(dir + "/dosar.svg"));
    std::string path = GetParam().path;
    // Every path must contain DIR: if find returned npos, replace would throw std::out_of_range.
    path.replace(path.find("DIR"), 3, dir);
    // The input is a complete dialogue, so a check made only when saving would let the menu reach
    // the output first.
    RunResult r = run_linecodes({"--display=none", "--save=" + path}, "2\n3\n1 0 1\n");
    EXPECT_EQ(r.out, "") << "the menu was shown";
    EXPECT_EQ(r.err, "linecodes: nu pot scrie fisierul " + path + ": " + GetParam().why + "\n");
    // Status 1 for a file that can't be written, against 2 for a bad option value.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(dir + "/fisier"), "x");
    // Counts the two entries made above; a third would mean that the run created something, such
    // as the absent folder "nu". A default-constructed directory_iterator is the end of the
    // listing.
    size_t entries = 0;
    for (auto it = std::filesystem::directory_iterator(dir); it != decltype(it)(); ++it) ++entries;
    EXPECT_EQ(entries, 2u) << "nothing made in the folder";
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/dosar.svg"));
}

// The folder's name ends in .svg like a normal figure, so its being a directory is what gets it
// refused.
INSTANTIATE_TEST_SUITE_P(Paths, RefusedSave,
                         testing::Values(Unsavable{"a folder that does not exist", "DIR/nu/f.png",
                                                   "directorul nu exista"},
                                         Unsavable{"a file taken for a folder", "DIR/fisier/f.svg",
                                                   "o parte a caii nu este director"},
                                         Unsavable{"a folder where the file would be",
                                                   "DIR/dosar.svg", "este un director"}),
                         case_name<Unsavable>);

} // namespace
