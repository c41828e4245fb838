// The read head's noise (codes/noise.h): Gaussian, and the same numbers for a seed and a name
// on every machine; the web page's build gives these very numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "codes/noise.h"

namespace {

// What this generator gives, to the last bit, here and in the WebAssembly build alike.
TEST(Noise, ASeedAndANameGiveTheSameNumbersEverywhere) {
    Noise mfm(7, "MFM");
    EXPECT_EQ(mfm.next(), 1.6703849395672949);
    EXPECT_EQ(mfm.next(), 0.11566544459295565);
    EXPECT_EQ(mfm.next(), -0.97126629326197156);
    EXPECT_EQ(Noise(0, "FM").next(), -0.75378327681734325);
    EXPECT_NE(Noise(7, "FM").next(), Noise(7, "MFM").next());
    EXPECT_NE(Noise(8, "MFM").next(), Noise(7, "MFM").next());
}

// Mean 0, standard deviation 1, and the tails of a Gaussian: beyond 1, 2 and 3 deviations.
TEST(Noise, IsGaussian) {
    Noise noise(3, "PE");
    const int n = 200000;
    double sum = 0, squares = 0;
    int beyond[3] = {0, 0, 0};
    for (int i = 0; i < n; i++) {
        const double x = noise.next();
        sum += x;
        squares += x * x;
        for (int k = 0; k < 3; k++) beyond[k] += std::fabs(x) > k + 1;
    }
    EXPECT_NEAR(sum / n, 0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / n), 1, 0.01);
    EXPECT_NEAR(double(beyond[0]) / n, 0.3173, 0.005);
    EXPECT_NEAR(double(beyond[1]) / n, 0.0455, 0.002);
    EXPECT_NEAR(double(beyond[2]) / n, 0.0027, 0.0005);
}

// The numbers kept for a stream are that stream's, whatever was asked before: streams of other
// seeds and names in between, a shorter run of it first and a longer one after.
TEST(Noise, TheNumbersKeptAreTheStreamsOwn) {
    const struct {
        long seed;
        const char *name;
        size_t count;
    } asked[] = {{7, "MFM", 10}, {8, "MFM", 40}, {7, "FM", 5}, {7, "MFM", 300}, {8, "MFM", 3}};
    for (const auto &a : asked) {
        std::span<const double> kept = noise_numbers(a.seed, a.name, a.count);
        ASSERT_EQ(kept.size(), a.count);
        Noise fresh(a.seed, a.name);
        for (size_t i = 0; i < a.count; i++)
            ASSERT_EQ(kept[i], fresh.next()) << a.seed << " " << a.name << " " << i;
    }
}

} // namespace
