// What each code costs (--stats), counted again here from what the bands draw, as --print writes
// them: for every sequence up to 12 bits, and on the screen's request (T), in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "flow/entry.h"
#include "flow/program.h"
#include "support/fakes.h"
#include "support/run.h"
#include "support/sequences.h"
#include "support/stores_fixture.h"
#include "support/words.h"
#include "views/program.h"
#include "views/stats.h"

namespace {

std::string fixed(double v, int decimals) {
    char out[32];
    std::snprintf(out, sizeof out, "%.*f", decimals, v);
    return out;
}

// The row a band's --print symbols call for: a level code's events are the places where two
// neighbouring half cells differ, at the boundary between them; an impulse code's are its + and -,
// at the cell's start or, for BIP, in its middle. The running sum is taken after each half cell
// or symbol.
std::vector<std::string> expected_row(const std::string &label, const std::string &symbols, int n) {
    bool levels = symbols.size() == size_t(2 * n);
    std::vector<double> at;
    double sum = 0;
    std::vector<int> sums;
    for (size_t i = 0; i < symbols.size(); i++) {
        char c = symbols[i];
        if (levels) {
            sum += c == '1' ? 1 : -1;
            if (i + 1 < symbols.size() && symbols[i + 1] != c) at.push_back((i + 1) * 0.5);
        } else {
            sum += c == '+' ? 1 : c == '-' ? -1 : 0;
            if (c != '0') at.push_back(i + (label == "BIP" ? 0.5 : 0.0));
        }
        sums.push_back(int(sum));
    }
    std::vector<double> apart;
    for (size_t k = 1; k < at.size(); k++) apart.push_back(at[k] - at[k - 1]);
    // The longest stretch with no event, the band's two ends counted as its edges.
    std::vector<double> stretches = apart;
    stretches.push_back(at.empty() ? n : at.front());
    if (!at.empty()) stretches.push_back(n - at.back());
    return {label,
            std::to_string(at.size()),
            fixed(double(at.size()) / n, 2),
            apart.empty() ? "-" : fixed(*std::min_element(apart.begin(), apart.end()), 1),
            apart.empty() ? "-" : fixed(*std::max_element(apart.begin(), apart.end()), 1),
            fixed(*std::max_element(stretches.begin(), stretches.end()), 1),
            fixed(sum / symbols.size(), 2),
            std::to_string(*std::min_element(sums.begin(), sums.end())),
            std::to_string(*std::max_element(sums.begin(), sums.end()))};
}

// Under the run rule the bands are the stores' encoders', without it the records' rules'.
TEST(Stats, AgreeWithWhatTheBandsDrawForEverySequenceUpToTwelveBits) {
    FakePlatform fake("");
    open_screen();
    for (Runs runs : {Runs::rule, Runs::any}) {
        follow_runs(runs);
        for (const std::vector<short> &bits : every_sequence(12, runs == Runs::rule)) {
            fresh_stores(bits);
            open_screen();
            short n = short(bits.size());
            draw_screen(n);
            std::vector<std::string> printed = lines(codes_text(n)),
                                     table = lines(stats_text(first_screen_codes(), bits));
            ASSERT_EQ(table.size(), 9u);
            ASSERT_EQ(words(table[0]),
                      (std::vector<std::string>{"cod", "evenimente", "pe_bit", "min", "max",
                                                "pauza", "medie", "rds_min", "rds_max"}));
            for (size_t k = 1; k < printed.size(); k++) {
                std::vector<std::string> band = words(printed[k]);
                ASSERT_EQ(words(table[k]), expected_row(band[0], band[1], n)) << printed[0];
            }
        }
    }
    follow_runs(Runs::rule);
}

// The running sum from its definition: a level code's half cells as -1 and +1, an impulse
// code's symbols, a channel code's level after each channel bit; the least and the most after
// each step, the starting 0 not counted.
TEST(Stats, RunningSumStaysWhereTheCodesDcGoes) {
    struct Case {
        const char *code, *bits;
        int least, most;
    } cases[] = {
        {"NRZI", "00000000", -16, -1}, // low throughout: the sum only falls
        {"NRZI", "11111111", -1, 1},   // a change in every cell's middle
        {"NRZI", "10000000", -1, 14},  // high after the first bit's middle, for good
        {"PE", "00000000", -1, 0},     // low then high: back to 0 every bit
        {"PE", "11111111", 0, 1},      {"PE", "10110001", -1, 1}, {"FM", "1", -1, 0},
        {"DUO", "00000000", -7, 0}, // -1 for each 0 after a 0, none for the first
        {"BIP", "1111", 0, 1},      // marks alternate: +1 then back to 0
        {"TB", "0101", 0, 1},          {"GCR", "0000", -2, 1}, // channel 11001: after each bit
                                                               // high, low, low, low, high
    };
    for (const Case &c : cases) {
        std::vector<short> bits;
        for (const char *b = c.bits; *b; b++) bits.push_back(short(*b - '0'));
        Costs costs = costs_of(*code_named(c.code), bits);
        EXPECT_EQ(costs.rds_min, c.least) << c.code << " " << c.bits;
        EXPECT_EQ(costs.rds_max, c.most) << c.code << " " << c.bits;
    }
}

TEST(Stats, AreWrittenAfterTheCodesInTheRunsLanguage) {
    RunResult r = run_linecodes({"--bits=0110", "--stats", "--print", "--display=none"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 18u) << r.out;
    EXPECT_EQ(l[0], "SECV. 0110");
    EXPECT_EQ(words(l[9])[0], "cod");
    for (size_t k = 1; k < 9; k++) {
        std::vector<std::string> band = words(l[k]);
        EXPECT_EQ(words(l[9 + k]), expected_row(band[0], band[1], 4)) << l[k];
    }
    RunResult en = run_linecodes({"--bits=0110", "--stats", "--lang=en", "--display=none"}, "");
    EXPECT_EQ(words(lines(en.out)[0]),
              (std::vector<std::string>{"code", "events", "per_bit", "min", "max", "gap", "mean",
                                        "rds_min", "rds_max"}));
    EXPECT_EQ(lines(en.out).size(), 9u);
}

// Explored, the table follows the bits: written at the start and after every change of them,
// not for a move of the cursor alone, nor again at the end.
TEST(Stats, FollowTheExploredSequence) {
    RunResult r =
        run_linecodes({"--bits=0110", "--stats", "--explore", "--display=none"}, "\033[C0+q");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> l = lines(r.out);
    std::vector<std::string> tables;
    for (const std::string &line : l)
        if (words(line)[0] == "cod") tables.push_back(line);
    // 0110, then 0010 (the second bit set to 0), then 00110 (a 1 added after it)
    ASSERT_EQ(l.size(), 27u) << r.out;
    EXPECT_EQ(tables.size(), 3u);
    RunResult third = run_linecodes({"--bits=00110", "--stats", "--display=none"}, "");
    EXPECT_EQ(std::string(r.out).substr(r.out.size() - third.out.size()), third.out);
}

bool same_pixels(const pc::Framebuffer &a, const pc::Framebuffer &b) {
    return std::memcmp(a.pixels, b.pixels, sizeof a.pixels) == 0;
}

// T shows the table on the screen until the next key, and the screen comes back as it was; the
// key after that ends the run. Without --stats, T is a key like any other.
TEST(Stats, ShownOnTheScreenOnRequest) {
    fresh_stores({});
    {
        FakePlatform fake("");
        FakePlatform::keys = {pc::char_key('t'), pc::char_key('x'), pc::char_key('q')};
        ASSERT_EQ(program({.bits = "10110001", .texts = {.stats = true}}), 0);
        // The screen, the table, and the screen again as it waits for the last key.
        ASSERT_EQ(FakePlatform::shown.size(), 3u);
        EXPECT_EQ(FakePlatform::keys_waited, 3);
        const auto &shown = FakePlatform::shown;
        EXPECT_TRUE(same_pixels(shown[2], shown[0]));
        EXPECT_FALSE(same_pixels(shown[1], shown[0]));
        const auto &texts = FakePlatform::texts_shown;
        for (const char *t : {"evenimente", "0.62", "M2FM", "o tasta: inapoi la ecran"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    }
    fresh_stores({});
    FakePlatform fake("");
    FakePlatform::keys = {pc::char_key('t'), pc::char_key('x')};
    ASSERT_EQ(program({.bits = "10110001"}), 0);
    EXPECT_EQ(FakePlatform::keys_waited, 1);
}

// Input that ends while the table is shown ends the run, on the finished screen and exploring,
// with no wait after the end.
TEST(Stats, EndOfInputOnTheTableEndsTheRun) {
    for (bool explore : {false, true}) {
        fresh_stores({});
        FakePlatform fake("");
        FakePlatform::keys = {pc::char_key('T')};
        ASSERT_EQ(program({.bits = "0110",
                           .mode = explore ? Mode::explore : Mode::shown,
                           .texts = {.stats = true}}),
                  0);
        EXPECT_EQ(FakePlatform::keys_waited, 2) << explore;
    }
}

} // namespace
