// The conventions: each changes its code's band as its definition says and nothing else, its
// first screen's store as its rule, the lesson's reasons, the exercises' judging, the reading
// back and --explain; and the records are their own again once none is applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/conventions.h"
#include "codes/merit.h"
#include "codes/read.h"
#include "picture/font.h"
#include "support/stores_fixture.h"
#include "views/explain.h"
#include "views/lesson.h"
#include "views/question.h"

namespace {

// Each test starts and ends on the records' defaults.
class Conventions : public testing::Test {
  protected:
    void SetUp() override { apply_conventions({}); }
    void TearDown() override { apply_conventions({}); }
    static void apply(const std::string &name) {
        std::vector<std::string> names{name};
        apply_conventions(names);
    }
};

// A band written from the convention's definition, and the code's default for the same bits.
struct BandCase {
    const char *convention, *code, *bits, *variant, *by_default;
};

// clang-format off
const BandCase band_cases[] = {
    // IEEE 802.3: a 1 low then high, a 0 high then low.
    {"pe-ieee", "PE", "10", "0110", "1001"},
    {"pe-ieee", "PE", "0011", "10100101", "01011010"},
    // NRZ-S: a change in the middle of each 0's cell, from low.
    {"nrzi-space", "NRZI", "0010", "01100001", "00000111"},
    {"nrzi-space", "NRZI", "111", "000000", "011001"},
    // The impulse goes the way the bit does; the default's first is up whatever the bit.
    {"tb-dicode", "TB", "1001", "0-0+", "0+0-"},
    {"tb-dicode", "TB", "0110", "0+0-", "0+0-"},
    // Precoded 1101: b = 1 0 0 1, so that only the 0 at bit 2 leaves two equal b (0 0).
    {"duo-precoded", "DUO", "1101", "00-0", "0+00"},
    // 0100: b = 0 1 1 1, two 1s at bits 2 and 3; 000: b = 0 0 0.
    {"duo-precoded", "DUO", "0100", "00++", "000-"},
    {"duo-precoded", "DUO", "000", "0--", "0--"},
    // The other table swaps the channel words of 000 and 010 alone.
    {"rll27-wd", "RLL27", "000", "100100", "000100"},
    {"rll27-wd", "RLL27", "010", "000100", "100100"},
    {"rll27-wd", "RLL27", "10110001", "010010001001000100", "010010000001000100"},
    {"rll27-wd", "RLL27", "0011", "00001000", "00001000"},
};
// clang-format on

// What the first screen's store holds once the code's fill has drawn the bits, as band_of
// writes a band.
std::string stored(const Code &code, const std::string &bits) {
    fresh_stores(bits_of(bits));
    const short n = static_cast<short>(bits.size());
    const short count = code.fill(code.per_bit > 0 ? static_cast<short>(code.per_bit * n) : n);
    std::string out;
    for (short k = 0; k < count; k++) {
        const short v = code.store[k];
        out += code.kind == Kind::impulse ? (v > 0 ? '+' : v < 0 ? '-' : '0') : char('0' + v);
    }
    return out;
}

TEST_F(Conventions, EachChangesItsCodeAsItsDefinitionSaysAndNoOtherCode) {
    for (const BandCase &c : band_cases) {
        SCOPED_TRACE(std::string(c.convention) + " " + c.bits);
        const Code &code = *code_named(c.code);
        std::vector<std::string> before;
        for (const Code *other : codes()) before.push_back(band_of(*other, c.bits));
        apply(c.convention);
        EXPECT_EQ(band_of(code, c.bits), c.variant);
        EXPECT_EQ(stored(code, c.bits), c.variant) << "the first screen draws the rule";
        EXPECT_STREQ(label(code), c.code) << "the label stays";
        for (size_t k = 0; k < codes().size(); k++)
            if (codes()[k] != &code) {
                EXPECT_EQ(band_of(*codes()[k], c.bits), before[k]) << codes()[k]->name;
            }
        apply_conventions({});
        EXPECT_EQ(band_of(code, c.bits), c.by_default);
        EXPECT_EQ(stored(code, c.bits), c.by_default);
    }
}

TEST_F(Conventions, SeveralAtOnceEachChangeTheirOwnCode) {
    const std::string mfm = band_of(*code_named("MFM"), "0010");
    std::vector<std::string> all;
    for (const Convention &c : conventions()) all.push_back(c.name);
    apply_conventions(all);
    ASSERT_EQ(applied_conventions().size(), conventions().size());
    for (const BandCase &c : band_cases)
        EXPECT_EQ(band_of(*code_named(c.code), c.bits), c.variant) << c.convention << " " << c.bits;
    EXPECT_EQ(band_of(*code_named("MFM"), "0010"), mfm) << "MFM follows none";
    // A wrong name's reason says what tells the variant's band.
    EXPECT_EQ(code_named("NRZI")->mark, Text::mark_nrzi_space);
    EXPECT_EQ(code_named("PE")->mark, Text::mark_pe_ieee);
    apply_conventions({});
    EXPECT_EQ(code_named("NRZI")->mark, Text::mark_nrzi);
}

// The lesson's reason for bit k, as the variant words it.
struct ReasonCase {
    const char *convention, *code, *bits;
    short k;
    Text why;
};

// clang-format off
const ReasonCase reason_cases[] = {
    {"pe-ieee", "PE", "10", 0, Text::why_pe_ieee_one},
    {"pe-ieee", "PE", "10", 1, Text::why_pe_ieee_zero},
    {"pe-ieee", "PE", "11", 1, Text::why_pe_ieee_one_again},
    {"pe-ieee", "PE", "00", 1, Text::why_pe_ieee_zero_again},
    {"nrzi-space", "NRZI", "01", 0, Text::why_nrzi_space_zero},
    {"nrzi-space", "NRZI", "01", 1, Text::why_nrzi_space_one},
    {"tb-dicode", "TB", "10", 1, Text::why_tb_dicode_down},
    {"tb-dicode", "TB", "01", 1, Text::why_tb_dicode_up},
    {"tb-dicode", "TB", "11", 1, Text::why_tb_same},
    {"tb-dicode", "TB", "10", 0, Text::why_first_bit},
    {"duo-precoded", "DUO", "0100", 1, Text::why_duo_precoded_one},
    {"duo-precoded", "DUO", "0100", 2, Text::why_duo_precoded_ones},
    {"duo-precoded", "DUO", "00", 1, Text::why_duo_precoded_zeros},
    {"duo-precoded", "DUO", "00", 0, Text::why_first_bit},
};
// clang-format on

TEST_F(Conventions, TheLessonSaysTheVariantsReason) {
    for (const ReasonCase &c : reason_cases) {
        apply(c.convention);
        const std::vector<short> bits = bits_of(c.bits);
        EXPECT_EQ(said_of(*code_named(c.code), bits, c.k).why, text(c.why))
            << c.convention << " " << c.bits << " bit " << c.k;
    }
}

// Read back without noise, a code by a convention gives its bits again: its reader follows it.
TEST_F(Conventions, ReadingBackReadsByTheVariantsRule) {
    for (const char *convention : {"nrzi-space", "pe-ieee", "rll27-wd"}) {
        apply(convention);
        const Code &code = *code_named(convention_named(convention)->code);
        for (const char *bits : {"10110001", "0100", "00100111", "1"}) {
            Reading r = read_back(code, bits_of(bits), ReadSettings{});
            EXPECT_EQ(r.bits, bits) << convention << " " << bits;
            EXPECT_EQ(r.errors, 0) << convention << " " << bits;
        }
    }
}

// The other RLL(2,7) table is an RLL(2,7) code too, measured so from its rule; NRZ-S, like
// NRZ-M, has no k: a run of 1s changes nothing.
TEST_F(Conventions, TheFiguresOfMeritAreMeasuredFromTheVariant) {
    apply("rll27-wd");
    ZeroRuns rll27 = measured_runs(*code_named("RLL27"));
    EXPECT_EQ(rll27.d, 2);
    EXPECT_EQ(rll27.k, 7);
    apply("nrzi-space");
    ZeroRuns nrzi = measured_runs(*code_named("NRZI"));
    EXPECT_EQ(nrzi.d, 0);
    EXPECT_EQ(nrzi.k, unbounded);
}

// The exercises judge an answer by the band the variant draws.
TEST_F(Conventions, TheExercisesJudgeByTheVariant) {
    apply("tb-dicode");
    const Code &tb = *code_named("TB");
    // Dicode draws 1001 and its complement apart, as the default does not.
    Question decode{Ask::decode, &tb, "1001", band_of(tb, "1001")};
    EXPECT_EQ(judge(decode, "1001"), Verdict::right);
    EXPECT_EQ(judge(decode, "0110"), Verdict::wrong);
    apply("pe-ieee");
    const Code &pe = *code_named("PE");
    Question encode{Ask::encode, &pe, "10", band_of(pe, "10")};
    EXPECT_EQ(judge(encode, "0110"), Verdict::right);
    EXPECT_EQ(judge(encode, "1001"), Verdict::wrong);
    EXPECT_EQ(right_answer(encode), "0110");
}

TEST_F(Conventions, ExplainNamesTheConventionOfItsCodeOnly) {
    const std::string plain = explained("PE");
    apply("pe-ieee");
    const std::string with = explained("PE");
    EXPECT_EQ(with.rfind(plain, 0), 0u) << "the paragraph first, as ever";
    EXPECT_NE(with.find("pe-ieee"), std::string::npos) << with;
    EXPECT_NE(explanation_line("PE").find("pe-ieee"), std::string::npos);
    EXPECT_EQ(explained("NRZI").find("pe-ieee"), std::string::npos);
    apply_conventions({});
    EXPECT_EQ(explained("PE"), plain);
}

// The footer names every convention at once within the screen's width at the small font.
TEST_F(Conventions, TheFooterNamesThemWithinTheScreen) {
    EXPECT_EQ(conventions_note(), "") << "a screen of the defaults has none";
    std::vector<std::string> all;
    for (const Convention &c : conventions()) all.push_back(c.name);
    apply_conventions(all);
    for (Lang l : {Lang::ro, Lang::en}) {
        set_lang(l);
        const std::string note = conventions_note();
        for (const std::string &name : all) EXPECT_NE(note.find(name), std::string::npos) << note;
        EXPECT_LE(pc::text_width(note.c_str()) * 4 / 10, 640) << note;
    }
    set_lang(Lang::ro);
}

} // namespace
