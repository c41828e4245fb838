// Free sequences (--runs=any): any 1 to 20 bits taken everywhere a sequence comes in, every
// band drawn by its record's rule, and the footer's note; refused with any other value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/keys.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "support/fakes.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/program.h"
#include "views/question.h"

namespace {

bool has_long_run(const std::string &bits) {
    return bits.find("0000") != std::string::npos || bits.find("1111") != std::string::npos;
}

std::string line_of(const std::string &out, const std::string &label) {
    size_t at = out.find(label);
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

// Any value but any, or --runs twice, is refused in one line with status 2; without --runs a
// run of four is refused as ever.
TEST(Runs, OtherValuesAreRefusedInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char *said;
    } cases[] = {
        {{"--runs=some"},
         "linecodes: valoare necunoscuta pentru --runs: \"some\" (se poate any)\n"},
        {{"--runs=ANY", "--lang=en"}, nullptr},
        {{"--runs="}, nullptr},
        {{"--runs"}, nullptr},
        {{"--runs=any", "--runs", "any"}, nullptr},
        {{"--bits=10000"}, nullptr},
        {{"--bits=0000", "--runs=rule"}, nullptr},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--display=none");
        RunResult r = run_linecodes(args, "");
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
        if (c.said) {
            EXPECT_EQ(r.err, c.said);
        }
    }
    RunResult en = run_linecodes({"--runs=ANY", "--lang=en", "--display=none"}, "");
    EXPECT_NE(en.err.find("--runs"), std::string::npos) << en.err;
}

// The first screen of eight 0 bits: NRZI with no change at all, M2FM a clock every other
// boundary, each band its record's rule; --bits before or after --runs.
TEST(Runs, EightZerosDrawEveryCodeByItsRule) {
    for (auto args : {std::vector<std::string>{"--runs=any", "--bits=00000000"},
                      std::vector<std::string>{"--bits", "00000000", "--runs", "any"}}) {
        args.insert(args.end(), {"--print", "--display=none"});
        RunResult r = run_linecodes(args, "");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "SECV. 00000000\n"
                         "NRZI  0000000000000000\n"
                         "FM    0011001100110011\n"
                         "MFM   0011001100110011\n"
                         "M2FM  0011110000111100\n"
                         "PE    0101010101010101\n"
                         "TB    00000000\n"
                         "DUO   0-------\n"
                         "BIP   00000000\n");
    }
}

