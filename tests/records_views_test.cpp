// The views that walk the codes' records, taken by value: the lesson, the table of --stats and
// the spectra of a list of codes and its bits, --explain's names, the quiz's codes; each the
// same as the entry points the views still call, which read the stores, and a list of nine
// codes drawn as spectra with no panel over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/density.h"
#include "console/clock.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "support/stores_fixture.h"
#include "views/densities.h"
#include "views/explain.h"
#include "views/group.h"
#include "views/lesson.h"
#include "views/print.h"
#include "views/question.h"
#include "views/stats.h"

namespace {

std::vector<std::string> names_of(const std::vector<const Code *> &list) {
    std::vector<std::string> names;
    for (const Code *c : list) names.push_back(c->name);
    return names;
}

// The stores as draw_screen leaves them for the bits.
void drawn_stores(const std::vector<short> &bits) {
    fresh_stores(bits);
    for (const Band &b : bands)
        if (b.encode) b.encode(static_cast<short>(b.per_bit * bits.size()));
}

TEST(RecordsViews, TheScreensListsAreTheirCodesFromTheTop) {
    EXPECT_EQ(
        names_of(first_screen_codes()),
        (std::vector<std::string>{"SECV.", "NRZI", "FM", "MFM", "M2FM", "PE", "TB", "DUO", "BIP"}));
    EXPECT_EQ(names_of(group_screen_codes()),
              (std::vector<std::string>{"SECV.", "NRZI", "MFM", "GCR", "RLL27", "RLL17"}));
    std::vector<std::string> shown;
    for (const char *c : codes_of_screen(true)) shown.push_back(c);
    EXPECT_EQ(shown, (std::vector<std::string>{"NRZI", "MFM", "GCR", "RLL27", "RLL17"}));
    std::vector<std::string> explained;
    for (const char *c : explained_names()) explained.push_back(c);
    std::vector<const Code *> all(codes().begin(), codes().end());
    EXPECT_EQ(explained, names_of(all));
    for (const Code *c : codes()) EXPECT_STREQ(explanation(*c), explanation(c->name));
    EXPECT_EQ(explanation(sequence_code()), nullptr);
    EXPECT_EQ(explanation("SECV."), nullptr);
    EXPECT_EQ(explanation("nrzi"), nullptr); // by its name as written
}

// The records write the screen's --print lines as its stores do: the first screen's and the
// group screen's, the padding's channel bits among them.
TEST(RecordsViews, TheCodesOfAListAreWhatTheScreenPrints) {
    pc::srand(11);
    for (int draw = 0; draw < 200; draw++) {
        short n = static_cast<short>(1 + pc::rand() % 20);
        std::vector<short> bits(static_cast<size_t>(n));
        for (short &b : bits) b = static_cast<short>(pc::rand() % 2);
        drawn_stores(bits);
        for (const GroupBand &g : group_bands) g.encode(n);
        EXPECT_EQ(codes_text(first_screen_codes(), bits), codes_text(n));
        EXPECT_EQ(codes_text(group_screen_codes(), bits), group_codes_text(n));
    }
}

TEST(RecordsViews, TheLessonOfTheBitsIsTheLessonOfTheStores) {
    const std::vector<short> bits{1, 0, 1, 1, 0, 0, 0, 1};
    drawn_stores(bits);
    const short n = static_cast<short>(bits.size());
    EXPECT_EQ(lesson_text(first_screen_codes(), bits), lesson_text(n));
    for (short k = 0; k < n; k++) {
        EXPECT_EQ(bit_lesson(first_screen_codes(), bits, k), bit_lesson(k));
        for (const Band &b : bands) {
            if (!b.encode) continue;
            EXPECT_EQ(lesson_line(*b.code, bits, k), lesson_line(b, k));
            Said by_value = said_of(*b.code, bits, k), by_store = said_of(b, k);
            EXPECT_EQ(by_value.where, by_store.where);
            EXPECT_EQ(by_value.why, by_store.why);
        }
    }
    EXPECT_EQ(lesson_line(*code_named("MFM"), bits, 5),
              "MFM   la inceput: un 0 dupa alt 0 primeste ceasul la inceput");
    EXPECT_EQ(lesson_line(*code_named("BIP"), bits, 2),
              "BIP   impuls in jos la mijloc: fiecare 1 e opus celui de dinainte");
    // A list of two codes: the bit's line, then theirs; the sequence's own record has none.
    const Code *two[] = {&sequence_code(), code_named("PE"), code_named("TB")};
    EXPECT_EQ(bit_lesson(two, bits, 1), "Bitul 1: 0\n" + lesson_line(*code_named("PE"), bits, 1) +
                                            "\n" + lesson_line(*code_named("TB"), bits, 1) + "\n");
    // A code with no reason says where alone.
    EXPECT_EQ(lesson_line(*code_named("GCR"), bits, 0), "GCR   nicio schimbare");
}

TEST(RecordsViews, TheTableOfAListIsTheTableOfTheScreen) {
    for (const std::vector<short> &bits :
         {std::vector<short>{1, 0, 1, 1, 0, 0, 0, 1}, std::vector<short>{0},
          std::vector<short>{0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1}}) {
        const short n = static_cast<short>(bits.size());
        drawn_stores(bits);
        for (const GroupBand &g : group_bands) g.encode(n);
        // A row a code of the list, in its order, the header first.
        for (const auto &list : {first_screen_codes(), group_screen_codes()}) {
            std::string table = stats_text(list, bits), labels;
            for (size_t at = table.find('\n') + 1; at < table.size(); at = table.find('\n', at) + 1)
                labels += table.substr(at, table.find(' ', at) - at) + " ";
            std::string expected;
            for (const Code *code : list)
                if (code->kind != Kind::bits) expected += std::string(code->name) + " ";
            EXPECT_EQ(labels, expected);
        }
        std::vector<Costs> rows = group_costs(n);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_STREQ(rows[2].label, "GCR");
        // The sequence is skipped: the same table with it or without it.
        std::vector<const Code *> without = first_screen_codes();
        without.erase(without.begin());
        EXPECT_EQ(stats_text(without, bits), stats_text(first_screen_codes(), bits));
    }
    // 101 padded to 1010, two pairs: 001 001, changes at 1.67 and 3.67 data cells; the level
    // after each channel bit low, low, high, high, high, low.
    const Code *one[] = {code_named("RLL17")};
    EXPECT_EQ(stats_text(one, std::vector<short>{1, 0, 1}),
              "cod   evenimente pe_bit min max pauza medie rds_min rds_max\n"
              "RLL17 2          0.50   2.0 2.0 2.0   0.00  -2      1\n");
}

TEST(RecordsViews, AQuestionsCodeIsARecordThatAQuestionMayBeOn) {
    pc::srand(7);
    for (int k = 0; k < 40; k++) {
        Question q = next_question();
        ASSERT_NE(q.code, nullptr);
        EXPECT_TRUE(q.code->nameable) << q.code->name;
        EXPECT_EQ(q.band, band_of(*q.code, q.bits));
        std::string printed;
        for (short v : q.code->encode(bits_of(q.bits)))
            printed += q.code->kind == Kind::impulse ? (v > 0   ? '+'
                                                        : v < 0 ? '-'
                                                                : '0')
                                                     : static_cast<char>('0' + v);
        EXPECT_EQ(q.band, printed);
        EXPECT_EQ(right_answer(q).empty(), false);
    }
    // Put in the stores, a question's band is its store's.
    pc::srand(3);
    Question q = next_question();
    put_in_stores(q);
    EXPECT_EQ(band_symbols(band_for(*q.code), static_cast<short>(q.bits.size())), q.band);
}

// Nine codes, one more than the screen was laid out for: each panel's lines and texts lie on
// the screen, within a box of its own that no other panel's box meets.
TEST(RecordsViews, NineSpectraDrawWithNoPanelOverAnother) {
    Code tenth = *code_named("NRZI");
    tenth.name = "NRZI2";
    std::vector<const Code *> nine = first_screen_codes(), groups = group_screen_codes();
    nine.insert(nine.end(), groups.begin() + 3, groups.end());
    nine.push_back(&tenth);
    pc::srand(1);
    Spectra spectra = estimate_spectra(nine);
    ASSERT_EQ(spectra.size(), 9u); // the group codes have none
    EXPECT_EQ(spectra_text(spectra).substr(0, spectra_text(spectra).find('\n')),
              "fT NRZI FM MFM M2FM PE TB DUO BIP NRZI2");
    EXPECT_EQ(spectra[0].density, spectra[8].density);

    fresh_stores({});
    FakePlatform fake("");
    open_screen();
    draw_spectra(spectra, 1);
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    };
    std::vector<Box> boxes;
    bool in_panel = false;
    for (const pc::Primitive &p : pc::drawn()) {
        if (p.kind == pc::Primitive::Kind::Band) {
            in_panel = p.text != "axes";
            if (in_panel) boxes.emplace_back();
            continue;
        }
        if (!in_panel) continue;
        Box &b = boxes.back();
        // Where it is drawn: a line's ends within its clip, a text's point.
        bool line = p.kind == pc::Primitive::Kind::Line;
        auto within = [&](int v, int lo, int hi) { return line ? std::clamp(v, lo, hi) : v; };
        int x1 = within(p.x1, p.clip.left, p.clip.right),
            y1 = within(p.y1, p.clip.top, p.clip.bottom);
        int x2 = within(line ? p.x2 : p.x1, p.clip.left, p.clip.right);
        int y2 = within(line ? p.y2 : p.y1, p.clip.top, p.clip.bottom);
        // A text's point, its size's half height around it.
        int half = p.kind == pc::Primitive::Kind::Text ? 6 : 0;
        b.left = std::min({b.left, x1, x2});
        b.right = std::max({b.right, x1, x2});
        b.top = std::min({b.top, y1 - half, y2 - half});
        b.bottom = std::max({b.bottom, y1 + half, y2 + half});
    }
    ASSERT_EQ(boxes.size(), 9u);
    for (size_t i = 0; i < boxes.size(); i++) {
        EXPECT_GE(boxes[i].top, 20) << i;     // under the title
        EXPECT_LE(boxes[i].bottom, 445) << i; // over the lines under the panels
        EXPECT_GE(boxes[i].left, 0) << i;
        EXPECT_LE(boxes[i].right, 639) << i;
        for (size_t j = 0; j < i; j++) {
            const Box &a = boxes[i], &b = boxes[j];
            bool apart =
                a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
            EXPECT_TRUE(apart) << "panels " << j << " and " << i;
        }
    }
    pc::restorecrtmode();
}

} // namespace
