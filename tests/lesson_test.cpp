// The words of a bit (--step): for every code and every bit of every sequence a run may show,
// where its band changes in the bit's cell as the band's --print line has it, and the reason
// the code's rule gives from the bits, never one that contradicts the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow/bands.h"
#include "flow/program.h"
#include "picture/font.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/lesson.h"

namespace {

// Every sequence of 1 to 12 bits that never holds four equal bits in a row, and the twenty 0
// bits that a menu answer other than 1 or 2 gives.
std::vector<std::vector<short>> sequences() {
    std::vector<std::vector<short>> all;
    for (int n = 1; n <= 12; n++)
        for (int mask = 0; mask < (1 << n); mask++) {
            std::vector<short> bits;
            int run = 0;
            for (int i = 0; i < n && run < 4; i++) {
                bits.push_back(static_cast<short>(mask >> i & 1));
                run = i > 0 && bits[i] == bits[i - 1] ? run + 1 : 1;
            }
            if (run < 4 && static_cast<int>(bits.size()) == n) all.push_back(bits);
        }
    all.push_back(std::vector<short>(20, 0));
    return all;
}

// The stores filled from the bits, as draw_screen fills them.
void encode(const std::vector<short> &bits) {
    fresh_stores(bits);
    for (const Band &b : bands)
        if (b.encode) b.encode(static_cast<short>(b.per_bit * bits.size()));
}

// What --print writes for the band, after its label.
std::string printed(const Band &b, short n) {
    std::istringstream all(codes_text(n));
    for (std::string line; std::getline(all, line);)
        if (line.compare(0, 6, (std::string(b.name) + "      ").substr(0, 6)) == 0)
            return line.substr(6);
    ADD_FAILURE() << "no line for " << b.name;
    return std::string(2 * n, '0');
}

struct Words {
    // a level code
    const char *start, *middle, *start_and_middle, *none;
    // an impulse code
    const char *up, *down, *at_start, *in_middle, *no_impulse;
};
const std::map<Lang, Words> words = {
    {Lang::ro,
     {"la inceput", "la mijloc", "la inceput si la mijloc", "nicio schimbare", "impuls in sus",
      "impuls in jos", " la inceput", " la mijloc", "niciun impuls"}},
    {Lang::en,
     {"at the start", "in the middle", "at the start and in the middle", "no change",
      "upward impulse", "downward impulse", " at the start", " in the middle", "no impulse"}},
};

// The words for bit k's cell read off the band's printed line: a level that differs from the
// one before it is a change, at the cell's start for an even half cell past the first, in the
// middle for an odd one; an impulse is + or -, in BIP's cell's middle, at the others' start.
std::string words_from_print(const Band &b, const std::string &line, short k, const Words &w) {
    if (b.per_bit == 1) {
        char c = line[k];
        if (c == '0') return w.no_impulse;
        return std::string(c == '+' ? w.up : w.down) +
               (std::string(b.name) == "BIP" ? w.in_middle : w.at_start);
    }
    bool start = k > 0 && line[2 * k] != line[2 * k - 1];
    bool middle = line[2 * k + 1] != line[2 * k];
    return start && middle ? w.start_and_middle : start ? w.start : middle ? w.middle : w.none;
}

// The reason each code's rule gives for bit k of the bits.
Text reason_from_bits(const std::string &code, const std::vector<short> &s, short k) {
    short b = s[k], prev = k > 0 ? s[k - 1] : -1;
    auto changes_before = [&] {
        int c = 0;
        for (int j = 1; j < k; j++) c += s[j] != s[j - 1];
        return c;
    };
    auto ones_before = [&] {
        int c = 0;
        for (int j = 0; j < k; j++) c += s[j];
        return c;
    };
    if (code == "NRZI") return b ? Text::why_nrzi_one : Text::why_nrzi_zero;
    if (code == "FM") {
        if (k == 0) return b ? Text::why_fm_first_one : Text::why_fm_first_zero;
        return b ? Text::why_fm_one : Text::why_fm_zero;
    }
    if (code == "MFM" || code == "M2FM") {
        if (b) return Text::why_mfm_one;
        if (k == 0) return Text::why_mfm_first_zero;
        if (prev == 1) return Text::why_mfm_zero_after_one;
        if (code == "MFM") return Text::why_mfm_zero_after_zero;
        // The clock between two 0 bits where the cell before began with none.
        bool clock = false;
        for (int j = 1; j <= k; j++) clock = s[j - 1] == 0 && s[j] == 0 && !clock;
        return clock ? Text::why_m2fm_clock : Text::why_m2fm_no_clock;
    }
    if (code == "PE") {
        if (prev == b) return b ? Text::why_pe_one_again : Text::why_pe_zero_again;
        return b ? Text::why_pe_one : Text::why_pe_zero;
    }
    if (code == "TB") {
        if (k == 0) return Text::why_first_bit;
        if (prev == b) return Text::why_tb_same;
        return changes_before() == 0 ? Text::why_tb_first : Text::why_tb_next;
    }
    if (code == "DUO") {
        if (k == 0) return Text::why_first_bit;
        if (prev != b) return Text::why_duo_differ;
        return b ? Text::why_duo_ones : Text::why_duo_zeros;
    }
    if (!b) return Text::why_bip_zero;
    return ones_before() == 0 ? Text::why_bip_first : Text::why_bip_next;
}

// The words each reason may stand beside; the impulses opposite to the last one are checked
// for their sign apart.
std::vector<std::string> fitting(Text why, const Words &w) {
    std::string up_start = std::string(w.up) + w.at_start,
                down_start = std::string(w.down) + w.at_start;
    std::string up_middle = std::string(w.up) + w.in_middle,
                down_middle = std::string(w.down) + w.in_middle;
    switch (why) {
    case Text::why_nrzi_one:
    case Text::why_fm_first_one:
    case Text::why_mfm_one:
    case Text::why_pe_one:
    case Text::why_pe_zero:
        return {w.middle};
    case Text::why_nrzi_zero:
    case Text::why_fm_first_zero:
    case Text::why_mfm_zero_after_one:
    case Text::why_mfm_first_zero:
    case Text::why_m2fm_no_clock:
        return {w.none};
    case Text::why_fm_one:
    case Text::why_pe_one_again:
    case Text::why_pe_zero_again:
        return {w.start_and_middle};
    case Text::why_fm_zero:
    case Text::why_mfm_zero_after_zero:
    case Text::why_m2fm_clock:
        return {w.start};
    case Text::why_first_bit:
    case Text::why_tb_same:
    case Text::why_duo_differ:
    case Text::why_bip_zero:
        return {w.no_impulse};
    case Text::why_tb_first:
    case Text::why_duo_ones:
        return {up_start};
    case Text::why_duo_zeros:
        return {down_start};
    case Text::why_tb_next:
        return {up_start, down_start};
    case Text::why_bip_first:
        return {up_middle};
    case Text::why_bip_next:
        return {up_middle, down_middle};
    default:
        return {};
    }
}

// The sign of the last impulse printed before bit k, 0 for none.
char last_impulse(const std::string &line, short k) {
    for (short j = static_cast<short>(k - 1); j >= 0; j--)
        if (line[j] != '0') return line[j];
    return 0;
}

class LessonSaid : public testing::TestWithParam<Lang> {
  protected:
    void SetUp() override { set_lang(GetParam()); }
    void TearDown() override { set_lang(Lang::ro); }
};

TEST_P(LessonSaid, EveryBitOfEveryCodeIsSaidAsItsBandDrawsItAndWhyItsRuleDoes) {
    const Words &w = words.at(GetParam());
    int said = 0;
    for (const std::vector<short> &bits : sequences()) {
        encode(bits);
        short n = static_cast<short>(bits.size());
        std::string seq;
        for (short b : bits) seq += static_cast<char>('0' + b);
        for (const Band *b : bands_from_top()) {
            if (!b->encode) continue;
            std::string line = printed(*b, n);
            for (short k = 0; k < n; k++) {
                Said s = said_of(*b, k);
                std::string where = words_from_print(*b, line, k, w);
                Text why = reason_from_bits(b->name, bits, k);
                SCOPED_TRACE(std::string(b->name) + " bit " + std::to_string(k) + " of " + seq);
                ASSERT_EQ(s.where, where);
                ASSERT_EQ(s.why, text(why));
                std::vector<std::string> fits = fitting(why, w);
                ASSERT_NE(std::find(fits.begin(), fits.end(), s.where), fits.end())
                    << "the reason \"" << s.why << "\" beside \"" << s.where << "\"";
                if (why == Text::why_tb_next || why == Text::why_bip_next) {
                    ASSERT_EQ(line[k], last_impulse(line, k) == '+' ? '-' : '+');
                }
                said++;
            }
        }
    }
    EXPECT_GT(said, 100000);
}

INSTANTIATE_TEST_SUITE_P(Languages, LessonSaid, testing::Values(Lang::ro, Lang::en),
                         [](const testing::TestParamInfo<Lang> &i) {
                             return std::string(lang_name(i.param));
                         });

// Every reason is said for some bit, none left that no rule calls for; and every line, in
// either language, fits the screen's width at the small font it is shown in.
TEST(Lesson, EveryReasonIsSaidSomewhereAndEveryLineFitsTheScreen) {
    std::set<std::string> heard;
    for (Lang l : {Lang::ro, Lang::en}) {
        set_lang(l);
        for (const std::vector<short> &bits : sequences()) {
            encode(bits);
            for (const Band &b : bands) {
                if (!b.encode) continue;
                for (short k = 0; k < static_cast<short>(bits.size()); k++) {
                    heard.insert(said_of(b, k).why);
                    std::string line = lesson_line(b, k);
                    ASSERT_LE(pc::text_width(line.c_str()) * 4 / 10, 630) << line;
                }
            }
        }
    }
    set_lang(Lang::ro);
    for (int t = static_cast<int>(Text::why_first_bit); t <= static_cast<int>(Text::why_bip_zero);
         t++)
        for (Lang l : {Lang::ro, Lang::en})
            EXPECT_TRUE(heard.count(text(static_cast<Text>(t), l)))
                << text(static_cast<Text>(t), l);
}

const Band &band_named(const std::string &name) {
    for (const Band &b : bands)
        if (name == b.name) return b;
    return bands[0];
}

// Twenty 0 bits hold runs longer than three: M2FM's clock comes at the start of every other
// bit, 1, 3, ... 19, MFM's at every start but the first.
TEST(Lesson, TwentyZeroBitsGetM2fmsClockAtEveryOtherBit) {
    encode(std::vector<short>(20, 0));
    const Band &m2fm = band_named("M2FM"), &mfm = band_named("MFM");
    for (short k = 0; k < 20; k++) {
        EXPECT_EQ(said_of(m2fm, k).where, k % 2 == 1 ? "la inceput" : "nicio schimbare") << k;
        EXPECT_EQ(said_of(mfm, k).where, k == 0 ? "nicio schimbare" : "la inceput") << k;
    }
    EXPECT_EQ(said_of(m2fm, 5).why,
              "un 0 dupa un 0 primeste ceasul: celula dinainte nu a inceput cu unul");
    EXPECT_EQ(said_of(m2fm, 6).why, "un 0 dupa un 0 fara ceas: celula dinainte a inceput cu unul");
}

TEST(Lesson, LineIsTheLabelPaddedAsPrintPadsItThenTheWordsAndTheReason) {
    encode({1, 0, 1, 1, 0, 0, 0, 1});
    EXPECT_EQ(lesson_line(band_named("MFM"), 5),
              "MFM   la inceput: un 0 dupa alt 0 primeste ceasul la inceput");
    EXPECT_EQ(lesson_line(band_named("BIP"), 2),
              "BIP   impuls in jos la mijloc: fiecare 1 e opus celui de dinainte");
    set_lang(Lang::en);
    EXPECT_EQ(lesson_line(band_named("M2FM"), 6),
              "M2FM  no change: a 0 after a 0 gets no clock: the cell before began with one");
    EXPECT_EQ(lesson_line(band_named("TB"), 2),
              "TB    downward impulse at the start: the bit changes: opposite to the last impulse");
    set_lang(Lang::ro);
}

} // namespace
