// The console's lines: read from the same input as the numbers, each without its end, the rest
// of a number's line skipped, a line too long cut, and the end of input said once nothing is
// left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/fakes.h"

namespace {

TEST(ConsoleLines, AreReadFromTheInputTheNumbersAreReadFrom) {
    FakePlatform fake("7 rest of it\nfirst\r\n\n  two words \n12\nlast");
    short number = 0;
    ASSERT_EQ(pc::scanf(&number), pc::read_number);
    EXPECT_EQ(number, 7);
    std::vector<std::string> lines;
    for (std::string line; pc::read_line(line);) {
        lines.push_back(line);
        if (line == "  two words ") {
            ASSERT_EQ(pc::scanf(&number), pc::read_number);
            EXPECT_EQ(number, 12);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "", "  two words ", "last"}));
    std::string line = "kept";
    EXPECT_FALSE(pc::read_line(line)); // and again: the end stays the end
    EXPECT_EQ(pc::scanf(&number), pc::read_end);
}

TEST(ConsoleLines, ALineTooLongKeepsItsFirstBytesAndTheNextLineIsWhole) {
    std::string long_line(pc::line_most * 20 + 3, 'x');
    FakePlatform fake(long_line + "\nnext\n");
    std::string line;
    ASSERT_TRUE(pc::read_line(line));
    EXPECT_EQ(line, std::string(pc::line_most, 'x'));
    ASSERT_TRUE(pc::read_line(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(pc::read_line(line));
}

TEST(ConsoleLines, NothingAtAllIsTheEnd) {
    FakePlatform fake("");
    std::string line;
    EXPECT_FALSE(pc::read_line(line));
    EXPECT_FALSE(pc::input_echoed()); // no terminal: what was read is written after the prompt
}

} // namespace
