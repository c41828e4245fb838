// The read-back model: each change a Lorentzian pulse, the peaks of their sum found to the
// last bit where there is no noise (grid only to bracket them), the detector's windows, and
// each code's bits from the windows that hold a peak.
#include "codes/read.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "codes/conventions.h"
#include "codes/group_decode.h"
#include "codes/group_tables.h"
#include "codes/noise.h"

namespace {

// How a code is read back: by the windows of its channel bits (NRZI one a cell, the clocked
// codes and PE one a half cell) and its own rule for the bits.
enum class Way { none, nrzi, clocked, phase, gcr, rll27, rll17 };

Way way_of(const Code &code) {
    struct Named {
        const char *name;
        Kind kind;
        Way way;
    };
    static constexpr Named ways[] = {
        {"NRZI", Kind::level, Way::nrzi},     {"FM", Kind::level, Way::clocked},
        {"MFM", Kind::level, Way::clocked},   {"M2FM", Kind::level, Way::clocked},
        {"PE", Kind::level, Way::phase},      {"GCR", Kind::channel, Way::gcr},
        {"RLL27", Kind::channel, Way::rll27}, {"RLL17", Kind::channel, Way::rll17}};
    for (const Named &w : ways)
        if (code.kind == w.kind && std::strcmp(code.name, w.name) == 0) return w.way;
    return Way::none;
}

// A group code's data cells per channel bit, R.
double per_channel_bit(const Code &code) {
    return static_cast<double>(code.data) / code.channel;
}

constexpr double sample_step = 0.01;

// A change's pulse u cells after the change (before it for u < 0), and its slope there, each as
// the direct sums have always had it.
struct Pulse {
    double h, slope;
};
Pulse pulse(double u, double pw50) {
    const double a = 2 * u / pw50, h = 1 / (1 + a * a);
    return {h, -4 * a / pw50 * h * h};
}

// The time of sample i.
double sample_time(size_t i) {
    return -1 + static_cast<double>(i) * sample_step;
}

// A change that lies on the sample grid, to rounding: its time differs from its sample's by a
// few units in the last place, and its pulse read from the table below differs from the one
// computed at its own time by far less than 1e-12.
constexpr double on_grid_within = 1e-13;

// The sample a change lies on, or -1 for a change between samples or outside them.
long grid_index(double t, size_t count) {
    if (!(t >= -1 && t <= sample_time(count - 1))) return -1;
    const long m = std::lround((t + 1) / sample_step);
    if (m < 0 || m >= static_cast<long>(count)) return -1;
    return std::fabs(sample_time(static_cast<size_t>(m)) - t) <= on_grid_within ? m : -1;
}

// A pulse and its slope at whole steps from its change, j from -reach to reach at entry
// reach + j: the pulse of a change on sample m is at sample i the entry reach + i - m, so that
// what it adds to the samples is one contiguous run of the table.
struct PulseTable {
    double pw50 = 0;
    size_t reach = 0;
    std::vector<double> h, slope;
};

// A table for pw50 that reaches count - 1 steps. The last one is kept, and serves every reading
// at its PW50 that it reaches: the codes of a screen are read at one PW50.
const PulseTable &pulse_table(double pw50, size_t count) {
    thread_local PulseTable kept;
    if (kept.pw50 == pw50 && kept.reach + 1 >= count) return kept;
    const size_t reach = count - 1;
    kept = {pw50, reach, std::vector<double>(2 * reach + 1), std::vector<double>(2 * reach + 1)};
    double *h = kept.h.data() + reach, *slope = kept.slope.data() + reach;
    const double b = 2 / pw50;
    const int n = static_cast<int>(reach);
    for (int j = 0; j <= n; j++) { // one division an entry, in vector code
        const double a = b * (j * sample_step), q = 1 / (1 + a * a);
        h[j] = q;
        slope[j] = -2 * b * a * q * q;
    }
    for (int j = 1; j <= n; j++) { // even, and the slope odd, exactly
        h[-j] = h[j];
        slope[-j] = -slope[j];
    }
    return kept;
}

// The changes' pulses summed at the samples: a change on the grid adds a run of the table, a
// contiguous add; any other is computed at each sample.
class SampledPulses {
  public:
    SampledPulses(std::span<const Change> written, double width, size_t count)
        : changes(written), pw50(width), table(pulse_table(width, count)) {
        for (const Change &c : written) {
            const long m = grid_index(c.t, count);
            run.push_back(m < 0 ? -1 : static_cast<long>(table.reach) - m);
        }
    }
    // Adds the signal at each sample to v, the changes in their order.
    void add_signal(std::span<double> v) const {
        for (size_t k = 0; k < changes.size();) {
            const Change &c = changes[k];
            if (run[k] < 0) {
                // Off the grid: at each sample, counted in int, which the loop's vector code
                // converts.
                const int n = static_cast<int>(v.size());
                for (int i = 0; i < n; i++) v[i] += c.s * pulse(-1 + i * sample_step - c.t, pw50).h;
                k++;
                continue;
            }
            // Up to four changes on the grid in a row in one pass over v, each sample's sum taken
            // in the changes' order as one pass a change takes it, to the last bit.
            size_t m = k;
            while (m < changes.size() && m - k < 4 && run[m] >= 0) m++;
            switch (m - k) {
            case 4:
                add_runs<4>(v, k);
                break;
            case 3:
                add_runs<3>(v, k);
                break;
            case 2:
                add_runs<2>(v, k);
                break;
            default:
                add_runs<1>(v, k);
            }
            k = m;
        }
    }
    // The slope at sample i.
    double slope(size_t i) const {
        double d = 0;
        for (size_t k = 0; k < changes.size(); k++) {
            const Change &c = changes[k];
            d += c.s * (run[k] >= 0 ? table.slope[static_cast<size_t>(run[k]) + i]
                                    : pulse(sample_time(i) - c.t, pw50).slope);
        }
        return d;
    }

