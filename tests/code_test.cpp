// The codes' records: each record's encode, the one rule every view past the first screen
// takes, gives what its store encoder gives (the eight codes' entries, the group codes' channel
// bits and their count) on every sequence the screen can show up to 12 bits, and on random ones
// up to 20 bits with any runs, as the spectra's bits have; and the registry that lists them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "codes/code.h"
#include "support/stores_fixture.h"

namespace {

std::string shown(const std::vector<short> &bits) {
    std::string seq;
    for (short v : bits) seq += static_cast<char>('0' + v);
    return seq;
}

// The eight codes and the three group codes: every code with a store encoder.
std::vector<const Code *> stored_codes() {
    std::vector<const Code *> list;
    for (const Code *c : codes())
        if (c->fill) list.push_back(c);
    return list;
}

// Each record's encode against its store encoder, from stores as the program starts: the
// entries a level or impulse code shows for the bits, a channel code's channel bits and how
// many it wrote.
void expect_same_as_stores(const std::vector<short> &bits) {
    const short n = static_cast<short>(bits.size());
    for (const Code *c : stored_codes()) {
        fresh_stores(bits);
        std::vector<short> encoded = c->encode(bits);
        if (c->kind == Kind::channel) {
            short count = c->fill(n);
            ASSERT_EQ(encoded.size(), static_cast<size_t>(count))
                << c->name << " of " << shown(bits);
            ASSERT_LE(encoded.size(), c->store.size()) << c->name;
            std::vector<short> stored(c->store.begin(), c->store.begin() + count);
            ASSERT_EQ(encoded, stored) << c->name << " of " << shown(bits);
            ASSERT_EQ(encoded.size() % c->channel, 0u) << c->name << ": whole words";
            ASSERT_GE(encoded.size() * c->data / c->channel, bits.size()) << c->name;
        } else {
            short count = static_cast<short>(c->per_bit * n);
            ASSERT_EQ(c->fill(count), count) << c->name;
            std::vector<short> stored(c->store.begin(), c->store.begin() + count);
            ASSERT_EQ(encoded, stored) << c->name << " of " << shown(bits);
        }
    }
}

bool four_equal(const std::vector<short> &bits) {
    for (size_t i = 3; i < bits.size(); ++i)
        if (bits[i] == bits[i - 1] && bits[i] == bits[i - 2] && bits[i] == bits[i - 3]) return true;
    return false;
}

TEST(Code, EncodeIsTheStoreEncoderOnEveryValidSequenceUpTo12Bits) {
    ASSERT_EQ(stored_codes().size(), 11u);
    int checked = 0;
    for (int n = 1; n <= 12; ++n)
        for (int pattern = 0; pattern < 1 << n; ++pattern) {
            std::vector<short> bits(n);
            for (int i = 0; i < n; ++i) bits[i] = static_cast<short>(pattern >> i & 1);
            if (four_equal(bits)) continue;
            expect_same_as_stores(bits);
            if (HasFatalFailure()) return;
            ++checked;
        }
    EXPECT_GT(checked, 3000); // the valid ones among the 8190 sequences
}

TEST(Code, EncodeIsTheStoreEncoderOnRandomSequencesUpTo20Bits) {
    std::mt19937 random(20);
    int with_long_runs = 0;
    for (int k = 0; k < 4000; ++k) {
        std::vector<short> bits(1 + random() % 20);
        for (short &b : bits) b = static_cast<short>(random() & 1);
        with_long_runs += four_equal(bits);
        expect_same_as_stores(bits);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(with_long_runs, 1000); // runs the screen never shows are covered too
}

TEST(Code, EncodeTakesNoSequenceAsNothing) {
    for (const Code *c : codes()) EXPECT_TRUE(c->encode({}).empty()) << c->name;
    EXPECT_TRUE(sequence_code().encode({}).empty());
}

TEST(Code, EncodeGivesPerBitEntriesABitOrWholeWords) {
    const std::vector<short> bits{1, 0, 1, 1, 0, 0, 0, 1, 1};
    for (const Code *c : codes()) {
        size_t size = c->encode(bits).size();
        if (c->kind == Kind::channel)
            EXPECT_EQ(size % c->channel, 0u) << c->name;
        else
            EXPECT_EQ(size, c->per_bit * bits.size()) << c->name;
    }
    EXPECT_EQ(sequence_code().encode(bits), bits);
}

TEST(Code, RegistryListsTheCodesInTheirOrder) {
    std::vector<std::string> names;
    for (const Code *c : codes()) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"NRZI", "FM", "MFM", "M2FM", "PE", "TB", "DUO",
                                               "BIP", "GCR", "RLL27", "RLL17"}));
    EXPECT_EQ(code_named("mfm"), code_named("MFM"));
    EXPECT_STREQ(code_named("Rll17")->name, "RLL17");
    EXPECT_EQ(code_named("secv."), &sequence_code());
    EXPECT_EQ(code_named("XYZ"), nullptr);
    EXPECT_EQ(code_named(""), nullptr);
    EXPECT_STREQ(label(sequence_code()), "SECV.");
    set_lang(Lang::en);
    EXPECT_STREQ(label(sequence_code()), "SEQ.");
    EXPECT_STREQ(label(*code_named("NRZI")), "NRZI");
    set_lang(Lang::ro);
    int spectra = 0, nameable = 0;
    for (const Code *c : codes()) {
        spectra += has_spectrum(*c);
        nameable += c->nameable;
        EXPECT_EQ(has_spectrum(*c), c->kind != Kind::channel) << c->name;
        EXPECT_EQ(c->nameable, c->quiz_place >= 0) << c->name;
        EXPECT_NE(c->paragraph, Text::count) << c->name;
        EXPECT_EQ(c->why != nullptr, c->kind != Kind::channel) << c->name;
    }
    EXPECT_EQ(spectra, 8);
    EXPECT_EQ(nameable, 8);
    EXPECT_FALSE(has_spectrum(sequence_code()));
    EXPECT_FALSE(sequence_code().nameable);
}

