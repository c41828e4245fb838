// A screen's caption: its named texts, one made of the bits shown only when it is first read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/caption.h"

namespace {

int made = 0;

std::string table_of(const std::vector<short> &bits) {
    ++made;
    std::string table = "table";
    for (short b : bits) table += char('0' + b);
    return table;
}

TEST(Caption, ATextMadeLaterIsMadeOnceAtItsFirstReadOfItsBitsAndNeverUnread) {
    made = 0;
    pc::Caption caption{
        "T", "D", {{"codes", "NRZI 01\n"}, {"stats", table_of, std::vector<short>{1, 0, 1, 1}}}};
    caption.set("view", "explore");
    const pc::Caption copy = caption;
    EXPECT_EQ(caption.text("view"), "explore");
    EXPECT_EQ(caption.text("codes"), "NRZI 01\n");
    EXPECT_EQ(made, 0);
    EXPECT_EQ(caption.text("stats"), "table1011");
    EXPECT_EQ(caption.text("stats"), "table1011");
    EXPECT_EQ(made, 1);
    // A copy made before the read makes its own, the same; one made after takes it as made.
    EXPECT_EQ(copy.text("stats"), "table1011");
    EXPECT_EQ(made, 2);
    const pc::Caption later = caption;
    EXPECT_EQ(later.text("stats"), "table1011");
    EXPECT_EQ(made, 2);
    EXPECT_EQ(caption.text("none"), "");
    ASSERT_EQ(caption.texts.size(), 3u);
    EXPECT_EQ(caption.texts[1].name, "stats");
    EXPECT_EQ(caption.texts[2].name, "view");
}

TEST(Caption, ATextSetInPlaceOfOneMadeLaterIsNeverMade) {
    made = 0;
    pc::Caption caption{"T", "D", {{"stats", table_of, std::vector<short>{0}}}};
    caption.set("stats", "given");
    EXPECT_EQ(caption.text("stats"), "given");
    EXPECT_EQ(made, 0);
    EXPECT_EQ(caption.texts.size(), 1u);
}

} // namespace