  private:
    std::span<const Change> changes;
    double pw50;
    const PulseTable &table;
    std::vector<long> run; // each change's first entry in the table, -1 off the grid

    // The runs of the table of the N changes from k on, all on the grid, added to v.
    template <int N> void add_runs(std::span<double> v, size_t k) const {
        const double *r[N];
        double s[N];
        for (int j = 0; j < N; j++) {
            r[j] = table.h.data() + run[k + j];
            s[j] = changes[k + j].s;
        }
        for (size_t i = 0; i < v.size(); i++) {
            double sum = v[i];
            for (int j = 0; j < N; j++) sum += s[j] * r[j][i];
            v[i] = sum;
        }
    }
};

// The signal's slope at t, term by term as the samples' slope was first summed: the sign it
// gives is the one every reading before has seen.
double slope_at(std::span<const Change> changes, double pw50, double t) {
    double d = 0;
    for (const Change &c : changes) d += c.s * pulse(t - c.t, pw50).slope;
    return d;
}

// The signal's slope at t, the next two derivatives, and the most |v'''| can be within a step
// of t, for Newton's steps, which need them close rather than to the last bit: one division a
// change. In a = 2u / PW50 = b u and q = 1 / (1 + a^2) a pulse's derivatives are -2 b a q^2,
// 2 b^2 (3 a^2 - 1) q^3 and 24 b^3 a (1 - a^2) q^4; the last is at most 24 b^3 |a| q^3, and
// within d = b step of a at most 24 b^3 (|a| + d) (q (1 + 2 |a| d))^3.
struct Bend {
    double slope, curve, third, third_most;
};
Bend bend_at(std::span<const Change> changes, double pw50, double t) {
    const double b = 2 / pw50, d = b * sample_step;
    Bend sum{0, 0, 0, 0};
    for (const Change &c : changes) {
        const double a = b * (t - c.t), a2 = a * a, q = 1 / (1 + a2), q2 = q * q;
        sum.slope += c.s * a * q2;
        sum.curve += c.s * (3 * a2 - 1) * q2 * q;
        sum.third += c.s * a * (1 - a2) * q2 * q2;
        const double r = q * (1 + 2 * std::fabs(a) * d);
        sum.third_most += std::abs(c.s) * (std::fabs(a) + d) * r * r * r;
    }
    return {-2 * b * sum.slope, 2 * b * b * sum.curve, 24 * b * b * b * sum.third,
            24 * b * b * b * sum.third_most};
}

// Where the slope is 0 between lo and hi, d_lo and d_hi the slope there (d_lo not 0), and the
// curvature there: Newton's steps from where the two cross 0, kept inside the bracket by halving
// it where a step would leave it, until a step is short and its error (its square times the
// third derivative over twice the curvature) below 1e-14. Found only where the curvature keeps
// its sign over the bracket (it changes there by at most a step times the most |v'''|), so that
// the zero is the bracket's only one.
struct Zero {
    bool found;
    double t, curve;
};
Zero slope_zero(std::span<const Change> changes, double pw50, double lo, double hi, double d_lo,
                double d_hi) {
    double t = lo + d_lo / (d_lo - d_hi) * (hi - lo);
    for (int k = 0; k < 64; k++) {
        const Bend at = bend_at(changes, pw50, t);
        const bool alone = (d_lo > 0 ? -at.curve : at.curve) > sample_step * at.third_most;
        if (!alone) return {false, 0, 0};
        if (at.slope == 0) return {true, t, at.curve};
        ((at.slope > 0) == (d_lo > 0) ? lo : hi) = t;
        const double step = -at.slope / at.curve;
        if (std::fabs(step) <= 1e-7 && std::fabs(at.third * step * step / (2 * at.curve)) <= 1e-14)
            return {true, t + step, at.curve};
        t = t + step > lo && t + step < hi ? t + step : (lo + hi) / 2;
    }
    return {false, 0, 0};
}

// The peak between samples i and i + 1, d_lo and d_hi the slope there: the bisection on the
// slope from the sample to 1e-11 (about 30 halvings, which keep the sign change, so that it ends
// on a maximum) and its midpoint, to the last bit. Each halving goes to the side of the slope's
// zero, found first; the slope is evaluated only at a midpoint so near the zero that rounding
// decides its sign.
Peak refined(std::span<const Change> changes, double pw50, size_t i, double d_lo, double d_hi) {
    double lo = sample_time(i), hi = lo + sample_step;
    const Zero zero = slope_zero(changes, pw50, lo, hi, d_lo, d_hi);
    const double reach =
        !zero.found // how far rounding may move the zero
            ? INFINITY
            : 1e-12 + 1e-14 * static_cast<double>(changes.size()) / (pw50 * std::fabs(zero.curve));
    for (int k = 0; k < 64 && hi - lo > 1e-11; k++) {
        const double mid = (lo + hi) / 2;
        bool before = mid < zero.t;
        if (std::fabs(mid - zero.t) <= reach) {
            const double d = slope_at(changes, pw50, mid);
            before = d_lo > 0 ? d > 0 : d < 0;
        }
        lo = before ? mid : lo; // selected, not branched on: the path cannot be foretold
        hi = before ? hi : mid;
    }
    const double t = (lo + hi) / 2;
    return {t, read_signal(changes, pw50, t)};
}

// The peaks without noise, v the signal at the samples: each place where the slope changes sign
// between two samples so that |v| is at its highest, found there on no grid, kept where
// |v| >= 0.5. Only the samples where such a peak can be are looked at: within a step of it |v|
// is lower by at most half the most |v''| times a step squared. There the slope's sign is the
// central difference's where that is further from 0 than its error can be (a step squared
// over 6 times the most |v'''|), and the slope is summed only at the samples where it is not.
std::vector<Peak> exact_peaks(std::span<const Change> changes, double pw50,
                              const SampledPulses &pulses, const std::vector<double> &v) {
    double weight = 0;
    for (const Change &c : changes) weight += std::abs(c.s);
    // The most |h''| and |h'''| of a pulse: 2 b^2 and, within 4.67 b^3, b = 2 / PW50.
    const double b = 2 / pw50, step = sample_step;
    const double low = 0.5 - weight * 2 * b * b * step * step / 2 - 1e-9,
                 unsure = (weight * 4.67 * b * b * b * step * step / 6 + 1e-9) * 2 * step;
    // The slope at sample i; where it is so near 0 that the table's rounding might have changed
    // its sign, as the direct sum gives it.
    auto slope = [&](size_t i) {
        const double d = pulses.slope(i);
        return std::fabs(d) < 1e-10 ? slope_at(changes, pw50, sample_time(i)) : d;
    };
    // 2 steps times the central difference at sample i, 0 (unsure) at the ends.
    auto central = [&](size_t i) { return i > 0 && i + 1 < v.size() ? v[i + 1] - v[i - 1] : 0.0; };
    auto sign = [&](size_t i) {
        const double d = std::fabs(central(i)) > unsure ? central(i) : slope(i);
        return d > 0 ? 1 : d < 0 ? -1 : 0;
    };
    std::vector<Peak> peaks;
    for (size_t i = 0; i + 1 < v.size(); i++) {
        const bool high = std::min(v[i], v[i + 1]) >= low, deep = std::max(v[i], v[i + 1]) <= -low;
        if (!(high | deep)) continue; // most samples: neither can be near a peak
        const double here = central(i), next = central(i + 1);
        // Passed over where the central differences alone rule a top and a bottom out, with
        // no branch between the tests.
        const bool maybe_top = high & (here > -unsure) & (next < unsure),
                   maybe_bottom = deep & (here < unsure) & (next > -unsure);
        if (!(maybe_top | maybe_bottom)) continue;
        const int s = sign(i), s_next = sign(i + 1);
        const bool top = high && s > 0 && s_next <= 0, bottom = deep && s < 0 && s_next >= 0;
        if (!top && !bottom) continue;
        const Peak p = refined(changes, pw50, i, slope(i), slope(i + 1));
        if ((top ? p.v : -p.v) >= 0.5) peaks.push_back(p);
    }
    return peaks;
}

// The peaks with noise: each sample's own noise makes the top of a pulse a cluster of local
// highs, and its flanks cross 0.5 more than once, so the detector gates: a gate opens where
// |v| reaches 0.5 and closes where v changes sign, between one pulse and the next of the
// other polarity; each opening gives one peak, its highest |v|.
std::vector<Peak> sampled_peaks(const std::vector<double> &v) {
    std::vector<Peak> peaks;
    bool open = false;
    for (size_t i = 0; i < v.size(); i++) {
        const double a = std::fabs(v[i]);
        if (open && (v[i] > 0) != (peaks.back().v > 0)) open = false;
        if (a < 0.5) continue;
        const Peak here{sample_time(i), v[i]};
        if (!open)
            peaks.push_back(here);
        else if (a > std::fabs(peaks.back().v))
            peaks.back() = here;
        open = true;
    }
    return peaks;
}

// The samples through a first-order high-pass filter of time constant tau cells, at rest before
// the first: y_i = a (y_(i-1) + x_i - x_(i-1)), a = tau / (tau + the step). Where the recording
// has DC the baseline wanders.
void high_pass(std::vector<double> &v, double tau) {
    const double a = tau / (tau + sample_step);
    double before = 0, out = 0;
    for (double &x : v) {
        out = a * (out + x - before);
        before = x;
        x = out;
    }
}

// Peaks found on the samples of a signal with no noise but filtered, each moved to the top of
// the parabola through it and its two neighbours.
std::vector<Peak> refined(std::vector<Peak> peaks, const std::vector<double> &v) {
    for (Peak &p : peaks) {
        const size_t i = static_cast<size_t>(std::lround((p.t + 1) / sample_step));
        if (i == 0 || i + 1 >= v.size()) continue;
        const double left = v[i - 1], right = v[i + 1], curve = left - 2 * v[i] + right;
        if (curve == 0) continue;
        const double d = (left - right) / (2 * curve);
        p.t += d * sample_step;
        p.v = v[i] - (left - right) * d / 4;
    }
    return peaks;
}

// The index of the centre nearest t, the first or the last for a t outside them; centres
// not empty and in order.
size_t nearest(const std::vector<double> &centres, double t) {
    const size_t k = std::lower_bound(centres.begin(), centres.end(), t) - centres.begin();
    if (k == 0) return 0;
    if (k == centres.size()) return k - 1;
    return t - centres[k - 1] <= centres[k] - t ? k - 1 : k;
}

// Each written change with the peak nearest its window's centre, within tw of it.
void pair_up(Reading &r) {
    r.pairs.assign(r.written.size(), {});
    r.extra.assign(r.peaks.size(), true);
    for (size_t c = 0; c < r.written.size(); c++) {
        const double at = r.written[c].at;
        int best = -1;
        for (size_t p = 0; p < r.peaks.size(); p++) {
            const double off = std::fabs(r.peaks[p].t - at);
            if (off <= r.tw && (best < 0 || off < std::fabs(r.peaks[best].t - at)))
                best = static_cast<int>(p);
        }
        if (best < 0) continue;
        const double shift = r.peaks[best].t - at;
        r.pairs[c] = {best, shift, (r.tw / 2 - std::fabs(shift)) / (r.tw / 2)};
        r.extra[best] = false;
    }
}

// Whether the record follows the convention of that name now.
bool follows(const Code &code, const char *name) {
    const Convention *c = convention_of(code);
    return c && std::strcmp(c->name, name) == 0;
}

// The data bits the windows give back by the code's rule: a window's strongest peak, -1 for
// a window with none. A convention reads by its own rule: NRZ-S a 1 where there is no change,
// IEEE 802.3's PE a 1 from low to high, the other RLL(2,7) table by that table.
std::string bits_from(const Code &code, Way way, const std::vector<int> &strongest,
                      const std::vector<Peak> &peaks, size_t n) {
    std::string bits;
    std::vector<short> channel;
    for (int p : strongest) channel.push_back(p >= 0 ? 1 : 0);
    const bool space = follows(code, "nrzi-space"), ieee = follows(code, "pe-ieee");
    switch (way) {
    case Way::nrzi:
        for (short c : channel) bits += (c != 0) != space ? '1' : '0';
        break;
    case Way::clocked: // the middle of cell i is window 2i, the boundaries' clocks not read
        for (size_t i = 0; i < n; i++) bits += channel[2 * i] ? '1' : '0';
        break;
    case Way::phase: // high to low in the middle is a 1
        for (size_t i = 0; i < n; i++) {
            const int p = strongest[2 * i];
            bits += p < 0 ? '?' : (peaks[p].v < 0) != ieee ? '1' : '0';
        }
        break;
    case Way::gcr:
        bits = gcr_decoded(channel);
        break;
    case Way::rll27:
        bits = follows(code, "rll27-wd") ? rll27_decoded(channel, rll27_wd_words)
                                         : rll27_decoded(channel);
        break;
    case Way::rll17:
        bits = rll17_decoded(channel);
        break;
    case Way::none:
        break;
    }
    bits.resize(std::min(bits.size(), n)); // the padding's bits are not the sequence's
    return bits;
}

} // namespace

