// A screen's caption: its named texts, one made only when it is first read.
#include <gtest/gtest.h>

#include "picture/caption.h"

namespace {

TEST(Caption, ATextMadeLaterIsMadeOnceAtItsFirstReadAndNeverUnread) {
    int made = 0;
    pc::Caption caption{"T", "D", {{"codes", "NRZI 01\n"}, {"stats", [&] {
                                                                ++made;
                                                                return std::string("table\n");
                                                            }}}};
    caption.set("view", "explore");
    const pc::Caption copy = caption;
    EXPECT_EQ(caption.text("view"), "explore");
    EXPECT_EQ(caption.text("codes"), "NRZI 01\n");
    EXPECT_EQ(made, 0);
    EXPECT_EQ(caption.text("stats"), "table\n");
    EXPECT_EQ(caption.text("stats"), "table\n");
    EXPECT_EQ(made, 1);
    // A copy made before the read makes its own, the same.
    EXPECT_EQ(copy.text("stats"), "table\n");
    EXPECT_EQ(made, 2);
    EXPECT_EQ(caption.text("none"), "");
    ASSERT_EQ(caption.texts.size(), 3u);
    EXPECT_EQ(caption.texts[1].name, "stats");
    EXPECT_EQ(caption.texts[2].name, "view");
}

TEST(Caption, ATextSetInPlaceOfOneMadeLaterIsNeverMade) {
    int made = 0;
    pc::Caption caption{"T", "D", {{"stats", [&] { return std::to_string(++made); }}}};
    caption.set("stats", "given");
    EXPECT_EQ(caption.text("stats"), "given");
    EXPECT_EQ(made, 0);
    EXPECT_EQ(caption.texts.size(), 1u);
}

} // namespace
