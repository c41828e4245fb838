#include "views/question.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "codes/stores.h"
#include "console/clock.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "texts/texts.h"

namespace {

constexpr short fewest_bits = 4, most_bits = 12;
// Draws of a sequence for a name question before it becomes a decode question, so that no seed
// can keep it drawing; no code needs nearly so many. The rarest, TB, draws a band that no other
// code draws on none of the 4-bit sequences, and on a fifth of those of 4 to 12 bits, each
// length as likely.
constexpr int name_draws = 1000;

// 0 to count - 1, as the random sequence takes its bits.
int drawn(int count) {
    return static_cast<int>(pc::rand()) * count / 32768;
}

std::string drawn_bits() {
    short n = static_cast<short>(fewest_bits + drawn(most_bits - fewest_bits + 1));
    secventa_oarecare(n);
    return sequence_bits(n);
}

// The codes a question may be on (nameable), in the order a question's code is drawn from:
// by their quiz_place, those without one after them in the order of codes().
std::vector<const Code *> question_codes() {
    std::vector<const Code *> list;
    for (short place = 0; place < short(codes().size()); place++)
        for (const Code *c : codes())
            if (c->nameable && c->quiz_place == place) list.push_back(c);
    for (const Code *c : codes())
        if (c->nameable && c->quiz_place < 0) list.push_back(c);
    return list;
}

// The character of an entry in --print's notation: 0 and 1 for levels, +, - and 0 for impulses.
char symbol(const Code &code, short v) {
    if (code.kind == Kind::impulse) return v > 0 ? '+' : v < 0 ? '-' : '0';
    return v == 1 ? '1' : '0';
}

// Whether the code draws, for some sequence of n bits that begins with bits and that the run
// rule followed takes, the band given. Each bit is tried after the bits before it and kept only
// while the code's entries for the bits so far are the band's first ones: a rule's entries for
// a sequence's first bits are those it gives the first bits alone (tests/question_test.cpp
// holds every record that may be named to it), so a start that draws otherwise is passed over
// with every sequence after it, and the walk follows the few that fit.
bool draws_band(const Code &code, const std::string &band, std::vector<short> &bits, short n,
                bool any) {
    const std::vector<short> entries = code.encode(bits);
    if (entries.size() > band.size()) return false;
    for (size_t k = 0; k < entries.size(); k++)
        if (symbol(code, entries[k]) != band[k]) return false;
    if (bits.size() == static_cast<size_t>(n)) return entries.size() == band.size();
    for (short b : {0, 1}) {
        const size_t at = bits.size();
        // A fourth equal bit in a row breaks the run rule, for every sequence that starts so.
        if (!any && at >= 3 && bits[at - 1] == b && bits[at - 2] == b && bits[at - 3] == b)
            continue;
        bits.push_back(b);
        bool found = draws_band(code, band, bits, n, any);
        bits.pop_back();
        if (found) return true;
    }
    return false;
}

// Whether no other code draws the same band for any sequence of as many bits that the run rule
// followed takes: shown the band alone, a student could not tell the two codes apart.
bool told_apart(const Code &code, const std::string &band, short n) {
    const bool any = runs_followed() == Runs::any;
    std::vector<short> bits;
    bits.reserve(static_cast<size_t>(n));
    for (const Code *other : codes()) {
        if (!other->nameable || other == &code || other->kind != code.kind) continue;
        if (draws_band(*other, band, bits, n, any)) return false;
    }
    return true;
}

bool is_bit(char c) {
    return c == '0' || c == '1';
}
bool is_impulse(char c) {
    return c == '+' || c == '-' || c == '0';
}

// The code a question may be on of that name, in any case; null for none.
const Code *question_code_named(const std::string &name) {
    const Code *c = code_named(name);
    return c && c->nameable ? c : nullptr;
}

bool well_formed(const Question &q, const std::string &a) {
    size_t n = q.bits.size();
    switch (q.ask) {
    case Ask::decode:
        return a.size() == n && std::all_of(a.begin(), a.end(), is_bit);
    case Ask::encode:
        return a.size() == q.band.size() &&
               std::all_of(a.begin(), a.end(), impulses(*q.code) ? is_impulse : is_bit);
    case Ask::name:
        return question_code_named(a) != nullptr;
    }
    return false;
}

// The codes a name question takes, as a list in the program's language.
std::string names_asked() {
    std::vector<const Code *> asked;
    for (const Code *c : codes())
        if (c->nameable) asked.push_back(c);
    std::string names;
    for (size_t k = 0; k < asked.size(); k++)
        names += std::string(k == 0                  ? ""
                             : k + 1 == asked.size() ? text(Text::list_or)
                                                     : ", ") +
                 asked[k]->name;
    return names;
}

// The band with its levels swapped, as it would be drawn starting high.
std::string inverse(const std::string &band) {
    std::string out = band;
    for (char &c : out) c = c == '0' ? '1' : c == '1' ? '0' : c;
    return out;
}

// The right band an answer is held against: the band shown, or, for a band typed on a code
// whose bits are in its changes alone and starting high, the band inverted.
std::string band_held_against(const Question &q, const std::string &band) {
    if (q.ask == Ask::encode && q.code->changes_only && !band.empty() && !q.band.empty() &&
        band[0] != q.band[0])
        return inverse(q.band);
    return q.band;
}

} // namespace

