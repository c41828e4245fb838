// The command line as people type it: a value as the word after its option, -h and -V, file
// kinds and code names in any case; a value left out, or an option given twice where one value
// makes sense, refused on one line with status 2 before anything else happens.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/files.h"
#include "support/run.h"

namespace {

// Answers to the program's dialogue, one to a line: option 2, then a length of 3, then the bits 1,
// 0 and 1, which give the sequence 101.
const char three_bits[] = "2\n3\n1\n0\n1\n";

// The arguments with DIR standing for dir.
std::vector<std::string> in_dir(std::vector<std::string> args, const std::string &dir) {
    // The loop takes each argument by reference, so the replacement lands in the vector itself.
    // Only the first DIR of an argument is replaced: in "--save=DIR/f.png" it is found at 7, and
    // the three characters there give way to the directory's path. An argument without DIR passes
    // unchanged.
    for (std::string &arg : args)
        if (size_t at = arg.find("DIR"); at != std::string::npos) arg.replace(at, 3, dir);
    // The arguments came in by value, so the rows of the table keep their DIR and can be used for
    // another directory.
    return args;
}

// One row of the table, filled by position: a field added or moved here shifts the values of every
// row below. The input goes to both runs, and the status is what both must end with, so a row can
// hold a refusal (status 2, no files) as well as a drawing.
struct SameRun {
    const char *what;
    std::vector<std::string> typed;    // as people type it; DIR: a fresh directory
    std::vector<std::string> equal_to; // the same in the --name=VALUE form
    std::string input;
    int status;
    std::vector<std::string> files; // written in DIR by both
};

// Holds no state of its own; it ties the row type to the suite, and its name is the one that
// TEST_P and the instantiation must share.
class TwoForms : public testing::TestWithParam<SameRun> {};

// Either way of writing it is the same run: the same texts, status and files.
TEST_P(TwoForms, GiveTheSameRun) {
    const SameRun &c = GetParam();
    // A directory for each run, so that both can write the same file names without one replacing
    // the other's, and a file missing from one run cannot be made up for by the other.
    std::string typed_dir = temp_dir(), equal_dir = temp_dir();
    RunResult typed = run_linecodes(in_dir(c.typed, typed_dir), c.input);
    RunResult equal = run_linecodes(in_dir(c.equal_to, equal_dir), c.input);
    // The --name=VALUE run is held to the row's status first, and the typed run then to it.
    // Comparing the two runs alone would also pass when both failed in the same way.
    EXPECT_EQ(equal.status, c.status) << equal.err;
    EXPECT_EQ(typed.status, equal.status) << typed.err;
    // The two runs save under different directories, so these texts can be equal only while the
    // output does not quote the path of a saved file.
    EXPECT_EQ(typed.out, equal.out);
    EXPECT_EQ(typed.err, equal.err);
    for (const std::string &file : c.files) {
        std::string bytes = read_file(equal_dir + "/" + file);
        // Two empty files would be equal to each other, so the reference must have content before
        // the comparison below means anything.
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(read_file(typed_dir + "/" + file), bytes) << file;
    }
}

// Rows that need a typed sequence feed three_bits; those with --bits feed nothing, since the
// sequence is already on the command line. The drawing rows with --seed answer the menu with 1 and
// type no bits. Rows with an empty file list compare only the texts and the status.
INSTANTIATE_TEST_SUITE_P(
    Options, TwoForms,
    testing::Values(
        SameRun{"save as the next word",
                {"--display=none", "--save", "DIR/f.png"},
                {"--display=none", "--save=DIR/f.png"},
                three_bits,
                0,
                {"f.png"}},
        SameRun{"bits as the next word",
                {"--bits", "10110001", "--display=none", "--save", "DIR/f.svg"},
                {"--bits=10110001", "--display=none", "--save=DIR/f.svg"},
                "",
                0,
                {"f.svg"}},
        SameRun{"seed as the next word",
                {"--seed", "4242", "--display=none", "--save=DIR/f.png"},
                {"--seed=4242", "--display=none", "--save=DIR/f.png"},
                "1\n",
                0,
                {"f.png"}},
        // Pipes and no terminal of its own: the terminal view says it cannot show the screen.
        SameRun{"display as the next word",
                {"--display", "terminal", "--save=DIR/f.png"},
                {"--display=terminal", "--save=DIR/f.png"},
                three_bits,
                0,
                {"f.png"}},
        SameRun{
            "several saves in both forms",
            {"--save", "DIR/a.png", "--display=none", "--save=DIR/b.svg", "--save", "DIR/c.png"},
            {"--save=DIR/a.png", "--display=none", "--save=DIR/b.svg", "--save=DIR/c.png"},
            three_bits,
            0,
            {"a.png", "b.svg", "c.png"}},
        SameRun{
            "a refused value as the next word", {"--seed", "65536"}, {"--seed=65536"}, "", 2, {}},
        // The next word is the value whatever it looks like, as it is after '='.
        SameRun{"a value like an option", {"--seed", "-1"}, {"--seed=-1"}, "", 2, {}},
        // A seed is its number, whatever zeros come before it.
        SameRun{"a seed with six zeros before it",
                {"--seed=0000001", "--display=none", "--save=DIR/f.png"},
                {"--seed=1", "--display=none", "--save=DIR/f.png"},
                "1\n",
                0,
                {"f.png"}},
        SameRun{
            "a seed of ten thousand zeros and a number",
            {"--seed=" + std::string(10000, '0') + "65535", "--display=none", "--save=DIR/f.png"},
            {"--seed=65535", "--display=none", "--save=DIR/f.png"},
            "1\n",
            0,
            {"f.png"}},
        SameRun{"a seed of zeros alone",
                {"--seed=00000000", "--print", "--display=none"},
                {"--seed=0", "--print", "--display=none"},
                "1\n",
                0,
                {}},
        SameRun{"-h", {"-h"}, {"--help"}, "", 0, {}},
        SameRun{"-V", {"-V"}, {"--version"}, "", 0, {}},
        SameRun{"-h after other options", {"--bits", "101", "-h"}, {"--help"}, "", 0, {}},
        SameRun{"a code in small letters", {"--explain=mfm"}, {"--explain=MFM"}, "", 0, {}},
        SameRun{"a code in mixed letters", {"--explain=m2Fm"}, {"--explain=M2FM"}, "", 0, {}}),
    case_name<SameRun>);

// A PNG or an SVG is told by the end of its name in any case, and written as the same file.
TEST(FileKinds, AreTakenInAnyCase) {
    std::string dir = temp_dir();
    // One run writes both references, f.png and f.svg, from the same three bits that each run
    // below is given.
    RunResult plain = run_linecodes(
        {"--display=none", "--save=" + dir + "/f.png", "--save=" + dir + "/f.svg"}, three_bits);
    // Stops the test here, as without the references every comparison in the loop would fail for a
    // reason that is not its own.
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The stem is g and never f, so that even on a file system that ignores case none of these
    // names can replace a reference.
    for (const char *name : {"G.PNG", "g.Png", "G.SVG", "g.sVg"}) {
        std::string path = dir + "/" + name;
        RunResult r = run_linecodes({"--display=none", "--save", path}, three_bits);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        // Drops the stem and the dot, which works only for stems of one letter: "G.PNG" leaves
        // "PNG", lowered next to "png", so the file is compared with f.png.
        std::string kind = std::string(name).substr(2);
        // Through unsigned char, because tolower is undefined for a negative value other than EOF,
        // and char may be signed.
        for (char &ch : kind) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(read_file(path), read_file(dir + "/f." + kind)) << name;
    }
}

// One refused command line, with the whole of the error text, its line end included, compared
// exactly.
struct Refused {
    const char *what;
    std::vector<std::string> args;
    std::string err;
};

class RefusedLine : public testing::TestWithParam<Refused> {};

// Refused before anything else: no dialogue, no screen, no file.
TEST_P(RefusedLine, IsOneLineWithStatusTwo) {
    std::string dir = temp_dir();
    // A valid save goes in first, so that a run that went on to draw would leave a file behind.
    // Put last, it would become the value of a row that ends in a bare "--save" or "--bits", and
    // the missing value would no longer be missing. Another --save in the row is no repetition, as
    // that option may be given several times.
    std::vector<std::string> args{"--save=" + dir + "/f.png"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // The dialogue's answers are supplied although none should be read: if the program did start
    // it, it would have what it needs to go on, and the checks below would show it.
    RunResult r = run_linecodes(args, three_bits);
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, 2);
    // The menu goes to standard output, so an empty one shows that the dialogue never began.
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a file was written";
}

// Values just outside a range stand for its ends: 0.19 and 3.01 around 0.2 to 3.0, and 65536 one
// past 65535. The range rows for reading back also give --read, so that the refusal for its
// absence cannot come in place of the one expected. A repeated option is refused as repeated even
// when both values are the same or the second is bad.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedLine,
    testing::Values(
        Refused{"save with no file",
                {"--display=none", "--save"},
                "linecodes: optiunea --save cere o valoare (--save FISIER)\n"},
        Refused{"bits with no bits",
                {"--display=none", "--bits"},
                "linecodes: optiunea --bits cere o valoare (--bits BITI)\n"},
        Refused{"seed with no number",
                {"--display=none", "--seed"},
                "linecodes: optiunea --seed cere o valoare (--seed N)\n"},
        Refused{"display with no mode",
                {"--display"},
                "linecodes: optiunea --display cere o valoare (--display MOD)\n"},
        Refused{"bits twice, the same",
                {"--bits=101", "--bits=101"},
                "linecodes: optiunea --bits este data de doua ori\n"},
        Refused{"bits twice in both forms",
                {"--bits", "101", "--bits=10"},
                "linecodes: optiunea --bits este data de doua ori\n"},
        Refused{"bits twice, the second one bad",
                {"--bits=101", "--bits", "1111"},
                "linecodes: optiunea --bits este data de doua ori\n"},
        Refused{"seed twice",
                {"--seed=1", "--display=none", "--seed", "2"},
                "linecodes: optiunea --seed este data de doua ori\n"},
        Refused{"display twice, the same",
                {"--display=none", "--display", "none"},
                "linecodes: optiunea --display este data de doua ori\n"},
        Refused{"theme twice, the other one",
                {"--theme=light", "--display=none", "--theme", "dark"},
                "linecodes: optiunea --theme este data de doua ori\n"},
        Refused{"a theme of none",
                {"--theme=paper"},
                "linecodes: valoare necunoscuta pentru --theme: \"paper\" (se poate dark sau "
                "light)\n"},
        Refused{"theme with no theme",
                {"--display=none", "--theme"},
                "linecodes: optiunea --theme cere o valoare (--theme TEMA)\n"},
        Refused{"a code of none, said as it was typed",
                {"--explain=mfx"},
                "linecodes: nu exista codul \"mfx\" (se poate NRZI, FM, MFM, M2FM, PE, TB, DUO, "
                "BIP, GCR, RLL27 sau RLL17)\n"},
        Refused{"an option that only begins as one",
                {"--bitsy=101"},
                "linecodes: optiune necunoscuta: \"--bitsy=101\" (linecodes --help arata "
                "optiunile)\n"},
        Refused{"a save with its file run on",
                {"--savef.png"},
                "linecodes: optiune necunoscuta: \"--savef.png\" (linecodes --help arata "
                "optiunile)\n"},
        Refused{"a seed past the largest after its zeros",
                {"--seed=0000065536"},
                "linecodes: --seed cere un numar intre 0 si 65535, nu \"0000065536\"\n"},
        Refused{"a short option of none",
                {"-v"},
                "linecodes: optiune necunoscuta: \"-v\" (linecodes --help arata optiunile)\n"},
        Refused{"a pulse too narrow",
                {"--read", "--pw50=0.19"},
                "linecodes: --pw50 cere un numar intre 0.2 si 3.0, nu \"0.19\"\n"},
        Refused{"a pulse too wide",
                {"--read", "--pw50=3.01"},
                "linecodes: --pw50 cere un numar intre 0.2 si 3.0, nu \"3.01\"\n"},
        Refused{"a pulse width as no number",
                {"--read", "--pw50=1e0"},
                "linecodes: --pw50 cere un numar intre 0.2 si 3.0, nu \"1e0\"\n"},
        Refused{"a noise past the most",
                {"--read", "--noise=0.6"},
                "linecodes: --noise cere un numar intre 0 si 0.5, nu \"0.6\"\n"},
        Refused{"a negative noise",
                {"--read", "--noise=-0.1"},
                "linecodes: --noise cere un numar intre 0 si 0.5, nu \"-0.1\"\n"},
        Refused{"no change to drop",
                {"--read", "--drop=0"},
                "linecodes: --drop cere un numar intre 1 si 1000, nu \"0\"\n"},
        Refused{"a pulse width without reading back",
                {"--pw50=1"},
                "linecodes: --pw50 merge doar cu --read\n"},
        Refused{"a drop without reading back",
                {"--bits=101", "--drop=1"},
                "linecodes: --drop merge doar cu --read\n"},
        Refused{"a filter quicker than a cell",
                {"--read", "--ac=0.5"},
                "linecodes: --ac cere un numar intre 1 si 100, nu \"0.5\"\n"},
        Refused{
            "a filter without reading back", {"--ac=10"}, "linecodes: --ac merge doar cu --read\n"},
        Refused{"reading back in exercises",
                {"--read", "--quiz"},
                "linecodes: optiunile --read si --quiz nu se pot da impreuna\n"},
        Refused{"reading back while exploring",
                {"--read", "--explore"},
                "linecodes: optiunile --read si --explore nu se pot da impreuna\n"}),
    case_name<Refused>);

// --help names the short forms, and fits a terminal of 80 columns.
TEST(Help, NamesTheShortFormsInLinesUnderEightyColumns) {
    RunResult r = run_linecodes({"-h"}, "");
    ASSERT_EQ(r.status, 0);
    // The line end and two spaces before the name tie it to the start of an indented line, so a
    // mention of -h inside another option's description does not count.
    EXPECT_NE(r.out.find("\n  -h, --help "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  -V, --version "), std::string::npos) << r.out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        // The size is in bytes, so at most 79 of them; it equals the width in columns only because
        // the next check keeps the text to ASCII.
        EXPECT_LT(line.size(), 80u) << line;
        // Read as unsigned char: with a signed char, a byte from 0x80 up would be negative and
        // pass as less than 0x80.
        for (unsigned char c : line) EXPECT_LT(c, 0x80) << "a byte is a column: " << line;
    }
}

} // namespace
