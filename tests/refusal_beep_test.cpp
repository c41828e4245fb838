// The beep of a key refused in a view past the dialogue (exploring, the exercises on a display
// or on the console): a tone that nothing waits for, so that no key, Esc least of all, waits
// behind it. Which of a burst of such tones sound is the speaker's (speaker_test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "display/display.h"
#include "flow/program.h"
#include "support/fakes.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

std::vector<pc::Key> typed(const std::string &chars) {
    std::vector<pc::Key> keys;
    for (char c : chars) keys.push_back(pc::char_key(c));
    return keys;
}

TEST(RefusalBeep, IsAToneThatHoldsNoKey) {
    const std::string esc(1, pc::key_escape);
    const ::Run explore{.bits = "10101010101010101010", .mode = Mode::explore};
    const ::Run quiz{.bits = "", .seed = 1, .mode = Mode::quiz, .questions = 1};
    const struct {
        const char *what;
        const ::Run &run;
        bool console;     // the screen shown nowhere
        std::string keys; // the display's, or on the console its input
        int refused, status;
    } cases[] = {
        {"explore: + past 20 bits", explore, false, std::string(40, '+') + esc, 40, 0},
        {"on the screen: typed past the most", quiz, false, std::string(120, 'x') + esc, 80, 1},
        {"on the screen: blank answers", quiz, false, "\r\r\r" + esc, 3, 1},
        {"on the console: malformed lines", quiz, true, "x\n0x\n\n" + esc + "\n", 3, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh_stores({});
        FakePlatform fake(c.console ? c.keys : "");
        if (c.console)
            pc::set_display(&pc::display_none);
        else
            FakePlatform::keys = typed(c.keys);
        EXPECT_EQ(program(c.run), c.status);
        std::string tones;
        for (int k = 0; k < c.refused; k++) tones += "tone 1000 500 ";
        EXPECT_EQ(FakePlatform::speaker, tones) << "no start, no wait, no stop";
    }
}

} // namespace
