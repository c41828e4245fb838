// The random sequence: 20 bits from the program's own generator, never four equal in a row,
// seeded from the clock before the graphics screen opens and drawn after it has opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "display/display.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "support/fakes.h"
#include "support/random_bits.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

std::vector<short> generated(unsigned short seed) {
    fresh_stores({});
    pc::srand(seed);
    secventa_oarecare(20);
    return std::vector<short>(secv, secv + 20);
}

TEST(Random, GeneratorGivesValuesUpTo32767AndRepeatsForTheSameSeed) {
    pc::srand(7);
    std::vector<short> first;
    short lowest = 32767, highest = 0;
    for (int k = 0; k < 100000; ++k) {
        short r = pc::rand();
        if (k < 100) first.push_back(r);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
    pc::srand(7);
    for (short r : first) EXPECT_EQ(pc::rand(), r);
}

TEST(Random, EverySeedGivesTwentyBitsNeverFourEqualInARow) {
    int free_start = 0; // seeds whose first three bits are equal: the rule leaves them alone
    for (int seed = 0; seed <= 0xFFFF; ++seed) {
        std::vector<short> bits = generated(static_cast<unsigned short>(seed));
        ASSERT_EQ(secv[20], 0) << "seed " << seed << ": only 20 entries written";
        ASSERT_EQ(secv[21], 0) << "seed " << seed;
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(bits[i] == 0 || bits[i] == 1) << seed;
        for (int i = 3; i < 20; ++i)
            ASSERT_FALSE(bits[i] == bits[i - 1] && bits[i] == bits[i - 2] && bits[i] == bits[i - 3])
                << "seed " << seed << " position " << i;
        free_start += bits[0] == bits[1] && bits[1] == bits[2];
        if (seed % 4096 == 0) {
            ASSERT_EQ(bits, expected_bits(static_cast<unsigned short>(seed))) << "seed " << seed;
            ASSERT_EQ(generated(static_cast<unsigned short>(seed)), bits) << "seed " << seed;
        }
    }
    EXPECT_GT(free_start, 0);
}

// The display opens with the graphics screen: at that moment no bit may have been drawn yet.
std::vector<short> secv_when_opened;
const pc::Display watching{
    .name = "watching",
    .about = Text::about_none,
    .try_open = [] { return true; },
    .open = [] { secv_when_opened.assign(secv, secv + 22); },
    .show = [](const pc::Framebuffer &, const std::vector<pc::Primitive> &) {},
    .wait_key = pc::standard_input_key,
    .close = [] {}};

TEST(Random, OptionOneDrawsFromTheClockSeedOnceTheScreenIsOpen) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        fresh_stores({});
        FakePlatform fake("1\n");
        pc::set_display(&watching);
        secv_when_opened.clear();
        long before = pc::time(nullptr);
        ASSERT_EQ(program(), 0);
        long after = pc::time(nullptr);
        if (before != after) continue; // the second changed during the run: try again
        EXPECT_EQ(std::vector<short>(secv, secv + 20),
                  expected_bits(static_cast<unsigned short>(before & 0xFFFF)));
        EXPECT_EQ(secv_when_opened, std::vector<short>(22, 0));
        EXPECT_TRUE(FakePlatform::beeps.empty());
        EXPECT_EQ(FakePlatform::output, shown::menu) << "nothing is written after the menu";
        return;
    }
    FAIL() << "the clock changed its second during every run";
}

} // namespace
