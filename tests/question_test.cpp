// The questions of the exercises as they are drawn: the same for a seed as ever, and a name
// question's band one that no other code draws, which its check finds by following a rule's
// entries bit by bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/conventions.h"
#include "console/clock.h"
#include "flow/entry.h"
#include "support/files.h"
#include "support/stores_fixture.h"
#include "views/question.h"

namespace {

// The run rule back on after each case, whatever it set.
class Questions : public testing::Test {
  protected:
    void TearDown() override {
        follow_runs(Runs::rule);
        apply_conventions({});
    }
};

bool four_equal(const std::string &bits) {
    return bits.find("0000") != std::string::npos || bits.find("1111") != std::string::npos;
}

// Every sequence of n bits, as 0 and 1 characters.
std::vector<std::string> sequences(short n) {
    std::vector<std::string> all;
    for (unsigned v = 0; v < 1u << n; v++) {
        std::string bits;
        for (short i = 0; i < n; i++) bits += (v >> i) & 1 ? '1' : '0';
        all.push_back(bits);
    }
    return all;
}

// The questions of seeds 0 to 9, twenty each, under the run rule (0) and with any runs (1), as
// the program drew them when its name check encoded every sequence of the band's length (made
// with the same loop as below, printed a question a line).
TEST_F(Questions, AreTheRecordedOnesForEachSeed) {
    std::ostringstream drawn;
    for (Runs runs : {Runs::rule, Runs::any}) {
        follow_runs(runs);
        for (unsigned seed = 0; seed < 10; seed++) {
            fresh_stores({});
            pc::srand(static_cast<unsigned short>(seed));
            for (int k = 0; k < 20; k++) {
                Question q = next_question();
                drawn << (runs == Runs::any) << ' ' << seed << ' ' << static_cast<int>(q.ask) << ' '
                      << q.code->name << ' ' << q.bits << ' ' << q.band << '\n';
            }
        }
    }
    EXPECT_EQ(drawn.str(), read_file(std::string(TEST_DATA_DIR) + "/questions_seeds_0_to_9.txt"));
}

// The check follows a rule bit by bit: each record a question may be on, by its own rule and
// by each convention's, gives a sequence's first bits the entries it gives them alone.
TEST_F(Questions, EveryRuleAskedAboutGivesTheFirstBitsTheirOwnEntries) {
    std::vector<std::vector<std::string>> applied{{}};
    for (const Convention &c : conventions()) applied.push_back({c.name});
    for (const auto &names : applied) {
        apply_conventions(names);
        for (const Code *c : codes()) {
            if (!c->nameable) continue;
            SCOPED_TRACE(testing::Message() << c->name << (names.empty() ? "" : " ")
                                            << (names.empty() ? "" : names[0]));
            for (const std::string &bits : sequences(10)) {
                const std::vector<short> whole = c->encode(bits_of(bits));
                for (size_t first = 0; first < bits.size(); first++) {
                    const std::vector<short> part = c->encode(bits_of(bits.substr(0, first)));
                    ASSERT_LE(part.size(), whole.size()) << bits << " " << first;
                    ASSERT_TRUE(std::equal(part.begin(), part.end(), whole.begin()))
                        << bits << " " << first;
                }
            }
        }
    }
}

// Every name question drawn, under the rule and without it: no other code draws its band for a
// sequence of as many bits that the run rule followed takes, each of them encoded.
TEST_F(Questions, ANameQuestionsBandIsDrawnByNoOtherCode) {
    for (Runs runs : {Runs::rule, Runs::any}) {
        follow_runs(runs);
        fresh_stores({});
        pc::srand(3);
        int names = 0;
        while (names < 40) {
            Question q = next_question();
            if (q.ask != Ask::name) continue;
            names++;
            for (const Code *other : codes()) {
                if (!other->nameable || other == q.code || other->kind != q.code->kind) continue;
                for (const std::string &bits : sequences(static_cast<short>(q.bits.size()))) {
                    if (runs == Runs::rule && four_equal(bits)) continue;
                    ASSERT_NE(band_of(*other, bits), q.band)
                        << q.code->name << " " << q.bits << " and " << other->name << " " << bits;
                }
            }
        }
    }
}

} // namespace
