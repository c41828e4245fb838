// Reading a band back (codes/read.h): the peaks of the Lorentzian pulses where crowding puts
// them, found on no grid; every code read back whole at a narrow pulse; the order in which the
// codes fail as the pulse widens; faults and noise, as the bits read back show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/noise.h"
#include "codes/read.h"
#include "support/random_bits.h"
#include "support/sequences.h"

namespace {

const Code &named(const char *name) {
    return *code_named(name);
}

std::vector<short> bits_of(const std::string &s) {
    std::vector<short> bits;
    for (char c : s) bits.push_back(c == '1' ? 1 : 0);
    return bits;
}

std::string text_of(const std::vector<short> &bits) {
    std::string s;
    for (short b : bits) s += b == 1 ? '1' : '0';
    return s;
}

// Two changes D apart, up then down, read with PW50 a multiple of D: the pulses' overlap
// pushes each peak outward by a fraction of D and lowers it, the same at every D.
TEST(ReadBack, CrowdingPushesTwoPeaksApartAndLowersThem) {
    struct Crowding {
        double pw50_per_d, shift_per_d, height;
    };
    for (Crowding c : {Crowding{1, 0.0373, 0.806}, Crowding{2, 0.217, 0.552}})
        for (double d : {0.5, 1.0, 1.5}) {
            const std::vector<Change> two{{3, 1, 3}, {3 + d, -1, 3 + d}};
            const Reading r =
                read_back(named("NRZI"), bits_of("00000000"), two, {.pw50 = c.pw50_per_d * d});
            ASSERT_EQ(r.peaks.size(), 2u) << "PW50 " << c.pw50_per_d << " D, D " << d;
            EXPECT_NEAR(r.peaks[0].t, 3 - c.shift_per_d * d, 0.002 * d);
            EXPECT_NEAR(r.peaks[1].t, 3 + d + c.shift_per_d * d, 0.002 * d);
            EXPECT_NEAR(r.peaks[0].v, c.height, 0.002);
            EXPECT_NEAR(r.peaks[1].v, -c.height, 0.002);
        }
}

// The local maxima of |v| of at least 0.5, found apart from the model: |v| on a grid of 0.001,
// each maximum then narrowed by golden-section search on |v| itself.
std::vector<double> searched_peaks(std::span<const Change> changes, double pw50, double length) {
    auto a = [&](double t) { return std::fabs(read_signal(changes, pw50, t)); };
    std::vector<double> found;
    const double step = 0.001;
    for (double t = -1 + step; t < length + 1 - step; t += step) {
        if (!(a(t) >= a(t - step) && a(t) > a(t + step))) continue;
        double lo = t - step, hi = t + step;
        const double g = (std::sqrt(5.0) - 1) / 2;
        while (hi - lo > 1e-10) {
            const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
            (a(x1) < a(x2) ? lo : hi) = a(x1) < a(x2) ? x1 : x2;
        }
        if (a((lo + hi) / 2) >= 0.5) found.push_back((lo + hi) / 2);
    }
    return found;
}

// The peaks are where the signal is highest, not where a sample falls: they agree with the
// search above to 1e-6, and moving every change by a fraction of a sample moves them by as much.
TEST(ReadBack, PeaksAreFoundOnNoGrid) {
    struct Case {
        const char *code, *bits;
        double pw50;
    };
    for (Case c :
         {Case{"FM", "10110001", 0.5}, Case{"MFM", "1001110100", 0.9}, Case{"PE", "0110100", 0.7},
          Case{"RLL27", "110100011", 1.4}, Case{"GCR", "10001101", 1.1}}) {
        const std::vector<short> bits = bits_of(c.bits);
        const Code &code = named(c.code);
        const Reading r = read_back(code, bits, {.pw50 = c.pw50});
        const std::vector<double> searched = searched_peaks(r.written, c.pw50, r.length);
        ASSERT_EQ(r.peaks.size(), searched.size()) << c.code << " " << c.bits;
        for (size_t k = 0; k < searched.size(); k++)
            EXPECT_NEAR(r.peaks[k].t, searched[k], 1e-6) << c.code << " peak " << k;
        for (double delta : {0.0013, 0.0049, 0.2371}) {
            std::vector<Change> moved = r.written;
            for (Change &m : moved) m.t += delta, m.at += delta;
            const Reading s = read_back(code, bits, moved, {.pw50 = c.pw50});
            ASSERT_EQ(s.peaks.size(), r.peaks.size()) << c.code << " moved by " << delta;
            for (size_t k = 0; k < r.peaks.size(); k++) {
                EXPECT_NEAR(s.peaks[k].t, r.peaks[k].t + delta, 1e-9) << c.code << " " << k;
                EXPECT_NEAR(s.peaks[k].v, r.peaks[k].v, 1e-12) << c.code << " " << k;
            }
        }
    }
}

// At PW50 = 0.5 the pulses hardly overlap: every code gives back every valid sequence, every
// written change with its peak and no peak left over.
TEST(ReadBack, EveryCodeReadsEverySequenceBackWholeAtANarrowPulse) {
    for (const Code *code : codes()) {
        if (!readable(*code)) continue;
        for (const std::vector<short> &bits : every_sequence(9)) {
            const Reading r = read_back(*code, bits, {.pw50 = 0.5});
            ASSERT_EQ(r.bits, text_of(bits)) << code->name;
            ASSERT_EQ(r.errors, 0) << code->name << " " << text_of(bits);
            for (const Paired &p : r.pairs) ASSERT_GT(p.margin, 0.5) << code->name;
            EXPECT_EQ(std::count(r.extra.begin(), r.extra.end(), true), 0) << code->name;
        }
    }
}

// The smallest PW50, stepped by 0.01 from 0.50, at which the code reads the bits back wrong.
double threshold(const Code &code, const std::vector<short> &bits) {
    for (int p = 50; p <= 300; p++)
        if (read_back(code, bits, {.pw50 = p / 100.0}).errors > 0) return p / 100.0;
    return 3.0;
}

// As the pulse widens, the codes whose changes come closest fail first: FM, whose changes come
// every half cell, near 0.62; then PE, GCR, MFM and M2FM; the RLL codes, whose changes are
// furthest apart for their window, last. On twenty-bit sequences of the program's generator.
TEST(ReadBack, TheCodesFailInTheOrderOfTheirCrowdingAsThePulseWidens) {
    const std::vector<const char *> order{"FM", "PE", "GCR", "MFM", "M2FM", "RLL17", "RLL27"};
    std::map<std::string, std::vector<double>> found;
    const int sequences = 8;
    int fm_first = 0;
    for (unsigned short seed = 1; seed <= sequences; seed++) {
        const std::vector<short> bits = expected_bits(seed);
        std::map<std::string, double> at;
        for (const char *name : order)
            found[name].push_back(at[name] = threshold(named(name), bits));
        fm_first += std::all_of(order.begin() + 1, order.end(),
                                [&](const char *name) { return at["FM"] < at[name]; });
    }
    auto median = [&](const char *name) {
        std::vector<double> v = found[name];
        std::sort(v.begin(), v.end());
        return (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    EXPECT_GE(fm_first, sequences - 1);
    EXPECT_GE(median("FM"), 0.60);
    EXPECT_LE(median("FM"), 0.66);
    EXPECT_LT(median("FM"), median("PE"));
    EXPECT_LT(median("PE"), median("GCR"));
    EXPECT_LT(median("GCR"), std::min(median("MFM"), median("M2FM")));
    EXPECT_LT(std::max(median("MFM"), median("M2FM")), std::min(median("RLL17"), median("RLL27")));
    std::string said;
    for (const char *name : order)
        said += std::string(" ") + name + " " + std::to_string(median(name));
    RecordProperty("median_thresholds", said);
}

// A fault in the writing, and what the bits read back make of it.
TEST(ReadBack, TheBitsReadBackShowAFaultWhereTheCodeReadsIt) {
    struct Fault {
        const char *code, *bits;
        int change;   // counted from 1
        double moved; // 0: dropped
        const char *read;
        int errors;
    };
    for (Fault f : {
             // FM's clock carries no data: without it the bits are the same.
             Fault{"FM", "1001", 2, 0, "1001", 0},
             // MFM's data change moved, within its window and out of it into the clock's.
             Fault{"MFM", "101", 1, 0.2, "101", 0},
             Fault{"MFM", "101", 1, 0.3, "001", 1},
             // RLL(2,7)'s first channel 1 lost: its word 1000 becomes one of no data word.
             Fault{"RLL27", "1110", 1, 0, "??10", 2},
         }) {
        const std::vector<short> bits = bits_of(f.bits);
        const Code &code = named(f.code);
        std::vector<Change> written = changes_of(code, bits);
        if (f.moved != 0)
            written[f.change - 1].t += f.moved;
        else
            written = dropped(written, f.change);
        const Reading r = read_back(code, bits, written, {.pw50 = 0.5});
        EXPECT_EQ(r.bits, f.read) << f.code << " " << f.bits;
        EXPECT_EQ(r.errors, f.errors) << f.code << " " << f.bits;
        if (f.moved != 0) {
            const Paired &p = r.pairs[f.change - 1];
            EXPECT_NEAR(p.shift, f.moved, 0.01);
            EXPECT_NEAR(p.margin, 1 - f.moved / 0.25, 0.05);
        }
    }
}

TEST(ReadBack, DroppedTakesTheKthChangeCountedFromOneAndNoneBeyondTheLast) {
    const std::vector<Change> three{{0.5, 1, 0.5}, {1, -1, 1}, {2.5, 1, 2.5}};
    EXPECT_EQ(dropped(three, 2).size(), 2u);
    EXPECT_EQ(dropped(three, 2)[1].t, 2.5);
    EXPECT_EQ(dropped(three, 1)[0].t, 1);
    EXPECT_EQ(dropped(three, 4).size(), 3u);
    EXPECT_EQ(dropped(three, 0).size(), 3u);
}

// The noise is drawn from the seed and the code: the same figures for the same seed, others
// for another seed or another code.
TEST(ReadBack, NoiseIsTheSameForTheSameSeedAndCodeOnly) {
    const std::vector<short> bits = bits_of("10110001110100110001");
    const ReadSettings noisy{.pw50 = 0.6, .sigma = 0.2, .seed = 7};
    const Reading a = read_back(named("MFM"), bits, noisy),
                  b = read_back(named("MFM"), bits, noisy);
    EXPECT_EQ(a.samples, b.samples);
    ASSERT_EQ(a.peaks.size(), b.peaks.size());
    for (size_t k = 0; k < a.peaks.size(); k++) EXPECT_EQ(a.peaks[k].t, b.peaks[k].t);
    EXPECT_EQ(a.bits, b.bits);
    ReadSettings other = noisy;
    other.seed = 8;
    const Reading c = read_back(named("MFM"), bits, other);
    EXPECT_NE(c.samples, a.samples);
    auto times = [](const Reading &r) {
        std::vector<double> t;
        for (const Peak &p : r.peaks) t.push_back(p.t);
        return t;
    };
    EXPECT_NE(times(c), times(a));
    // FM's noise is its own: what its samples hold beyond its signal is not what MFM's hold.
    const Reading fm = read_back(named("FM"), bits, noisy),
                  quiet = read_back(named("MFM"), bits, {.pw50 = 0.6});
    const Reading fm_quiet = read_back(named("FM"), bits, {.pw50 = 0.6});
    double apart = 0;
    for (size_t i = 0; i < a.samples.size(); i++)
        apart +=
            std::fabs((a.samples[i] - quiet.samples[i]) - (fm.samples[i] - fm_quiet.samples[i]));
    EXPECT_GT(apart, 1.0);
    // The noise is what was asked for: its spread near sigma.
    double sum = 0, squares = 0;
    for (size_t i = 0; i < a.samples.size(); i++) {
        const double e = a.samples[i] - quiet.samples[i];
        sum += e;
        squares += e * e;
    }
    const double n = static_cast<double>(a.samples.size());
    EXPECT_NEAR(sum / n, 0, 0.02);
    EXPECT_NEAR(std::sqrt(squares / n), 0.2, 0.02);
}

// With a little noise the detector still finds one peak a change, each where its change is:
// the noise's ripples on a pulse's top make no peaks of their own, and the bits come back.
TEST(ReadBack, ALittleNoiseLeavesOnePeakAChange) {
    const std::vector<short> bits = bits_of("10110001110100110001");
    for (const char *name : {"NRZI", "FM", "MFM", "M2FM", "PE", "GCR", "RLL27", "RLL17"})
        for (long seed : {1, 2, 3}) {
            SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
            const Reading quiet = read_back(named(name), bits, {.pw50 = 0.5});
            const Reading r =
                read_back(named(name), bits, {.pw50 = 0.5, .sigma = 0.02, .seed = seed});
            ASSERT_EQ(r.peaks.size(), quiet.peaks.size());
            for (size_t k = 0; k < r.peaks.size(); k++)
                EXPECT_NEAR(r.peaks[k].t, quiet.peaks[k].t, 0.1);
            EXPECT_EQ(r.errors, 0);
            EXPECT_EQ(r.bits, quiet.bits);
        }
}

// A read channel coupled for AC (--ac): its high-pass filter lets the baseline wander where the
// recording has DC. Eleven 1s then nine 0s: NRZI's level then stays put for nine cells and its
// baseline sinks; PE, FM and MFM, which have none there, keep theirs. With a long time constant
// the detector on the filtered signal finds the peaks the plain one finds.
TEST(ReadBack, AnACCoupledChannelsBaselineWandersWhereTheCodeHasDC) {
    std::vector<short> bits(20, 0);
    std::fill(bits.begin(), bits.begin() + 11, short(1));
    const auto sunk = [&](const char *name) {
        const Reading plain = read_back(named(name), bits, {.pw50 = 0.5}),
                      coupled = read_back(named(name), bits, {.pw50 = 0.5, .ac = 3});
        double sum = 0;
        int count = 0;
        for (size_t i = 1250; i < 1900; i++, count++) // t from 11.5 to 18
            sum += coupled.samples[i] - plain.samples[i];
        return sum / count;
    };
    EXPECT_LT(sunk("NRZI"), -0.03);
    for (const char *name : {"PE", "FM", "MFM"}) EXPECT_LT(std::fabs(sunk(name)), 0.015) << name;
    for (const char *name : {"NRZI", "FM", "MFM", "M2FM", "PE", "GCR", "RLL27", "RLL17"}) {
        SCOPED_TRACE(name);
        const Reading plain = read_back(named(name), bits, {.pw50 = 0.5}),
                      coupled = read_back(named(name), bits, {.pw50 = 0.5, .ac = 100});
        ASSERT_EQ(coupled.peaks.size(), plain.peaks.size());
        for (size_t k = 0; k < plain.peaks.size(); k++)
            EXPECT_NEAR(coupled.peaks[k].t, plain.peaks[k].t, 0.01);
        EXPECT_EQ(coupled.bits, plain.bits);
    }
}

// The signal summed plainly, every change at every sample, with the noise read_back adds.
std::vector<double> direct_samples(std::span<const Change> changes, const Code &code, double length,
                                   const ReadSettings &settings) {
    const size_t count = static_cast<size_t>(std::lround((length + 2) / 0.01)) + 1;
    std::vector<double> v(count);
    Noise noise(settings.seed, code.name);
    for (size_t i = 0; i < count; i++) {
        const double t = -1 + 0.01 * static_cast<double>(i);
        for (const Change &c : changes) {
            const double a = 2 * (t - c.t) / settings.pw50;
            v[i] += c.s / (1 + a * a);
        }
        if (settings.sigma > 0) v[i] += settings.sigma * noise.next();
    }
    return v;
}

// The peaks without noise found plainly: the slope summed at every sample, each sign change
// from + to - (a top) or - to + (a bottom) bisected to 1e-13, kept where |v| >= 0.5.
std::vector<Peak> bisected_peaks(std::span<const Change> changes, double pw50, size_t count) {
    auto slope = [&](double t) {
        double d = 0;
        for (const Change &c : changes) {
            const double a = 2 * (t - c.t) / pw50, h = 1 / (1 + a * a);
            d += c.s * -4 * a / pw50 * h * h;
        }
        return d;
    };
    std::vector<Peak> peaks;
    for (size_t i = 0; i + 1 < count; i++) {
        double lo = -1 + 0.01 * static_cast<double>(i), hi = lo + 0.01;
        const double d_lo = slope(lo), d_hi = slope(-1 + 0.01 * static_cast<double>(i + 1));
        const bool top = d_lo > 0 && d_hi <= 0, bottom = d_lo < 0 && d_hi >= 0;
        if (!top && !bottom) continue;
        while (hi - lo > 1e-13) {
            const double mid = (lo + hi) / 2, d = slope(mid);
            ((top ? d > 0 : d < 0) ? lo : hi) = mid;
        }
        const double t = (lo + hi) / 2, v = read_signal(changes, pw50, t);
        if ((top ? v : -v) >= 0.5) peaks.push_back({t, v});
    }
    return peaks;
}

// The reading's quick sums (pulses taken from a table where the changes lie on the sample
// grid, computed where they do not, as RLL17's mostly) and its peaks agree with the plain
// ones: the samples to 1e-12, with noise too, and without it every peak to 1e-9; with noise
// each peak is a sample's. At narrow and wide pulses, the band as written, with a change moved
// by three steps of 0.05 as the view's keys move it, or by a little off the grid, and with one
// dropped.
TEST(ReadBack, TheQuickSumsAndPeaksAgreeWithPlainOnes) {
    const std::vector<short> bits = bits_of("10110001110100110001");
    for (const char *name : {"NRZI", "FM", "MFM", "PE", "GCR", "RLL17"})
        for (double pw50 : {0.2, 0.5, 1.3, 3.0})
            for (int fault = 0; fault < 4; fault++)
                for (double sigma : {0.0, 0.1}) {
                    SCOPED_TRACE(std::string(name) + " PW50 " + std::to_string(pw50) + " fault " +
                                 std::to_string(fault) + " sigma " + std::to_string(sigma));
                    const Code &code = named(name);
                    std::vector<Change> written = changes_of(code, bits);
                    if (fault == 1)
                        for (int step = 0; step < 3; step++) written[4].t += 0.05;
                    if (fault == 2) written[4].t += 0.0004; // off the grid, but barely
                    if (fault == 3) written = dropped(written, 5);
                    const ReadSettings settings{.pw50 = pw50, .sigma = sigma, .seed = 3};
                    const Reading r = read_back(code, bits, written, settings);
                    const std::vector<double> v = direct_samples(written, code, r.length, settings);
                    ASSERT_EQ(r.samples.size(), v.size());
                    double apart = 0;
                    for (size_t i = 0; i < v.size(); i++)
                        apart = std::max(apart, std::fabs(r.samples[i] - v[i]));
                    EXPECT_LT(apart, 1e-12);
                    if (sigma > 0) {
                        ASSERT_FALSE(r.peaks.empty());
                        for (const Peak &p : r.peaks) {
                            const long i = std::lround((p.t + 1) / 0.01);
                            EXPECT_NEAR(p.t, -1 + 0.01 * static_cast<double>(i), 1e-12);
                            EXPECT_NEAR(p.v, v[static_cast<size_t>(i)], 1e-12);
                        }
                        continue;
                    }
                    const std::vector<Peak> plain = bisected_peaks(written, pw50, v.size());
                    ASSERT_EQ(r.peaks.size(), plain.size());
                    for (size_t k = 0; k < plain.size(); k++) {
                        EXPECT_NEAR(r.peaks[k].t, plain[k].t, 1e-9) << "peak " << k;
                        EXPECT_NEAR(r.peaks[k].v, plain[k].v, 1e-9) << "peak " << k;
                    }
                }
}

// Two pulses of one polarity just short of merging: their tops lie 0.007 either side of the
// dip between them, which falls on a sample, so that a top and the dip, where the slope is 0
// as well, share a step. The top is found where the slope turns, as bisection finds it.
TEST(ReadBack, ATopSharingAStepWithADipIsFoundWhereTheSlopeTurns) {
    const std::vector<Change> two{{2.25, 1, 2.25}, {3.75, 1, 3.75}};
    const Reading r = read_back(named("NRZI"), bits_of("00000000"), two, {.pw50 = 2.598});
    const std::vector<Peak> plain = bisected_peaks(two, 2.598, r.samples.size());
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(r.peaks.size(), 1u);
    EXPECT_NEAR(plain[0].t, 3 - 0.00704, 1e-5);
    EXPECT_NEAR(r.peaks[0].t, plain[0].t, 1e-9);
    EXPECT_NEAR(r.peaks[0].v, plain[0].v, 1e-9);
}

} // namespace
