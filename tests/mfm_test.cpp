// MFM and M2FM: whole stores for known sequences, bad input, short counts and repeated runs.
#include <gtest/gtest.h>

#include "codes/codes.h"
#include "support/stores_fixture.h"

namespace {

struct MfmCase {
    const char *name;
    std::vector<short> bits;
    std::vector<short> mfm, m2fm; // leading entries; every later entry must read 0
};

const std::vector<MfmCase> mfm_cases = {
    {"1 0 1 1 0 0 0 1",
     {1, 0, 1, 1, 0, 0, 0, 1},
     {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0},
     {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
    {"0 1 0 0", {0, 1, 0, 0}, {0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0}},
    // A run of 0 bits keeps the clock at every other boundary; the half cell after the last bit
    // keeps no clock after two 0 bits.
    {"twenty 0 bits", repeated({0}, 20), repeated({0, 0, 1, 1}, 10),
     joined({{0, 0}, repeated({1, 1, 1, 1, 0, 0, 0, 0}, 5), {1, 1}})},
    // Five 0 bits between two 1s: the clock at the start of bits 2 and 4, none at 3 and 5.
    {"1 0 0 0 0 0 1",
     {1, 0, 0, 0, 0, 0, 1},
     {0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1},
     {0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0}},
    {"single 1", {1}, {0, 1, 1, 1}, {0, 1, 1, 1, 0, 0}},
    {"single 0", {0}, {0, 0, 0, 0}, {0, 0, 0, 0, 1, 1}},
    {"1 0 0 0 1",
     {1, 0, 0, 0, 1},
     {0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1},
     {0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}},
    {"1 1 1", {1, 1, 1}, {0, 1, 1, 0, 0, 1, 1, 1}, {0, 1, 1, 0, 0, 1, 1, 1, 0, 0}},
    {"0 1 1 0 1 0 0",
     {0, 1, 1, 0, 1, 0, 0},
     {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1},
     {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
    // Values other than 0 and 1 raise neither count.
    {"2 1", {2, 1}, {0, 0, 1, 0, 1, 1}, {0, 0, 1, 0, 1, 1, 0, 0}},
    {"2", {2}, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {"0 2 0 0", {0, 2, 0, 0}, {0, 0, 1, 1, 0, 0, 1, 1}, {0, 0, 1, 1, 0, 0, 1, 1, 1, 1}},
};

TEST(MfmCodes, FillWholeStores) {
    for (const auto &c : mfm_cases) {
        SCOPED_TRACE(c.name);
        short n = static_cast<short>(2 * c.bits.size());
        fresh_stores(c.bits);
        MFM(n);
        EXPECT_EQ(whole(mfm), padded<44>(c.mfm));
        fresh_stores(c.bits);
        M2FM(n);
        EXPECT_EQ(whole(mfm), padded<44>(c.mfm));
        EXPECT_EQ(whole(m2fm), padded<44>(c.m2fm));
    }
}

// Below two half cells no step is made, but the leading entries are still copied.
TEST(MfmCodes, CountBelowTwoOnlyCopies) {
    for (short n : {1, 0, -1}) {
        SCOPED_TRACE(n);
        fresh_stores({1, 1});
        fm[0] = 1;
        mfm[2] = 1;
        mfm[3] = 1;
        M2FM(n);
        EXPECT_EQ(whole(fm), padded<44>({1}));
        EXPECT_EQ(whole(mfm), padded<44>({1, 0, 1, 1}));
        EXPECT_EQ(whole(m2fm), padded<44>({1, 0, 1, 1}));
    }
}

// The program runs FM, then MFM, then M2FM: the runs underneath rewrite the same values.
TEST(MfmCodes, RunsUnderneathLeaveDrawnStoresAsTheyWere) {
    const std::vector<short> sequences[] = {
        {1, 0, 1, 1, 0, 0, 0, 1}, {0, 1, 0, 0}, joined({repeated({0, 0, 1}, 6), {0, 0}})};
    for (const auto &bits : sequences) {
        short n = static_cast<short>(2 * bits.size());
        fresh_stores(bits);
        FM(n);
        const auto fm_alone = whole(fm);
        MFM(n);
        const auto mfm_alone = whole(mfm);
        EXPECT_EQ(whole(fm), fm_alone);
        M2FM(n);
        EXPECT_EQ(whole(fm), fm_alone);
        EXPECT_EQ(whole(mfm), mfm_alone);
    }
}

} // namespace