bool readable(const Code &code) {
    return way_of(code) != Way::none;
}

std::vector<Change> changes_of(const Code &code, std::span<const short> bits) {
    std::vector<Change> out;
    const Way way = way_of(code);
    if (way == Way::none) return out;
    const std::vector<short> e = code.encode(bits);
    if (code.kind == Kind::channel) {
        // Recorded NRZI, starting low: a change in the middle of every channel 1.
        const double r = per_channel_bit(code);
        short s = 1;
        for (size_t j = 0; j < e.size(); j++)
            if (e[j] == 1) {
                const double t = (static_cast<double>(j) + 0.5) * r;
                out.push_back({t, s, t});
                s = static_cast<short>(-s);
            }
        return out;
    }
    // Between two half cells of different levels; the last half cell's end, t = n, is not inside.
    for (size_t i = 0; i + 1 < e.size(); i++)
        if (e[i] != e[i + 1]) {
            const double t = static_cast<double>(i + 1) / 2;
            out.push_back({t, static_cast<short>(e[i + 1] == 1 ? 1 : -1), t});
        }
    return out;
}

double band_length(const Code &code, std::span<const short> bits) {
    if (code.kind == Kind::channel && way_of(code) != Way::none)
        return static_cast<double>(code.encode(bits).size()) * per_channel_bit(code);
    return static_cast<double>(bits.size());
}

