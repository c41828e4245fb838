// The table of conventions and the one place that turns the records into their variants.
#include "codes/conventions.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "codes/reasons.h"
#include "codes/rules.h"
#include "codes/stores.h"

namespace {

// A variant's first screen: its rule over the bits in secv written into the code's store, so
// that the screen draws exactly what the rule gives. As a record's fill: a level or impulse
// code's (per_bit 2 or 1) takes the store's count and returns it, a channel code's (per_bit 0)
// takes the bits and returns its channel bits' count.
template <Rule *rule, short per_bit, auto &store> short filled_by(short count) {
    const short n = per_bit > 0 ? static_cast<short>(count / per_bit) : count;
    const std::vector<short> entries = rule(std::span<const short>(secv, static_cast<size_t>(n)));
    const size_t kept = std::min(entries.size(), std::size(store));
    std::copy_n(entries.begin(), kept, store);
    return per_bit > 0 ? count : static_cast<short>(kept);
}

// clang-format off
const Convention table[] = {
    {"pe-ieee", "PE", pe_ieee_rule, filled_by<pe_ieee_rule, 2, pe>, why_pe_ieee,
     Text::mark_pe_ieee, Text::convention_pe_ieee},
    {"nrzi-space", "NRZI", nrzi_space_rule, filled_by<nrzi_space_rule, 2, nrzi>, why_nrzi_space,
     Text::mark_nrzi_space, Text::convention_nrzi_space},
    {"tb-dicode", "TB", tb_dicode_rule, filled_by<tb_dicode_rule, 1, tb>, why_tb_dicode,
     Text::mark_tb_dicode, Text::convention_tb_dicode},
    {"duo-precoded", "DUO", duo_precoded_rule, filled_by<duo_precoded_rule, 1, duo>,
     why_duo_precoded, Text::mark_duo_precoded, Text::convention_duo_precoded},
    {"rll27-wd", "RLL27", rll27_wd_rule, filled_by<rll27_wd_rule, 0, rll27>, nullptr,
     Text::count, Text::convention_rll27_wd},
};
// clang-format on

// Each record changed, with what it was before, to put back.
std::vector<std::pair<Code *, Code>> &changed() {
    static std::vector<std::pair<Code *, Code>> records;
    return records;
}

std::vector<const Convention *> &applied() {
    static std::vector<const Convention *> list;
    return list;
}

} // namespace

std::span<const Convention> conventions() {
    return table;
}

const Convention *convention_named(std::string_view name) {
    for (const Convention &c : table)
        if (name == c.name) return &c;
    return nullptr;
}

void apply_conventions(std::span<const std::string> names) {
    for (auto &[record, was] : changed()) *record = was;
    changed().clear();
    applied().clear();
    for (const Convention &c : table) {
        if (std::find(names.begin(), names.end(), c.name) == names.end()) continue;
        Code *record = record_to_vary(c.code);
        if (!record) continue;
        changed().push_back({record, *record});
        record->encode = c.encode;
        record->fill = c.fill;
        if (c.why) record->why = c.why;
        if (c.mark != Text::count) record->mark = c.mark;
        applied().push_back(&c);
    }
}

std::vector<const Convention *> applied_conventions() {
    return applied();
}

const Convention *convention_of(const Code &code) {
    for (const Convention *c : applied())
        if (record_to_vary(c->code) == &code) return c;
    return nullptr;
}

std::string conventions_note() {
    std::string names;
    for (const Convention *c : applied())
        names += (names.empty() ? "" : ", ") + std::string(c->name);
    return names.empty() ? "" : text(Text::conventions_footer, {names});
}