// The running sum of eight 0 bits: NRZI's falls with every half cell, PE's stays within one.
TEST(Runs, StatsShowTheDcOfALongRun) {
    RunResult r = run_linecodes({"--runs=any", "--bits=00000000", "--stats", "--display=none"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(line_of(r.out, "NRZI"), "NRZI 0          0.00   -   -   8.0   -1.00 -16     -1");
    EXPECT_EQ(line_of(r.out, "PE"), "PE   15         1.88   0.5 0.5 0.5   0.00  -1      0");
}

// Every view runs with it, ends with status 0 and writes what it is asked for.
TEST(Runs, EveryViewTakesAnySequence) {
    struct Case {
        std::vector<std::string> args;
        std::string input, written;
    } cases[] = {
        {{"--bits=11111"}, "", ""},
        {{"--bits=11111", "--worksheet", "--print"}, "", "NRZI  0110011001\n"},
        {{"--bits=0000", "--step", "--print"}, "", "Bitul 3: 0\n"},
        // The last bit set to 0: a fourth 0 in a row, taken.
        {{"--bits=0001", "--explore", "--print"}, "\033[F0q", "SECV. 0000\n"},
        {{"--bits=00000000", "--group", "--print"}, "", "GCR   1100111001\n"},
        {{"--bits=00000000", "--read", "--print"},
         "",
         "NRZI 0.50 0.00   0       -       -     0     00000000\n"},
        {{"--spectrum", "--seed=3", "--print"}, "", "fT NRZI"},
        // Typed: four 0 bits, no refusal.
        {{"--print"}, "2\n4\n0\n0\n0\n0\n", "SECV. 0000\n"},
        // Its sequence, 101111, holds four 1 bits in a row.
        {{"--quiz=1", "--seed=5"}, "011110011001\n", "SECV. 101111\n"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--runs=any");
        args.push_back("--display=none");
        RunResult r = run_linecodes(args, c.input);
        SCOPED_TRACE(args[1] + " " + (args.size() > 2 ? args[2] : ""));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.written), std::string::npos) << r.out;
    }
}

// Under the rule the dialogue refuses a fourth equal bit with a beep; without it, none.
TEST(Runs, TheDialogueTakesAFourthEqualBitWithNoBeep) {
    for (Runs runs : {Runs::rule, Runs::any}) {
        fresh_stores({});
        FakePlatform fake("2\n4\n1\n1\n1\n1\n0\n");
        ASSERT_EQ(program({.bits = "", .texts = {.print = true}, .runs = runs}), 0);
        EXPECT_EQ(FakePlatform::beeps.size(), runs == Runs::rule ? 1u : 0u);
        EXPECT_NE(FakePlatform::output.find(runs == Runs::rule ? "SECV. 1110" : "SECV. 1111"),
                  std::string::npos)
            << FakePlatform::output;
    }
}

// The random sequence of the menu, explore's R and the exercises draw their bits free of the
// rule: over a few seeds some sequence holds four equal bits, which under the rule none does.
TEST(Runs, RandomSequencesAreDrawnFreely) {
    for (Runs runs : {Runs::rule, Runs::any}) {
        follow_runs(runs);
        int long_runs = 0, questions_with = 0;
        for (long seed = 0; seed < 10; seed++) {
            seed_generator(seed);
            secventa_oarecare(20);
            long_runs += has_long_run(sequence_bits(20));
            seed_generator(seed);
            for (int k = 0; k < 10; k++) questions_with += has_long_run(next_question().bits);
        }
        if (runs == Runs::rule) {
            EXPECT_EQ(long_runs, 0);
            EXPECT_EQ(questions_with, 0);
        } else {
            EXPECT_GT(long_runs, 0);
            EXPECT_GT(questions_with, 0);
        }
    }
    follow_runs(Runs::rule);
}

// Every screen drawn without the rule says so in its footer; none drawn with it does.
TEST(Runs, EveryScreenSaysTheRuleIsOff) {
    // Each on the sequence 0000, but the exercises, which draw theirs.
    struct Case {
        const char *what;
        void (*ask)(::Run &);
        std::string input;
    } cases[] = {
        {"screen", [](::Run &) {}, ""},
        {"group", [](::Run &r) { r.screen = ScreenId::group; }, ""},
        {"explore", [](::Run &r) { r.mode = Mode::explore; }, "q"},
        {"step", [](::Run &r) { r.mode = Mode::step; }, "q"},
        {"worksheet", [](::Run &r) { r.mode = Mode::worksheet; }, ""},
        {"read", [](::Run &r) { r.mode = Mode::read; }, "q"},
        {"quiz", [](::Run &r) { r.bits = "", r.seed = 1, r.mode = Mode::quiz, r.questions = 1; },
         "0\n"},
        {"stats", [](::Run &r) { r.mode = Mode::explore, r.texts.stats = true; }, "tqq"},
    };
    for (Lang l : {Lang::ro, Lang::en}) {
        const std::string note = text(Text::runs_off, l);
        for (const Case &c : cases)
            for (Runs runs : {Runs::rule, Runs::any}) {
                SCOPED_TRACE(c.what);
                fresh_stores({});
                FakePlatform fake(c.input);
                ::Run run;
                run.bits = "0000";
                c.ask(run);
                run.lang = l;
                run.runs = runs;
                program(run);
                const std::vector<std::string> &texts = FakePlatform::texts_shown;
                bool said = std::any_of(texts.begin(), texts.end(), [&](const std::string &t) {
                    return t.find(note) != std::string::npos;
                });
                EXPECT_EQ(said, runs == Runs::any);
            }
        // At the footer's small font, within the screen.
        EXPECT_LE(pc::text_width(note.c_str()) * 4 / 10, 640) << note;
    }
    set_lang(Lang::ro);
}

} // namespace
