// d and k counted on the channel bits the records' rules give, and the capacity by power
// iteration on the (d,k) graph.
#include "codes/merit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "codes/noise.h"
#include "codes/read.h"

namespace {

// The 0s between two 1s of the channel bits c, into runs: the fewest in d, the most in k.
void add_runs(const std::vector<short> &c, ZeroRuns &runs) {
    int last = -1;
    for (int j = 0; j < static_cast<int>(c.size()); j++) {
        if (c[j] != 1) continue;
        if (last >= 0) {
            runs.d = std::min(runs.d, j - last - 1);
            runs.k = std::max(runs.k, j - last - 1);
        }
        last = j;
    }
}

// The same over the channel bits of the code for bits.
void count_runs(const Code &code, std::span<const short> bits, ZeroRuns &runs) {
    add_runs(channel_bits(code, bits), runs);
}

// bit, m times the other, then bit again.
std::vector<short> run_between(short bit, int m) {
    std::vector<short> bits(static_cast<size_t>(m) + 2, static_cast<short>(1 - bit));
    bits.front() = bits.back() = bit;
    return bits;
}

} // namespace

std::vector<short> channel_bits(const Code &code, std::span<const short> bits) {
    const std::vector<double> centres = window_centres(code, bits);
    std::vector<short> c(centres.size(), 0);
    for (const Change &change : changes_of(code, bits)) {
        // A change stands on a centre; the smallest centre not before it, by more than rounding.
        const auto at = std::lower_bound(centres.begin(), centres.end(), change.t - 1e-9);
        if (at != centres.end()) c[at - centres.begin()] = 1;
    }
    return c;
}

ZeroRuns measured_runs(const Code &code) {
    ZeroRuns runs{INT_MAX, 0};
    std::vector<short> bits;
    for (int n = 1; n <= 14; n++)
        for (int v = 0; v < (1 << n); v++) {
            bits.assign(static_cast<size_t>(n), 0);
            bool valid = true;
            for (int i = 0; i < n; i++) {
                bits[i] = static_cast<short>(v >> i & 1);
                valid = valid && !(i >= 3 && bits[i] == bits[i - 1] && bits[i] == bits[i - 2] &&
                                   bits[i] == bits[i - 3]);
            }
            if (valid) count_runs(code, bits, runs);
        }
    Noise random(1, "runs");
    bits.resize(1 << 14);
    for (short &b : bits) b = random.next() < 0 ? 1 : 0;
    count_runs(code, bits, runs);
    // A bounded k is reached by runs of some length: twice as long a run gives no more. Runs
    // of twelve lengths side by side, so that words of 2, 3 and 4 data bits end the run at
    // every place they can (RLL(2,7) by either table).
    for (short b : {0, 1}) {
        ZeroRuns shorter{INT_MAX, 0}, longer{INT_MAX, 0};
        for (int m = 0; m < 12; m++) {
            count_runs(code, run_between(b, 64 + m), shorter);
            count_runs(code, run_between(b, 128 + m), longer);
        }
        if (longer.k > shorter.k) return {runs.d, unbounded};
        runs.k = std::max(runs.k, longer.k);
    }
    return runs;
}

ZeroRuns word_runs(const Code &code) {
    // Counted once a run for each rule: an explored screen is drawn again at every key.
    struct Known {
        std::vector<short> (*encode)(std::span<const short>);
        ZeroRuns runs;
    };
    static std::vector<Known> known;
    for (const Known &k : known)
        if (k.encode == code.encode) return k.runs;
    ZeroRuns runs{INT_MAX, 0};
    std::vector<short> bits;
    for (int n = 1; n <= 8; n++)
        for (int v = 0; v < (1 << n); v++) {
            bits.resize(static_cast<size_t>(n));
            for (int i = 0; i < n; i++) bits[i] = static_cast<short>(v >> i & 1);
            add_runs(code.encode(bits), runs);
        }
    known.push_back({code.encode, runs});
    return runs;
}

double capacity(int d, int k) {
    // States 0 to the most 0s remembered: k, or d for a k unbounded, whose last state keeps
    // taking 0s. A 0 goes one state on, a 1 back to 0 from a state of at least d 0s.
    const int last = k == unbounded ? d : k;
    const size_t size = static_cast<size_t>(last) + 1;
    std::vector<std::vector<double>> a(size, std::vector<double>(size, 0));
    for (int i = 0; i <= last; i++) {
        if (i < last) a[i][i + 1] += 1;
        if (i >= d) a[i][0] += 1;
    }
    if (k == unbounded) a[last][last] += 1;
    // Power iteration on A + I, whose largest eigenvalue is A's plus 1 and alone on its circle.
    std::vector<double> x(size, 1), y(size);
    double norm = 1;
    for (int step = 0; step < 5000; step++) {
        for (size_t i = 0; i < size; i++) {
            y[i] = x[i];
            for (size_t j = 0; j < size; j++) y[i] += a[i][j] * x[j];
        }
        norm = *std::max_element(y.begin(), y.end());
        for (size_t i = 0; i < size; i++) x[i] = y[i] / norm;
    }
    return std::log2(norm - 1);
}

Merit merit_of(const Code &code) {
    // Measured once a run for each code, told by its name and its rule: the runs take some
    // milliseconds and never change.
    struct Known {
        std::string name;
        std::vector<short> (*encode)(std::span<const short>);
        Merit merit;
    };
    static std::vector<Known> known;
    for (const Known &k : known)
        if (k.name == code.name && k.encode == code.encode) return k.merit;
    const ZeroRuns runs = measured_runs(code);
    known.push_back({code.name, code.encode, {runs, window_width(code), capacity(runs.d, runs.k)}});
    return known.back().merit;
}
