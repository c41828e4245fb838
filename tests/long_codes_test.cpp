// The long-sequence forms of the codes, which the spectra are estimated from, give what the
// stores' encoders give: on every sequence the screen can show up to 12 bits, and on random
// 20-bit ones with any runs, as the spectra's bits have.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "codes/long_codes.h"
#include "flow/bands.h"
#include "support/stores_fixture.h"

namespace {

const Band &band_named(const char *name) {
    for (const Band &b : bands)
        if (std::string(b.name) == name) return b;
    throw std::runtime_error(name);
}

// Each long form against its band's encoder, over the shown entries of the bits.
void expect_same_as_stores(const std::vector<short> &bits) {
    const short n = static_cast<short>(bits.size());
    std::vector<short> out;
    for (const LongCode &c : long_codes) {
        const Band &b = band_named(c.name);
        ASSERT_EQ(c.per_bit, b.per_bit) << c.name;
        fresh_stores(bits);
        b.encode(static_cast<short>(b.per_bit * n));
        c.encode(bits, out);
        std::vector<short> stored(b.store.begin(), b.store.begin() + b.per_bit * n);
        std::string seq;
        for (short v : bits) seq += static_cast<char>('0' + v);
        ASSERT_EQ(out, stored) << c.name << " of " << seq;
    }
}

bool four_equal(const std::vector<short> &bits) {
    for (size_t i = 3; i < bits.size(); ++i)
        if (bits[i] == bits[i - 1] && bits[i] == bits[i - 2] && bits[i] == bits[i - 3]) return true;
    return false;
}

TEST(LongCodes, AreTheStoresEncodersOnEveryValidSequenceUpTo12Bits) {
    int checked = 0;
    for (int n = 1; n <= 12; ++n)
        for (int pattern = 0; pattern < 1 << n; ++pattern) {
            std::vector<short> bits(n);
            for (int i = 0; i < n; ++i) bits[i] = static_cast<short>(pattern >> i & 1);
            if (four_equal(bits)) continue;
            expect_same_as_stores(bits);
            if (HasFatalFailure()) return;
            ++checked;
        }
    EXPECT_GT(checked, 3000); // the valid ones among the 8190 sequences
}

TEST(LongCodes, AreTheStoresEncodersOnRandom20BitSequences) {
    std::mt19937 random(20);
    int with_long_runs = 0;
    for (int k = 0; k < 2000; ++k) {
        std::vector<short> bits(20);
        for (short &b : bits) b = static_cast<short>(random() & 1);
        with_long_runs += four_equal(bits);
        expect_same_as_stores(bits);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(with_long_runs, 1000); // runs the screen never shows are covered too
}

TEST(LongCodes, TakeNoSequenceAsNothing) {
    std::vector<short> out{1, 2, 3};
    for (const LongCode &c : long_codes) {
        c.encode({}, out);
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

} // namespace
