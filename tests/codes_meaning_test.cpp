// What each code means, checked over every sequence the program can be given of 1 to 12 bits
// (no four equal bits in a row) and a few of 20 bits. Each code's rule is stated over the bits
// alone; its encoder must write exactly the entries the rule names, leave every other entry of
// its store and every other store alone, and give the written entries the rule's values.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "codes/codes.h"
#include "support/stores_fixture.h"

namespace {

using Bits = std::vector<short>;

// Position p of the sequence; the positions after the last bit read 0.
short at(const Bits &b, int p) {
    return p < int(b.size()) ? b[p] : 0;
}

std::string fault(const char *what, int j) {
    return std::string(what) + " at entry " + std::to_string(j);
}

// Level k of a two-level code and level k-1 differ.
bool changes(const short *level, int k) {
    return level[k] != level[k - 1];
}

// Two-level codes inside the sequence: the first half of bit 0 is low, and the level changes
// at half-cell boundary k exactly when change_at(k) says so.
std::string levels_follow(const short *level, int len, const std::function<bool(int)> &change_at) {
    if (level[0] != 0) return fault("first half of bit 0 not low", 0);
    for (int k = 1; k < 2 * len; k++)
        if (changes(level, k) != change_at(k)) return fault("wrong change", k);
    return "";
}

// Symbols that alternate from one written entry to the next, the first one +1.
std::string alternates(const short *sym, int size, const std::function<bool(int)> &written) {
    short expect = +1;
    for (int j = 0; j < size; j++) {
        if (!written(j)) continue;
        if (sym[j] != expect) return fault("polarity out of turn", j);
        expect = static_cast<short>(-expect);
    }
    return "";
}

// Positions j-1 and j are both 0.
bool zero_pair(const Bits &b, int j) {
    return at(b, j - 1) == 0 && at(b, j) == 0;
}

// Entries that the impulse codes write: a boundary between unequal positions (TB), between
// equal ones (DUO), the trailing 0 included; a 1 bit (BIP).
bool tb_writes(const Bits &b, int j) {
    return j >= 1 && j <= int(b.size()) && at(b, j - 1) != at(b, j);
}
bool duo_writes(const Bits &b, int j) {
    return j >= 1 && j <= int(b.size()) && at(b, j - 1) == at(b, j);
}
bool bip_writes(const Bits &b, int j) {
    return j < int(b.size()) && b[j] == 1;
}

int size_of(const short *s) {
    return s == tb || s == duo || s == bip ? 21 : 44;
}

struct Code {
    const char *name;
    std::function<void(short len)> run;
    short *store;
    std::vector<short *> below; // stores it builds on, which it rewrites itself
    std::function<bool(const Bits &, int j)> written;
    std::function<std::string(const Bits &)> meaning;
};

const std::vector<Code> codes = {
    {"NRZI",
     [](short len) { NRZI(static_cast<short>(2 * len)); },
     nrzi,
     {},
     [](const Bits &b, int j) { return j < 2 * int(b.size()); },
     [](const Bits &b) {
         // Starts low; changes in the middle of every 1 bit and nowhere else.
         return levels_follow(nrzi, b.size(), [&](int k) { return k % 2 == 1 && b[k / 2] == 1; });
     }},
    {"FM",
     [](short len) { FM(static_cast<short>(2 * len)); },
     fm,
     {},
     [](const Bits &b, int j) { return j < 2 * int(b.size()); },
     [](const Bits &b) {
         // First cell starts low; changes at every cell start and in the middle of a 1 bit.
         return levels_follow(fm, b.size(), [&](int k) { return k % 2 == 0 || b[k / 2] == 1; });
     }},
    {"PE",
     [](short len) { PE(static_cast<short>(2 * len)); },
     pe,
     {},
     [](const Bits &b, int j) { return j <= 2 * int(b.size()); },
     [](const Bits &b) -> std::string {
         // A 1 is high then low, a 0 low then high; the half cell after the last bit is low.
         for (size_t i = 0; i < b.size(); i++)
             if (pe[2 * i] != b[i] || pe[2 * i + 1] != 1 - b[i]) return fault("wrong cell", 2 * i);
         if (pe[2 * b.size()] != 0)
             return fault("half cell after the last bit not low", 2 * b.size());
         return "";
     }},
    {"MFM",
     [](short len) { MFM(static_cast<short>(2 * len)); },
     mfm,
     {fm},
     [](const Bits &b, int j) { return j < 2 * int(b.size()) + 2; },
     [](const Bits &b) -> std::string {
         // Changes in the middle of every 1 bit and between two 0 bits, nowhere else inside.
         int len = b.size();
         auto inside = levels_follow(
             mfm, len, [&](int k) { return k % 2 == 1 ? b[k / 2] == 1 : zero_pair(b, k / 2); });
         if (!inside.empty()) return inside;
         // After the last bit: high in both halves when an odd number of neighbouring pairs,
         // the trailing 0 included, are not both 0.
         int pairs = 0;
         for (int j = 1; j <= len; j++) pairs += !zero_pair(b, j);
         for (int j : {2 * len, 2 * len + 1})
             if (mfm[j] != pairs % 2) return fault("wrong level after the last bit", j);
         return "";
     }},
    {"M2FM",
     [](short len) { M2FM(static_cast<short>(2 * len)); },
     m2fm,
     {fm, mfm},
     [](const Bits &b, int j) { return j < 2 * int(b.size()) + 4; },
     [](const Bits &b) -> std::string {
         // As MFM, but a change between two 0 bits stays only where the cell before began with
         // none: clock[j], the change at the start of bit j.
         int len = b.size();
         std::vector<bool> clock(len + 2, false);
         for (int j = 1; j < len; j++) clock[j] = zero_pair(b, j) && !clock[j - 1];
         auto inside = levels_follow(m2fm, len, [&](int k) {
             int j = k / 2;
             if (k % 2 == 1) return b[j] == 1;
             return bool(clock[j]);
         });
         if (!inside.empty()) return inside;
         // After the last bit, which stands for no bit, the trailing 0s lengthen a final run of
         // 0s: there each boundary that closes three 0s in a row has its change taken out. Each
         // change taken out leaves the levels after it inverted against MFM's.
         for (int p : {len, len + 1}) {
             int taken = 0;
             for (int j = 2; j < len; j++) taken += zero_pair(b, j) && !clock[j];
             for (int j = std::max(len, 2); j <= p; j++)
                 taken += at(b, j - 2) == 0 && zero_pair(b, j);
             for (int j : {2 * p, 2 * p + 1})
                 if (m2fm[j] != (taken % 2 == 1 ? 1 - mfm[j] : mfm[j]))
                     return fault("wrong level after the last bit", j);
         }
         return "";
     }},
    {"TB",
     [](short len) { TB(len); },
     tb,
     {},
     tb_writes,
     [](const Bits &b) {
         // An impulse at every change of value, alternating, the first one upward.
         return alternates(tb, 21, [&](int j) { return tb_writes(b, j); });
     }},
    {"DUO",
     [](short len) { DUO(len); },
     duo,
     {},
     duo_writes,
     [](const Bits &b) -> std::string {
         // Two equal neighbours give their sum less one.
         for (int j = 0; j < 21; j++)
             if (duo_writes(b, j) && duo[j] != at(b, j - 1) + at(b, j) - 1)
                 return fault("wrong symbol", j);
         return "";
     }},
    {"BIP",
     [](short len) { BIP(len); },
     bip,
     {},
     bip_writes,
     [](const Bits &b) {
         // Alternate mark inversion: every 1 bit an impulse, alternating, the first one upward.
         return alternates(bip, 21, [&](int j) { return bip_writes(b, j); });
     }},
};

// Marks what an encoder must leave alone.
constexpr short untouched = 7;

std::vector<short *> all_stores() {
    return {nrzi, fm, mfm, m2fm, pe, tb, duo, bip};
}

// Runs one encoder on stores that hold the mark everywhere except secv and the stores it
// builds on (whose unwritten zeros it reads), and says what went wrong, if anything.
std::string check(const Code &code, const Bits &bits) {
    auto below = [&](const short *s) {
        return std::find(code.below.begin(), code.below.end(), s) != code.below.end();
    };
    fresh_stores(bits);
    for (short *s : all_stores())
        if (!below(s)) std::fill_n(s, size_of(s), untouched);
    code.run(static_cast<short>(bits.size()));
    for (short *s : all_stores()) {
        if (s == code.store || below(s)) continue;
        for (int j = 0; j < size_of(s); j++)
            if (s[j] != untouched) return fault("another store written", j);
    }
    for (int j = 0; j < size_of(code.store); j++)
        if (!code.written(bits, j) && code.store[j] != untouched) return fault("entry written", j);
    return code.meaning(bits);
}

// Every sequence of 1 to 12 bits with no four equal bits in a row, and a few of 20 bits.
std::vector<Bits> valid_sequences() {
    std::vector<Bits> all;
    for (int len = 1; len <= 12; len++) {
        for (int mask = 0; mask < (1 << len); mask++) {
            Bits b(len);
            bool valid = true;
            for (int i = 0; i < len; i++) {
                b[i] = (mask >> i) & 1;
                if (i >= 3 && b[i] == b[i - 1] && b[i] == b[i - 2] && b[i] == b[i - 3])
                    valid = false;
            }
            if (valid) all.push_back(b);
        }
    }
    all.push_back(joined({repeated({1, 1, 0}, 6), {1, 1}}));
    all.push_back(repeated({0, 0, 0, 1}, 5));
    all.push_back(repeated({1, 1, 1, 0}, 5));
    all.push_back(repeated({0, 1}, 10));
    return all;
}

std::string text(const Bits &b) {
    std::string s;
    for (short v : b) s += char('0' + v);
    return s;
}

TEST(CodesMeaning, EveryValidSequenceUnderEveryCode) {
    const auto sequences = valid_sequences();
    // Each length has twice as many as there are ways to split it into runs of 1 to 3 bits.
    ASSERT_EQ(sequences.size(),
              2u * (1 + 2 + 4 + 7 + 13 + 24 + 44 + 81 + 149 + 274 + 504 + 927) + 4);
    for (const auto &code : codes)
        for (const auto &bits : sequences)
            ASSERT_EQ(check(code, bits), "") << code.name << " on " << text(bits);
}

} // namespace
