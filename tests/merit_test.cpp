// The codes' figures of merit (codes/merit.h, views/read_text.h's table): d and k measured from
// the records' rules agree with what is known of each code, the capacities with the field's,
// and the table writes them so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/merit.h"
#include "codes/read.h"
#include "support/words.h"
#include "views/read_text.h"

namespace {

struct Known {
    const char *code;
    int d, k;
    double capacity;
};
// FM, PE and NRZI as the field gives them; MFM (1,3), M2FM (1,4), GCR (0,2) and the RLL codes.
const Known known[] = {{"NRZI", 0, unbounded, 1.0}, {"FM", 0, 1, 0.6942},   {"MFM", 1, 3, 0.5515},
                       {"M2FM", 1, 4, 0.6174},      {"PE", 0, 1, 0.6942},   {"GCR", 0, 2, 0.8791},
                       {"RLL27", 2, 7, 0.5174},     {"RLL17", 1, 7, 0.6793}};

TEST(Merit, DAndKMeasuredFromTheRulesAreTheCodesOwn) {
    for (const Known &c : known) {
        const ZeroRuns runs = measured_runs(*code_named(c.code));
        EXPECT_EQ(runs.d, c.d) << c.code;
        EXPECT_EQ(runs.k, c.k) << c.code;
    }
}

TEST(Merit, CapacitiesAreTheLargestEigenvaluesOfTheirGraphs) {
    for (const Known &c : known) EXPECT_NEAR(capacity(c.d, c.k), c.capacity, 5e-5) << c.code;
    // A (d,k) channel with k = d has one sequence; (1,inf) counts as the Fibonacci numbers, and
    // (2,inf) happens to allow as much as (1,3).
    EXPECT_NEAR(capacity(1, 1), 0, 1e-12);
    EXPECT_NEAR(capacity(1, unbounded), std::log2((1 + std::sqrt(5.0)) / 2), 1e-12);
    EXPECT_NEAR(capacity(2, unbounded), capacity(1, 3), 1e-12);
    EXPECT_NEAR(capacity(3, unbounded), 0.4650, 5e-5);
}

// The channel bits, a window each: NRZI a cell, FM and the others clock and data in turn, from
// the first cell's middle (t = 0 is no window), a group code its own.
TEST(Merit, ChannelBitsAreTheWindowsThatHoldAChange) {
    struct Case {
        const char *code, *bits, *channel;
    };
    for (Case c :
         {Case{"NRZI", "1001", "1001"}, Case{"FM", "100", "11010"}, Case{"MFM", "1001", "1001001"},
          Case{"PE", "110", "11101"}, Case{"RLL27", "10", "0100"}}) {
        std::vector<short> bits;
        for (const char *b = c.bits; *b; b++) bits.push_back(*b == '1' ? 1 : 0);
        std::string got;
        for (short v : channel_bits(*code_named(c.code), bits)) got += v == 1 ? '1' : '0';
        EXPECT_EQ(got, c.channel) << c.code << " " << c.bits;
    }
}

// Every figure of the table, in the screen's order; the sequence and the impulse codes have
// none, the rows of the readable codes only.
TEST(Merit, TheTableWritesEachCodesFigures) {
    const std::vector<std::vector<std::string>> rows{
        {"NRZI", "0", "inf", "1.000", "1.0000", "1.000", "1.000", "1.000", "1.000", "inf"},
        {"FM", "0", "1", "0.500", "0.6942", "0.720", "0.500", "0.500", "0.500", "1.000"},
        {"MFM", "1", "3", "0.500", "0.5515", "0.907", "1.000", "0.500", "1.000", "2.000"},
        {"M2FM", "1", "4", "0.500", "0.6174", "0.810", "1.000", "0.500", "1.000", "2.500"},
        {"PE", "0", "1", "0.500", "0.6942", "0.720", "0.500", "0.500", "0.500", "1.000"},
        {"GCR", "0", "2", "0.800", "0.8791", "0.910", "0.800", "0.800", "0.800", "2.400"},
        {"RLL27", "2", "7", "0.500", "0.5174", "0.966", "1.500", "0.500", "1.500", "4.000"},
        {"RLL17", "1", "7", "0.667", "0.6793", "0.981", "1.333", "0.667", "1.333", "5.333"}};
    std::vector<const Code *> list{&sequence_code()};
    for (const Code *code : codes()) list.push_back(code);
    const std::vector<std::string> table = lines(merit_table(list));
    ASSERT_EQ(table.size(), rows.size() + 1) << merit_table(list);
    EXPECT_EQ(table[0], "cod   d k   R     C      R/C   DR    Tw    Tmin  Tmax");
    for (size_t r = 0; r < rows.size(); r++) EXPECT_EQ(words(table[r + 1]), rows[r]);
    set_lang(Lang::en);
    EXPECT_EQ(words(lines(merit_table(list))[0])[0], "code");
    set_lang(Lang::ro);
}

} // namespace
