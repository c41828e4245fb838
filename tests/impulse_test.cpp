// TB, DUO and BIP: whole stores for known sequences, bad input and empty counts.
#include <gtest/gtest.h>

#include "codes/codes.h"
#include "support/stores_fixture.h"

namespace {

struct ImpulseCase {
    const char *name;
    std::vector<short> bits;
    // For tb and duo the pair of bits i and i + 1 shows at entry i + 1, so entry 0 stays 0; in
    // bip, bit i shows at entry i.
    std::vector<short> tb, duo, bip; // leading entries; every later entry must read 0
};

// In tb two unequal neighbours make an impulse, signs alternating from +1; in duo 1 1 gives +1 and
// 0 0 gives -1; in bip the 1 bits alternate from +1. The last bit is paired with a 0: 1 0 0 1
// gives tb +1 at entry 1, -1 at 3 and +1 at 4.
const std::vector<ImpulseCase> impulse_cases = {
    {"1 0 1 1 0 0 0 1",
     {1, 0, 1, 1, 0, 0, 0, 1},
     {0, +1, -1, 0, +1, 0, 0, -1, +1},
     {0, 0, 0, +1, 0, -1, -1, 0, 0},
     {+1, 0, -1, +1, 0, 0, 0, -1}},
    {"0 0 1 1 1 0",
     {0, 0, 1, 1, 1, 0},
     {0, 0, +1, 0, 0, -1, 0},
     {0, -1, 0, +1, +1, 0, -1},
     {0, 0, +1, -1, +1, 0}},
    {"single 1", {1}, {0, +1}, {}, {+1}},
    {"single 0", {0}, {}, {0, -1}, {}},
    {"1 0", {1, 0}, {0, +1}, {0, 0, -1}, {+1}},
    {"0 1", {0, 1}, {0, +1, -1}, {}, {0, +1}},
    {"1 0 0 1", {1, 0, 0, 1}, {0, +1, 0, -1, +1}, {0, 0, -1}, {+1, 0, 0, -1}},
    {"twenty 0 bits", repeated({0}, 20), {}, joined({{0}, repeated({-1}, 20)}), {}},
    {"1 1 0 repeated to twenty bits", joined({repeated({1, 1, 0}, 6), {1, 1}}),
     joined({{0}, repeated({0, +1, -1}, 6), {0, +1}}), joined({repeated({0, +1, 0}, 6), {0, +1}}),
     joined({repeated({+1, -1, 0}, 6), {+1, -1}})},
    // Only exact bits count; anything else makes no impulse and keeps the polarity.
    {"1 2 0 1", {1, 2, 0, 1}, {0, 0, 0, +1, -1}, {}, {+1, 0, 0, -1}},
    {"2 2 0 0 1 1",
     {2, 2, 0, 0, 1, 1},
     {0, 0, 0, 0, +1, 0, -1},
     {0, 0, 0, -1, 0, +1},
     {0, 0, 0, 0, +1, -1}},
    {"2 1 -1 1", {2, 1, -1, 1}, {0, 0, 0, 0, +1}, {}, {0, +1, 0, -1}},
};

TEST(ImpulseCodes, FillWholeStores) {
    for (const auto &c : impulse_cases) {
        SCOPED_TRACE(c.name);
        short n = static_cast<short>(c.bits.size());
        // The encoders are passed only the count, so the bits must be in the shared stores first.
        fresh_stores(c.bits);
        TB(n);
        DUO(n);
        BIP(n);
        EXPECT_EQ(whole(tb), padded<21>(c.tb));
        EXPECT_EQ(whole(duo), padded<21>(c.duo));
        EXPECT_EQ(whole(bip), padded<21>(c.bip));
    }
}

TEST(ImpulseCodes, NoBitsWriteNothing) {
    for (short n : {0, -1}) {
        SCOPED_TRACE(n);
        // Encoded with a count of 3, these bits would leave impulses in all three stores, so an
        // ignored count would show.
        fresh_stores({1, 0, 0});
        TB(n);
        DUO(n);
        BIP(n);
        EXPECT_EQ(whole(tb), padded<21>({}));
        EXPECT_EQ(whole(duo), padded<21>({}));
        EXPECT_EQ(whole(bip), padded<21>({}));
    }
}

} // namespace