TEST(Code, SeenInTellsWhereACellChanges) {
    // MFM of 1 0 0: levels 01 11 00 (a change in the middle of the 1, at the start of the
    // second 0); BIP's impulse in the middle of its cell, TB's at the start.
    const std::vector<short> bits{1, 0, 0};
    const Code &mfm = *code_named("MFM"), &bip = *code_named("BIP"), &tb = *code_named("TB");
    std::vector<short> e = mfm.encode(bits);
    ASSERT_EQ(e, (std::vector<short>{0, 1, 1, 1, 0, 0}));
    Seen s0 = seen_in(mfm, e, 0), s1 = seen_in(mfm, e, 1), s2 = seen_in(mfm, e, 2);
    EXPECT_TRUE(!s0.start && s0.middle);
    EXPECT_TRUE(!s1.start && !s1.middle);
    EXPECT_TRUE(s2.start && !s2.middle);
    Seen b = seen_in(bip, bip.encode(bits), 0);
    EXPECT_TRUE(!b.start && b.middle && b.impulse == 1);
    Seen t = seen_in(tb, tb.encode(bits), 1);
    EXPECT_TRUE(t.start && !t.middle && t.impulse == 1);
    Seen none = seen_in(*code_named("GCR"), code_named("GCR")->encode(bits), 0);
    EXPECT_TRUE(!none.start && !none.middle && none.impulse == 0);
}

// A code registered from its record alone joins the registry, and is found by its name; in a
// process of its own, so that the other tests' registry stays the program's.
TEST(Code, AddedCodeJoinsTheRegistry) {
    EXPECT_EXIT(
        {
            Code inverted = *code_named("NRZI");
            inverted.name = "NRZI-TEST";
            inverted.fill = nullptr;
            inverted.store = {};
            inverted.nameable = false;
            inverted.quiz_place = -1;
            size_t before = codes().size();
            add_code(inverted);
            bool joined = codes().size() == before + 1 &&
                          std::string(codes().back()->name) == "NRZI-TEST" &&
                          code_named("nrzi-test") == codes().back() &&
                          std::string(code_named("NRZI")->name) == "NRZI";
            std::exit(joined ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
