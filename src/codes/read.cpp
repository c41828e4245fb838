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

// A change's pulse u cells after the change (before it for u < 0), and its slope there.
struct Pulse {
    double h, slope;
};
Pulse pulse(double u, double pw50) {
    const double a = 2 * u / pw50, h = 1 / (1 + a * a);
    return {h, -4 * a / pw50 * h * h};
}

double slope_at(std::span<const Change> changes, double pw50, double t) {
    double d = 0;
    for (const Change &c : changes) d += c.s * pulse(t - c.t, pw50).slope;
    return d;
}

// The signal and its slope at the samples, without noise: one pass over the changes a sample.
void sampled(std::span<const Change> changes, double pw50, std::vector<double> &v,
             std::vector<double> &slope) {
    for (size_t i = 0; i < v.size(); i++) {
        const double t = -1 + static_cast<double>(i) * sample_step;
        double sum = 0, d = 0;
        for (const Change &c : changes) {
            const Pulse p = pulse(t - c.t, pw50);
            sum += c.s * p.h;
            d += c.s * p.slope;
        }
        v[i] = sum;
        slope[i] = d;
    }
}

// The peaks without noise: each place where the slope changes sign between two samples so
// that |v| is at its highest, found there by bisection on the slope (which keeps the sign
// change, so that it ends on a maximum), kept where |v| >= 0.5.
std::vector<Peak> exact_peaks(std::span<const Change> changes, double pw50,
                              const std::vector<double> &slope) {
    std::vector<Peak> peaks;
    for (size_t i = 0; i + 1 < slope.size(); i++) {
        const bool top = slope[i] > 0 && slope[i + 1] <= 0,
                   bottom = slope[i] < 0 && slope[i + 1] >= 0;
        if (!top && !bottom) continue;
        double lo = -1 + static_cast<double>(i) * sample_step, hi = lo + sample_step;
        for (int k = 0; k < 64 && hi - lo > 1e-11; k++) { // 30 halvings of a sample
            const double mid = (lo + hi) / 2, d = slope_at(changes, pw50, mid);
            ((top ? d > 0 : d < 0) ? lo : hi) = mid;
        }
        const double t = (lo + hi) / 2, v = read_signal(changes, pw50, t);
        if ((top ? v : -v) >= 0.5) peaks.push_back({t, v});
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
        const Peak here{-1 + static_cast<double>(i) * sample_step, v[i]};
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
    std::vector<double> slope(count);
    sampled(r.written, settings.pw50, r.samples, slope);
    if (settings.sigma > 0) {
        Noise noise(settings.seed, code.name);
        for (double &v : r.samples) v += settings.sigma * noise.next();
    }
    if (settings.ac > 0) high_pass(r.samples, settings.ac);
    if (settings.sigma > 0)
        r.peaks = sampled_peaks(r.samples);
    else if (settings.ac > 0)
        r.peaks = refined(sampled_peaks(r.samples), r.samples);
    else
        r.peaks = exact_peaks(r.written, settings.pw50, slope);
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