std::vector<double> window_centres(const Code &code, std::span<const short> bits) {
    std::vector<double> centres;
    const double n = static_cast<double>(bits.size());
    switch (way_of(code)) {
    case Way::nrzi:
        for (double t = 0.5; t < n; t++) centres.push_back(t);
        break;
    case Way::clocked:
    case Way::phase:
        for (size_t k = 1; k < 2 * bits.size(); k++) centres.push_back(static_cast<double>(k) / 2);
        break;
    case Way::gcr:
    case Way::rll27:
    case Way::rll17: {
        const size_t count = code.encode(bits).size();
        for (size_t j = 0; j < count; j++)
            centres.push_back((static_cast<double>(j) + 0.5) * per_channel_bit(code));
        break;
    }
    case Way::none:
        break;
    }
    return centres;
}

double window_width(const Code &code) {
    switch (way_of(code)) {
    case Way::nrzi:
        return 1;
    case Way::clocked:
    case Way::phase:
        return 0.5;
    case Way::none:
        return 0;
    default:
        return per_channel_bit(code);
    }
}

double read_signal(std::span<const Change> changes, double pw50, double t) {
    double v = 0;
    for (const Change &c : changes) v += c.s * pulse(t - c.t, pw50).h;
    return v;
}

Reading read_back(const Code &code, std::span<const short> bits, std::vector<Change> written,
                  const ReadSettings &settings) {
    Reading r;
    r.written = std::move(written);
    r.length = band_length(code, bits);
    r.centres = window_centres(code, bits);
    r.tw = window_width(code);
    // Samples from -1 to L + 1, both ends included; L is a whole number of half or fifth cells.
    const size_t count = static_cast<size_t>(std::lround((r.length + 2) / sample_step)) + 1;
    r.samples.assign(count, 0);
    const SampledPulses pulses(r.written, settings.pw50, count);
    pulses.add_signal(r.samples);
    if (settings.sigma > 0) { // the peaks are found from the samples alone
        const std::span<const double> noise = noise_numbers(settings.seed, code.name, count);
        for (size_t i = 0; i < count; i++) r.samples[i] += settings.sigma * noise[i];
    }
    if (settings.ac > 0) high_pass(r.samples, settings.ac);
    if (settings.sigma > 0)
        r.peaks = sampled_peaks(r.samples);
    else if (settings.ac > 0)
        r.peaks = refined(sampled_peaks(r.samples), r.samples);
    else
        r.peaks = exact_peaks(r.written, settings.pw50, pulses, r.samples);
    pair_up(r);
    const Way way = way_of(code);
    if (way == Way::none || r.centres.empty()) return r;
    std::vector<int> strongest(r.centres.size(), -1);
    for (size_t p = 0; p < r.peaks.size(); p++) {
        int &s = strongest[nearest(r.centres, r.peaks[p].t)];
        if (s < 0 || std::fabs(r.peaks[p].v) > std::fabs(r.peaks[s].v)) s = static_cast<int>(p);
    }
    r.bits = bits_from(code, way, strongest, r.peaks, bits.size());
    for (size_t i = 0; i < bits.size(); i++)
        if (i >= r.bits.size() || r.bits[i] != (bits[i] == 1 ? '1' : '0')) r.errors++;
    return r;
}

Reading read_back(const Code &code, std::span<const short> bits, const ReadSettings &settings) {
    return read_back(code, bits, changes_of(code, bits), settings);
}

std::vector<Change> dropped(std::vector<Change> changes, int k) {
    if (k >= 1 && static_cast<size_t>(k) <= changes.size())
        changes.erase(changes.begin() + (k - 1));
    return changes;
}
