// A user's value in a message: each character that could split the line, drive the terminal or
// turn the text around escaped, the rest kept byte for byte; a long value cut on a character.
#include <gtest/gtest.h>

#include <string>

#include "texts/shown_value.h"

namespace {

struct Shown {
    const char *what;
    std::string text, escaped;
};

class Escaped : public testing::TestWithParam<Shown> {};

TEST_P(Escaped, ShowsOnlyWhatIsSafe) {
    EXPECT_EQ(escaped(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Escaped,
    testing::Values(
        Shown{"C0 controls and delete", "a\n\t\r\x1b\x01\x7f", "a\\n\\t\\r\\x1b\\x01\\x7f"},
        Shown{"the first and last C1 as characters", "\xc2\x80\xc2\x9f", "\\u0080\\u009f"},
        Shown{"the first character past C1 kept", "\xc2\xa0\xc2\xab", "\xc2\xa0\xc2\xab"},
        Shown{"C1 as stray bytes", "\x80x\x9b[2J", "\\x80x\\x9b[2J"},
        Shown{"a stray byte past C1 kept", "\xa0\xff", "\xa0\xff"},
        Shown{"every override and isolate", "\xe2\x80\xaa\xe2\x80\xae\xe2\x81\xa6\xe2\x81\xa9",
              "\\u202a\\u202e\\u2066\\u2069"},
        Shown{"their neighbours kept", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
              "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        Shown{"letters whose bytes hold 0x80 to 0x9f kept", "\xc8\x9b\xc4\x83\xe2\x82\xac",
              "\xc8\x9b\xc4\x83\xe2\x82\xac"},
        Shown{"an override cut short is its bytes", "\xe2\x80", "\xe2\\x80"},
        Shown{"an overlong C1 is no character", "\xe0\x82\x9b", "\xe0\\x82\\x9b"},
        Shown{"a surrogate is no character", "\xed\xa0\x80", "\xed\xa0\\x80"},
        Shown{"four bytes kept whole", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        Shown{"a backslash as it is", "a\\x1b", "a\\x1b"}),
    [](const testing::TestParamInfo<Shown> &info) { return "case_" + std::to_string(info.index); });

TEST(ShownValue, CutsAfterMostCharactersNeverInsideOne) {
    EXPECT_EQ(shown_value(std::string(60, 'a')), std::string(60, 'a'));
    EXPECT_EQ(shown_value(std::string(61, 'a')), std::string(60, 'a') + "...");
    EXPECT_EQ(shown_value(""), "");
    // Each character counts once, whatever its bytes or its escape.
    std::string t = "\xc8\x9b";
    EXPECT_EQ(shown_value(t + t + t + "x", 3), t + t + t + "...");
    EXPECT_EQ(shown_value("\x1b\x1b\x1b", 2), "\\x1b\\x1b...");
    EXPECT_EQ(shown_value("\xe2\x80\xae"
                          "ab",
                          1),
              "\\u202e...");
    EXPECT_EQ(shown_value("\x9b\x9bz", 2), "\\x9b\\x9b...");
    // Escaped the same whether cut or not.
    EXPECT_EQ(shown_value("a\xc2\x85"), "a\\u0085");
}

} // namespace
