// The bands read back as text (views/read_text.h): each code's peaks as --read --print writes
// them, the table of the readings laid out as --stats' table, and --explain's paragraphs on
// reading back, which name every column of both tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/read.h"
#include "views/explain.h"
#include "views/read_text.h"

namespace {

std::vector<std::string> lines(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> l;
    for (std::string line; std::getline(in, line);) l.push_back(line);
    return l;
}

// A reading of peaks alone, each written change paired as given (-1 for none).
Reading reading_of(std::vector<Peak> peaks, std::vector<Paired> pairs = {}, std::string bits = "") {
    Reading r;
    r.peaks = std::move(peaks);
    r.pairs = std::move(pairs);
    r.bits = std::move(bits);
    return r;
}

TEST(ReadText, EachPeakIsItsPolarityAndItsTimeToThreeDecimals) {
    struct Case {
        const char *code;
        std::vector<Peak> peaks;
        const char *line;
    };
    for (const Case &c : std::vector<Case>{
             {"NRZI", {{-0.02, 0.7}, {1.5, -0.9}}, "NRZI  +-0.020 -1.500"},
             {"PE", {{-0.0004, -0.6}, {0.51249, 0.8}}, "PE    --0.000 +0.512"},
             {"RLL27", {{12.3456, 0.8}}, "RLL27 +12.346"},
             {"FM", {}, "FM"},
         }) {
        const Code *code = code_named(c.code);
        const std::vector<Reading> r{reading_of(c.peaks)};
        EXPECT_EQ(peaks_text({&code, 1}, r), std::string(c.line) + "\n");
    }
}

// Only the codes that can be read have a line; the sequence and the impulse codes none.
TEST(ReadText, TheTableHasARowAReadableCodeAndADashWhereNoChangeHasAPeak) {
    const std::vector<const Code *> list{&sequence_code(), code_named("NRZI"), code_named("TB"),
                                         code_named("RLL17")};
    const std::vector<Reading> r{Reading{},
                                 reading_of({{0.51, 0.9}, {2.4, -0.7}, {3, 0.6}},
                                            {{0, 0.01, 0.98}, {1, -0.1234, -0.2}, {-1, 0, 0}},
                                            "1?1"),
                                 Reading{}, reading_of({}, {{-1, 0, 0}}, "??")};
    const ReadSettings settings{.pw50 = 1.25, .sigma = 0.05};
    EXPECT_EQ(reading_table(list, r, settings),
              "cod   pw50 zgomot varfuri decalaj marja erori citit\n"
              "NRZI  1.25 0.05   3       0.123   -0.20 0     1?1\n"
              "RLL17 1.25 0.05   0       -       -     0     ??\n");
    EXPECT_EQ(lines(peaks_text(list, r)),
              (std::vector<std::string>{"NRZI  +0.510 -2.400 +3.000", "RLL17"}));
    set_lang(Lang::en);
    EXPECT_EQ(lines(reading_table(list, r, settings))[0],
              "code  pw50 noise peaks shift margin errors read");
    set_lang(Lang::ro);
}

std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

// A list read as the view reads it: at PW50 0.8 FM's crowded changes lose bits, MFM's do not;
// each row ends in the reading's errors, counted against the bits, and its bits read.
TEST(ReadText, ReadingsOfAListGiveEachReadableCodeItsOwn) {
    const std::vector<const Code *> list{code_named("FM"), code_named("BIP"), code_named("MFM")};
    const std::vector<short> bits{1, 0, 1, 1, 0, 0, 0, 1};
    const ReadSettings settings{.pw50 = 0.8};
    const std::vector<Reading> r = readings_of(list, bits, settings);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[1].peaks.empty() && r[1].bits.empty());
    const std::vector<std::string> table = lines(reading_table(list, r, settings));
    ASSERT_EQ(table.size(), 3u);
    for (size_t k : {0u, 2u}) {
        ASSERT_EQ(r[k].bits.size(), bits.size());
        int differ = 0;
        for (size_t i = 0; i < bits.size(); i++) differ += r[k].bits[i] != "01"[bits[i]];
        EXPECT_EQ(r[k].errors, differ) << list[k]->name;
        const std::vector<std::string> row = words(table[k == 0 ? 1 : 2]);
        EXPECT_EQ(row[0], list[k]->name);
        EXPECT_EQ(row[6], std::to_string(r[k].errors));
        EXPECT_EQ(row[7], r[k].bits);
    }
    EXPECT_GT(r[0].errors, 0);
    EXPECT_EQ(r[2].errors, 0);
}

TEST(ReadText, ExplainNamesEveryColumnOfBothTablesInEachLanguage) {
    for (Lang l : {Lang::ro, Lang::en}) {
        set_lang(l);
        const std::string said = explained_reading();
        std::string flowing = said; // the words as one line, whatever line they were broken to
        for (char &c : flowing)
            if (c == '\n') c = ' ';
        for (Text header : {Text::read_columns, Text::merit_columns}) {
            std::istringstream in(text(header));
            for (std::string column; in >> column;)
                EXPECT_NE(flowing.find(" " + column + ","), std::string::npos)
                    << lang_name(l) << " " << column;
        }
        for (const std::string &line : lines(said)) EXPECT_LE(line.size(), 78u) << line;
    }
    set_lang(Lang::ro);
}

} // namespace
