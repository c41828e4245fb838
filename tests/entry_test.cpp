// The typed entry in-process: what ends up in n and secv, the beeps, and input that ends early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/stores.h"
#include "console/console.h"
#include "display/display.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "support/fakes.h"
#include "support/shown.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

using shown::incomplete;

struct Typed {
    std::string input;
    short n;                 // the length taken
    std::vector<short> bits; // secv afterwards
    int beeps;               // one for each refused token
};

// Every case ends with a complete sequence; the refused tokens are what the beeps count.
const Typed typed[] = {
    {"5\n1\n1\n1\n1\n0\n1\n", 5, {1, 1, 1, 0, 1}, 1},
    {"4 0 0 0 0 1", 4, {0, 0, 0, 1}, 1},
    {"7 1 1 1 0 0 0 1", 7, {1, 1, 1, 0, 0, 0, 1}, 0},
    {"3 1 2 0 -1 1", 3, {1, 0, 1}, 2},
    {"1 1", 1, {1}, 0},
    {"20 0 0 1 1 1 0 0 0 1 0 1 1 0 1 1 1 0 0 0 1",
     20,
     {0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1},
     0},
    // A sign and leading zeros still make a number.
    {"+3 +1 -0 0001", 3, {1, 0, 1}, 0},
    {"020 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0",
     20,
     {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
     0},
    {std::string(1 << 20, '0') + "2 1 0", 2, {1, 0}, 0},
    // What is no number is consumed whole and refused, at either prompt.
    {"abc 1.5 1x 2 x 0b1 + - 1- 1 1", 2, {1, 1}, 8},
    // Nothing outside 1 to 20 is a length, and nothing outside the 16-bit range is wrapped.
    {"0 21 -3 99999 32767 -32768 32768 65556 1 1", 1, {1}, 8},
    {"2 65537 65536 -65535 32769 1 0", 2, {1, 0}, 4},
    {std::string(3 << 20, '9') + " 2 " + std::string(3 << 20, '9') + " 0 1", 2, {0, 1}, 2},
    // Line ends of any kind, and other blanks, only separate.
    {"2\r\n1\r\n0\r\n", 2, {1, 0}, 0},
    {"\t3\f1\v0\r1", 3, {1, 0, 1}, 0},
};

TEST(Entry, TypedSequenceTakesTheLengthAndTheAcceptedBits) {
    for (const Typed &t : typed) {
        std::string name = t.input.substr(0, 40);
        fresh_stores({});
        FakePlatform fake(t.input);
        short n = 20;
        ASSERT_TRUE(secventa_data(n)) << name;
        EXPECT_EQ(n, t.n) << name;
        EXPECT_EQ(whole(secv), padded<22>(t.bits)) << name << ": no entry past the length written";
        ASSERT_EQ(FakePlatform::beeps.size(), size_t(t.beeps)) << name;
        for (const Beep &b : FakePlatform::beeps) {
            EXPECT_EQ(b.hertz, 1000) << name;
            EXPECT_EQ(b.milliseconds, 500) << name;
        }
        // The dialogue waits for each beep whole, as it always has.
        std::string waited;
        for (int k = 0; k < t.beeps; k++) waited += "start 1000 wait 500 stop ";
        EXPECT_EQ(FakePlatform::speaker, waited) << name;
        EXPECT_EQ(FakePlatform::output.find(incomplete), std::string::npos) << name;
    }
}

int opened = 0;
const pc::Display counting{
    .name = "counting",
    .about = Text::about_none,
    .try_open = [] { return true; },
    .open = [] { ++opened; },
    .show = [](const pc::Framebuffer &, const std::vector<pc::Primitive> &) {},
    .wait_key = pc::standard_input_key,
    .close = [] {}};

// A dialogue cut short after each of its tokens: the entry stops at once, with the one message
// and no beep of its own, and the program ends with status 1 without opening the screen.
TEST(Entry, InputEndingAtAnyPromptEndsTheProgram) {
    // The menu option, the length, then bits; the last token would complete the sequence.
    const std::vector<std::string> tokens{"2", "4", "1", "x", "1", "1", "1", "1", "0"};
    const std::vector<int> refusals_after{0, 0, 0, 1, 1, 1, 2, 3};
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
        for (const char *end : {"", "\n", "  \r\n\t\n"}) {
            std::string input;
            for (size_t j = 0; j <= k; ++j) input += tokens[j] + " ";
            input += end;
            fresh_stores({});
            FakePlatform fake(input);
            opened = 0;
            pc::set_display(&counting);
            EXPECT_EQ(program(), 1) << input;
            const std::string &out = FakePlatform::output;
            ASSERT_GE(out.size(), incomplete.size()) << input;
            EXPECT_EQ(out.substr(out.size() - incomplete.size()), incomplete) << input;
            EXPECT_EQ(out.find(incomplete), out.size() - incomplete.size()) << input;
            EXPECT_EQ(int(FakePlatform::beeps.size()), refusals_after[k]) << input;
            EXPECT_EQ(opened, 0) << input;
        }
    }
}

// The key after the sequence is not the rest of the line that ended its last bit.
TEST(Entry, TheKeyAfterTheLastBitComesAfterItsLine) {
    const struct {
        const char *input;
        int key;
    } cases[] = {
        {"2\n1\n0 and more words\nq", 'q'},
        {"1\r\n1\r\nq", 'q'},
        {"1 1\n\nq", '\n'},
        {"1 1 trailing", -1},
        {"1 1", -1},
    };
    for (const auto &c : cases) {
        fresh_stores({});
        FakePlatform fake(c.input);
        short n;
        ASSERT_TRUE(secventa_data(n)) << c.input;
        EXPECT_EQ(pc::read_key(), c.key) << c.input;
    }
}

} // namespace
