// The table of the nine bands against the screen the tests expect: labels, rows, kinds and the
// order they are drawn in, stores large enough for twenty bits, and the one place of the program
// that draws a band.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "draw/graph.h"
#include "flow/bands.h"
#include "support/shown.h"

namespace {

TEST(Bands, AreTheScreensBandsInTheOrderTheyAreDrawn) {
    ASSERT_EQ(std::size(bands), shown::drawing_order.size());
    for (size_t k = 0; k < std::size(bands); ++k) {
        const Band &b = bands[k];
        const shown::Band &expected = shown::drawing_order[k];
        EXPECT_STREQ(label(b), expected.label) << k;
        EXPECT_EQ(b.row, expected.row) << b.name;
        EXPECT_EQ(impulses(b), expected.impulses) << b.name;
        // Two levels a bit for a level code, one symbol for the bits and the impulse codes.
        EXPECT_EQ(b.per_bit, expected.impulses || k == 0 ? 1 : 2) << b.name;
        EXPECT_GE(b.store.size(), size_t(20 * b.per_bit + 1)) << b.name << ": room for 20 bits";
        EXPECT_EQ(b.encode == nullptr, k == 0) << b.name << ": only the bits have no encoder";
        EXPECT_EQ(b.dot, k == 0 ? 1 : 0) << b.name << ": the digits and the grid";
        EXPECT_EQ(b.dfz, std::string(b.name) == "BIP" ? 1 : 0) << b.name;
    }
    std::vector<std::string> from_top;
    for (const Band *b : bands_from_top()) from_top.push_back(label(*b));
    EXPECT_EQ(from_top, shown::labels());
}

TEST(Bands, TheirPlaceIsTheScreensRows) {
    short saved_maxy = maxy;
    maxy = 479;
    for (const Band &b : bands) {
        const shown::Band &expected = shown::band(label(b));
        EXPECT_EQ(band_top(b), expected.top()) << b.name;
        EXPECT_EQ(band_bottom(b), expected.bottom()) << b.name;
    }
    EXPECT_EQ(cells_left, shown::cells_left);
    maxy = saved_maxy;
}

// The source lines of src/ that call the function name, as "file:line"; its definition aside.
std::vector<std::string> calls_of(const std::string &name) {
    namespace fs = std::filesystem;
    const std::regex call("(^|[^\\w])" + name + "\\(");
    std::vector<std::string> calls;
    for (const auto &entry :
         fs::recursive_directory_iterator(fs::path(LINECODES_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            bool definition = line.rfind("void " + name + "(", 0) == 0;
            if (!definition && std::regex_search(line, call))
                calls.push_back(entry.path().filename().string() + ":" + std::to_string(number));
        }
    }
    return calls;
}

// Every band is drawn by walking a table: the program calls the row renderer in one place, and
// the renderer of channel bits (graph lays its cells evenly over the band, where a group code's
// cells follow its words on the data grid) in one more, for every screen a group code is on.
TEST(Bands, AreDrawnFromOnePlace) {
    for (const auto &[renderer, file] :
         {std::pair{"graph", "program.cpp:"}, std::pair{"channel_band", "program.cpp:"}}) {
        std::vector<std::string> calls = calls_of(renderer);
        ASSERT_EQ(calls.size(), 1u) << renderer << ": " << testing::PrintToString(calls);
        EXPECT_EQ(calls[0].rfind(file, 0), 0u) << calls[0];
    }
}

} // namespace
