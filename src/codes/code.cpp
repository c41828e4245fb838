// The records of the twelve codes and the registry that lists them.
#include "codes/code.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "codes/codes.h"
#include "codes/density.h"
#include "codes/group.h"
#include "codes/reasons.h"
#include "codes/rules.h"
#include "codes/stores.h"

namespace {

// The store encoders as fill takes them: a level or impulse code's the store's count, which it
// returns; a group code's the bits, returning its channel bits' count, as it does itself.
template <void (*encoder)(short)> short filled(short count) {
    encoder(count);
    return count;
}

// The records: the sequence's, then the codes in the order of codes(). The store encoders
// draw the first screen, the rules (rules.cpp) every view past it. Each record's fields:
//   name, label, kind, per_bit, data, channel, mid_cell,
//   encode, fill, store, why, theory, paragraph, nameable, quiz_place, changes_only, mark
// clang-format off
const Code sequence{
    "SECV.", Text::band_sequence, Kind::bits, 1, 0, 0, false,
    bits_rule, nullptr, secv, nullptr, nullptr, Text::count, false, -1};
Code nrzi_code{
    "NRZI", Text::count, Kind::level, 2, 0, 0, false,
    nrzi_rule, filled<NRZI>, nrzi, why_nrzi, nrzi_density, Text::explain_nrzi,
    true, 0, true, Text::mark_nrzi};
Code fm_code{
    "FM", Text::count, Kind::level, 2, 0, 0, false,
    fm_rule, filled<FM>, fm, why_fm, biphase_density, Text::explain_fm,
    true, 1, true, Text::mark_fm};
Code mfm_code{
    "MFM", Text::count, Kind::level, 2, 0, 0, false,
    mfm_rule, filled<MFM>, mfm, why_mfm, miller_density, Text::explain_mfm,
    true, 2, true, Text::mark_mfm};
Code m2fm_code{
    "M2FM", Text::count, Kind::level, 2, 0, 0, false,
    m2fm_rule, filled<M2FM>, m2fm, why_m2fm, nullptr, Text::explain_m2fm,
    true, 3, true, Text::mark_m2fm};
Code pe_code{
    "PE", Text::count, Kind::level, 2, 0, 0, false,
    pe_rule, filled<PE>, pe, why_pe, biphase_density, Text::explain_pe,
    true, 4, false, Text::mark_pe};
Code tb_code{
    "TB", Text::count, Kind::impulse, 1, 0, 0, false,
    tb_rule, filled<TB>, tb, why_tb, bipolar_density, Text::explain_tb,
    true, 7, false, Text::mark_tb};
Code duo_code{
    "DUO", Text::count, Kind::impulse, 1, 0, 0, false,
    duo_rule, filled<DUO>, duo, why_duo, duobinary_density, Text::explain_duo,
    true, 5, false, Text::mark_duo};
Code bip_code{
    "BIP", Text::count, Kind::impulse, 1, 0, 0, true,
    bip_rule, filled<BIP>, bip, why_bip, bipolar_density, Text::explain_bip,
    true, 6, false, Text::mark_bip};
Code gcr_code{
    "GCR", Text::count, Kind::channel, 0, 4, 5, false,
    gcr_rule, GCR, gcr, nullptr, nullptr, Text::explain_gcr, false, -1, true};
Code rll27_code{
    "RLL27", Text::count, Kind::channel, 0, 1, 2, false,
    rll27_rule, RLL27, rll27, nullptr, nullptr, Text::explain_rll27, false, -1, true};
Code rll17_code{
    "RLL17", Text::count, Kind::channel, 0, 2, 3, false,
    rll17_rule, RLL17, rll17, nullptr, nullptr, Text::explain_rll17, false, -1, true};
// clang-format on

// The records a convention may change (conventions.cpp); the sequence's never changes.
Code *const own_records[] = {&nrzi_code, &fm_code,  &mfm_code, &m2fm_code,  &pe_code,   &tb_code,
                             &duo_code,  &bip_code, &gcr_code, &rll27_code, &rll17_code};

std::vector<const Code *> &registry() {
    static std::vector<const Code *> all = {&nrzi_code, &fm_code,    &mfm_code,  &m2fm_code,
                                            &pe_code,   &tb_code,    &duo_code,  &bip_code,
                                            &gcr_code,  &rll27_code, &rll17_code};
    return all;
}

// The records add_code copies, each where it stays put as more are added.
std::vector<std::unique_ptr<Code>> &added() {
    static std::vector<std::unique_ptr<Code>> records;
    return records;
}

bool same_in_any_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::span<const Code *const> codes() {
    return registry();
}

const Code &sequence_code() {
    return sequence;
}

const Code *code_named(std::string_view name) {
    if (same_in_any_case(name, sequence.name)) return &sequence;
    for (const Code *c : registry())
        if (same_in_any_case(name, c->name)) return c;
    return nullptr;
}

Code *record_to_vary(std::string_view name) {
    for (Code *c : own_records)
        if (name == c->name) return c;
    return nullptr;
}

void add_code(const Code &code) {
    added().push_back(std::make_unique<Code>(code));
    registry().push_back(added().back().get());
}

const char *label(const Code &code) {
    return code.label == Text::count ? code.name : text(code.label);
}

bool has_spectrum(const Code &code) {
    return code.kind == Kind::level || code.kind == Kind::impulse;
}

Seen seen_in(const Code &code, std::span<const short> entries, short k) {
    if (code.kind == Kind::impulse) {
        short v = entries[k];
        return {v != 0 && !code.mid_cell, v != 0 && code.mid_cell, v};
    }
    if (code.kind == Kind::level)
        return {k > 0 && entries[2 * k - 1] != entries[2 * k], entries[2 * k] != entries[2 * k + 1],
                0};
    return {};
}
