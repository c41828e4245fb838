#include "flow/lesson.h"

#include <string>

#include "codes/codes.h"
#include "codes/stores.h"
#include "texts/texts.h"

namespace {

// What the band draws in bit k's cell, read from its store: a change of level at the cell's
// start (never in the first cell, which has nothing before it on the band) and in its middle;
// for an impulse code the impulse's sign (0 for none), standing at the start or in the middle.
struct Seen {
    bool start, middle;
    short impulse;
};

Seen seen_in(const Band &b, short k) {
    const short *s = b.store.data();
    if (impulses(b)) {
        short v = s[k];
        return {v != 0 && !b.dfz, v != 0 && b.dfz != 0, v};
    }
    return {k > 0 && s[2 * k - 1] != s[2 * k], s[2 * k] != s[2 * k + 1], 0};
}

std::string where(const Band &b, const Seen &f) {
    if (impulses(b)) {
        if (f.impulse == 0) return text(Text::lesson_no_impulse);
        return std::string(text(f.impulse > 0 ? Text::lesson_up : Text::lesson_down)) + " " +
               text(f.start ? Text::lesson_at_start : Text::lesson_in_middle);
    }
    if (f.start && f.middle) return text(Text::lesson_start_and_middle);
    if (f.start) return text(Text::lesson_at_start);
    if (f.middle) return text(Text::lesson_in_middle);
    return text(Text::lesson_no_change);
}

// Whether the band drew an impulse before bit k's cell: the next one is of the opposite sign.
bool impulse_before(const Band &b, short k) {
    for (short j = 0; j < k; j++)
        if (b.store[j] != 0) return true;
    return false;
}

// Each code's reason, chosen first by what the cell shows, so that it always fits the words,
// then by the bits that made it.
Text why_nrzi(const Band &, const Seen &f, short) {
    return f.middle ? Text::why_nrzi_one : Text::why_nrzi_zero;
}

Text why_fm(const Band &, const Seen &f, short) {
    if (!f.start) return f.middle ? Text::why_fm_first_one : Text::why_fm_first_zero;
    return f.middle ? Text::why_fm_one : Text::why_fm_zero;
}

Text why_mfm(const Band &, const Seen &f, short k) {
    if (f.start) return Text::why_mfm_zero_after_zero;
    if (f.middle) return Text::why_mfm_one;
    return k == 0 ? Text::why_mfm_first_zero : Text::why_mfm_zero_after_one;
}

// M2FM keeps MFM's clock between two 0 bits only where no 0 comes before the two.
Text why_m2fm(const Band &, const Seen &f, short k) {
    if (f.start) return Text::why_m2fm_clock;
    if (f.middle) return Text::why_mfm_one;
    if (k == 0) return Text::why_mfm_first_zero;
    return secv[k - 1] == 1 ? Text::why_mfm_zero_after_one : Text::why_m2fm_no_clock;
}

Text why_pe(const Band &, const Seen &f, short k) {
    bool one = secv[k] == 1;
    if (f.start) return one ? Text::why_pe_one_again : Text::why_pe_zero_again;
    return one ? Text::why_pe_one : Text::why_pe_zero;
}

Text why_tb(const Band &b, const Seen &f, short k) {
    if (f.impulse == 0) return k == 0 ? Text::why_first_bit : Text::why_tb_same;
    return impulse_before(b, k) ? Text::why_tb_next : Text::why_tb_first;
}

Text why_duo(const Band &, const Seen &f, short k) {
    if (f.impulse > 0) return Text::why_duo_ones;
    if (f.impulse < 0) return Text::why_duo_zeros;
    return k == 0 ? Text::why_first_bit : Text::why_duo_differ;
}

Text why_bip(const Band &b, const Seen &f, short k) {
    if (f.impulse == 0) return Text::why_bip_zero;
    return impulse_before(b, k) ? Text::why_bip_next : Text::why_bip_first;
}

struct Reasons {
    void (*encode)(short n);
    Text (*why)(const Band &b, const Seen &f, short k);
};
constexpr Reasons reasons[] = {{NRZI, why_nrzi}, {FM, why_fm}, {MFM, why_mfm}, {M2FM, why_m2fm},
                               {PE, why_pe},     {TB, why_tb}, {DUO, why_duo}, {BIP, why_bip}};

} // namespace

Said said_of(const Band &b, short k) {
    Seen f = seen_in(b, k);
    for (const Reasons &r : reasons)
        if (r.encode == b.encode) return {where(b, f), text(r.why(b, f, k))};
    return {where(b, f), ""};
}

std::string lesson_line(const Band &b, short k) {
    Said s = said_of(b, k);
    return padded(label(b)) + s.where + (s.why.empty() ? "" : ": " + s.why);
}

std::string bit_lesson(short k) {
    std::string said = text(Text::lesson_bit, {std::to_string(k + 1), secv[k] == 1 ? "1" : "0"});
    said += "\n";
    for (const Band *b : bands_from_top())
        if (b->encode) said += lesson_line(*b, k) + "\n";
    return said;
}

std::string lesson_text(short n) {
    std::string said;
    for (short k = 0; k < n; k++) said += bit_lesson(k);
    return said;
}