std::vector<short> bits_of(const std::string &bits) {
    std::vector<short> out;
    for (char c : bits) out.push_back(c == '1' ? 1 : 0);
    return out;
}

std::string band_of(const Code &code, const std::string &bits) {
    std::string symbols;
    for (short v : code.encode(bits_of(bits))) symbols += symbol(code, v);
    return symbols;
}

void put_in_stores(const Question &q) {
    short n = static_cast<short>(std::min(q.bits.size(), std::size(secv) - 2));
    std::fill(std::begin(secv), std::end(secv), 0);
    for (short i = 0; i < n; i++) secv[i] = q.bits[i] == '1' ? 1 : 0;
    clear_code_stores();
    if (q.code->fill) fill_store(*q.code, static_cast<short>(q.code->per_bit * n));
}

Said said_of(const Question &q, short k) {
    return said_of(*q.code, bits_of(q.bits), k);
}

Question next_question() {
    Question q{};
    q.ask = static_cast<Ask>(drawn(3));
    const std::vector<const Code *> drawable = question_codes();
    q.code = drawable[static_cast<size_t>(drawn(static_cast<int>(drawable.size())))];
    for (int draws = 0;; draws++) {
        q.bits = drawn_bits();
        q.band = band_of(*q.code, q.bits);
        if (q.ask != Ask::name || told_apart(*q.code, q.band, static_cast<short>(q.bits.size())))
            break;
        if (draws == name_draws) {
            q.ask = Ask::decode;
            break;
        }
    }
    return q;
}

std::string trimmed(const std::string &answer) {
    const char *blanks = " \t\r\n\v\f";
    size_t first = answer.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return answer.substr(first, answer.find_last_not_of(blanks) + 1 - first);
}

std::string band_answered(const Question &q, const std::string &answer) {
    std::string a = trimmed(answer);
    if (q.ask != Ask::decode) return a;
    return band_of(*q.code, a);
}

Verdict judge(const Question &q, const std::string &answer) {
    std::string a = trimmed(answer);
    if (!well_formed(q, a)) return Verdict::malformed;
    if (q.ask == Ask::name)
        return question_code_named(a) == q.code ? Verdict::right : Verdict::wrong;
    std::string band = band_answered(q, a);
    return band == band_held_against(q, band) ? Verdict::right : Verdict::wrong;
}

std::string right_answer(const Question &q) {
    switch (q.ask) {
    case Ask::decode:
        return q.bits;
    case Ask::encode:
        return q.band;
    case Ask::name:
        return q.code->name;
    }
    return "";
}

std::string what_is_asked(const Question &q) {
    if (q.ask == Ask::decode) return text(Text::quiz_bits_refused, {std::to_string(q.bits.size())});
    if (q.ask == Ask::encode)
        return text(impulses(*q.code) ? Text::quiz_impulses_refused : Text::quiz_levels_refused,
                    {std::to_string(q.band.size())});
    return text(Text::quiz_name_refused, {names_asked()});
}

std::string how_to_answer(const Question &q) {
    if (q.ask == Ask::decode) return text(Text::quiz_bits_asked, {std::to_string(q.bits.size())});
    if (q.ask == Ask::encode)
        return text(impulses(*q.code) ? Text::quiz_impulses_asked : Text::quiz_levels_asked,
                    {std::to_string(q.band.size())});
    return text(Text::quiz_name_asked, {names_asked()});
}

bool answered_inverted(const Question &q, const std::string &answer) {
    std::string a = trimmed(answer);
    return a != q.band && band_held_against(q, a) == a;
}

short first_wrong_bit(const Question &q, const std::string &band) {
    std::string right = band_held_against(q, band);
    for (size_t i = 0; i < right.size(); i++)
        if (i >= band.size() || band[i] != right[i])
            return static_cast<short>(i / static_cast<size_t>(q.code->per_bit));
    return -1;
}
