// NRZI, FM and PE: whole stores for known sequences, and what they do with bad input.
#include <gtest/gtest.h>

#include "codes/codes.h"
#include "support/stores_fixture.h"

namespace {

struct LevelCase {
    const char *name;
    std::vector<short> bits;
    std::vector<short> nrzi, fm, pe; // leading entries; every later entry must read 0
};

const std::vector<LevelCase> level_cases = {
    {"1 0 1 1 0 0 0 1",
     {1, 0, 1, 1, 0, 0, 0, 1},
     {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0},
     {0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1},
     {1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0}},
    {"0 1 0 0",
     {0, 1, 0, 0},
     {0, 0, 0, 1, 1, 1, 1, 1},
     {0, 0, 1, 0, 1, 1, 0, 0},
     {0, 1, 1, 0, 0, 1, 0, 1}},
    {"single 1", {1}, {0, 1}, {0, 1}, {1, 0}},
    {"single 0", {0}, {0, 0}, {0, 0}, {0, 1}},
    {"1 1 1", {1, 1, 1}, {0, 1, 1, 0, 0, 1}, {0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0}},
    {"twenty 0 bits", repeated({0}, 20), {}, repeated({0, 0, 1, 1}, 10), repeated({0, 1}, 20)},
    // Values other than 0 and 1: FM takes them as 0, NRZI takes a 1 before one as a 0,
    // PE writes nothing for a pair that holds one.
    {"1 2", {1, 2}, {0, 0, 0, 0}, {0, 1, 0, 0}, {}},
    {"1 1 2", {1, 1, 2}, {0, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 0, 0}, {1, 0, 1}},
    {"-1 1", {-1, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 1, 0, 0}},
};

TEST(LevelCodes, FillWholeStores) {
    for (const auto &c : level_cases) {
        SCOPED_TRACE(c.name);
        short n = static_cast<short>(2 * c.bits.size());
        fresh_stores(c.bits);
        NRZI(n);
        FM(n);
        PE(n);
        EXPECT_EQ(whole(nrzi), padded<44>(c.nrzi));
        EXPECT_EQ(whole(fm), padded<44>(c.fm));
        EXPECT_EQ(whole(pe), padded<44>(c.pe));
    }
}

TEST(LevelCodes, HandleOnlyTheBitsBelowHalfTheCount) {
    struct Case {
        short n;
        std::vector<short> nrzi, fm, pe;
    };
    const Case cases[] = {
        {3, {0, 1}, {0, 1}, {1, 0, 1}}, // an odd count drops its half
        {1, {}, {}, {}},
        {0, {}, {}, {}},
        {-1, {}, {}, {}},
        {-3, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        fresh_stores({1, 1});
        NRZI(c.n);
        FM(c.n);
        PE(c.n);
        EXPECT_EQ(whole(nrzi), padded<44>(c.nrzi));
        EXPECT_EQ(whole(fm), padded<44>(c.fm));
        EXPECT_EQ(whole(pe), padded<44>(c.pe));
    }
}

TEST(LevelCodes, SecondRunOfFMWritesTheSameLevels) {
    fresh_stores({1, 0, 1, 1, 0, 0, 0, 1});
    FM(16);
    const auto first = whole(fm);
    FM(16);
    EXPECT_EQ(whole(fm), first);
}

} // namespace
