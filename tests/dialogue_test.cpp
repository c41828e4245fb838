// The dialogue of the built program with piped input, byte for byte. The beeps are counted in
// what SDL's disk audio driver wrote: each one is 500 ms of tone, and a run that never beeps
// never opens the audio device, so it leaves no file at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/clock.h"
#include "sound/audio.h"
#include "support/files.h"
#include "support/run.h"
#include "support/shown.h"
#include "support/tone_file.h"

namespace {

constexpr long beep_samples = pc::audio_rate / 2;

// The menu, the prompts and the complaints, as the program prints them.
using namespace shown;

struct Dialogue {
    const char *name;
    std::string input;
    std::string output; // after the menu
    int beeps;
    int status;
};

void PrintTo(const Dialogue &d, std::ostream *os) {
    *os << d.name;
}

class Transcript : public testing::TestWithParam<Dialogue> {};

TEST_P(Transcript, IsExactWithItsBeepsAndStatus) {
    const Dialogue &d = GetParam();
    std::string dir = temp_dir(), audio = dir + "/audio.raw", png = dir + "/screen.png";
    // The screen is saved as the program waits for its last key: never when it ends early.
    RunResult r = run_linecodes({"--save=" + png}, "2\n" + d.input, disk_audio(audio));
    EXPECT_EQ(r.out, menu + d.output);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, d.status);
    EXPECT_EQ(std::filesystem::exists(png), d.status == 0);

    Tone t = read_tone(audio);
    // Without SDL there is no sound card: the beeps are the terminal's bell, none into a pipe.
    EXPECT_EQ(t.found, tone_on_sound_card && d.beeps > 0)
        << "the audio device is opened at the first beep only";
    EXPECT_EQ(t.sounding, tone_on_sound_card ? d.beeps * beep_samples : 0)
        << "each beep is 500 ms of tone";
}

const std::string twenty_in = "20\n0 1 1 0 0 0 1 1 1 0 1 0 0 1 1 0 1 1 1 0\n";

INSTANTIATE_TEST_SUITE_P(
    Bits, Transcript,
    testing::Values(Dialogue{"FourOnes", "5\n1\n1\n1\n1\n0\n1\n",
                             ask_length + intro + asks(0, 4) + run_rule + asks(3, 5), 1, 0},
                    Dialogue{"FourZeros", "4\n0\n0\n0\n0\n1\n",
                             ask_length + intro + asks(0, 4) + run_rule + ask(3), 1, 0},
                    Dialogue{"ThreeEqualAreAllowed", "7\n1\n1\n1\n0\n0\n0\n1\n",
                             ask_length + intro + asks(0, 7), 0, 0},
                    Dialogue{"Two", "3\n1\n2\n0\n1\n",
                             ask_length + intro + asks(0, 2) + bit_rule + asks(1, 3), 1, 0},
                    Dialogue{"MinusOne", "3\n-1\n1\n0\n1\n",
                             ask_length + intro + ask(0) + bit_rule + asks(0, 3), 1, 0},
                    Dialogue{"LengthOne", "1\n0\n", ask_length + intro + ask(0), 0, 0},
                    Dialogue{"LengthTwenty", twenty_in, ask_length + intro + asks(0, 20), 0, 0},
                    Dialogue{"SeveralOnOneLine", "5 1 1 1 1 0 1\n",
                             ask_length + intro + asks(0, 4) + run_rule + asks(3, 5), 1, 0},
                    Dialogue{"CarriageReturnLineFeed", "2\r\n1\r\n0\r\n",
                             ask_length + intro + asks(0, 2), 0, 0}),
    [](const auto &info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    BadLength, Transcript,
    testing::Values(Dialogue{"Zero", "0\n1\n1\n",
                             ask_length + bad_length + ask_length + intro + ask(0), 1, 0},
                    Dialogue{"TwentyOne", "21\n1\n1\n",
                             ask_length + bad_length + ask_length + intro + ask(0), 1, 0},
                    Dialogue{"MinusThree", "-3\n1\n1\n",
                             ask_length + bad_length + ask_length + intro + ask(0), 1, 0},
                    Dialogue{"TooLargeFor16Bits", "99999\n1\n1\n",
                             ask_length + bad_length + ask_length + intro + ask(0), 1, 0},
                    Dialogue{"Letters", "abc\n1\n1\n",
                             ask_length + bad_length + ask_length + intro + ask(0), 1, 0}),
    [](const auto &info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    BadBit, Transcript,
    testing::Values(Dialogue{"Letter", "2\nx\n1\n0\n",
                             ask_length + intro + ask(0) + bit_rule + asks(0, 2), 1, 0},
                    // 65537 would be 1 if it were wrapped to 16 bits.
                    Dialogue{"TooLargeFor16Bits", "2\n1\n65537\n0\n",
                             ask_length + intro + asks(0, 2) + bit_rule + ask(1), 1, 0}),
    [](const auto &info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    InputEnds, Transcript,
    testing::Values(Dialogue{"BeforeTheLength", "", ask_length + incomplete, 0, 1},
                    Dialogue{"BeforeTheLastBit", "3\n1\n0\n",
                             ask_length + intro + asks(0, 3) + incomplete, 0, 1},
                    // The beep before the end is played whole.
                    Dialogue{"AfterARefusedBit", "2\n1\n7",
                             ask_length + intro + asks(0, 2) + bit_rule + ask(1) + incomplete, 1,
                             1}),
    [](const auto &info) { return info.param.name; });

// Option 1 asks nothing more and beeps never; two runs within one second draw the same bits.
TEST(Dialogue, RandomRunsWithinOneSecondShowTheSameScreen) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::string dir = temp_dir(), audio = dir + "/audio.raw";
        long before = pc::time(nullptr);
        RunResult a =
            run_linecodes({"--display=none", "--save=" + dir + "/a.png"}, "1\n", disk_audio(audio));
        RunResult b =
            run_linecodes({"--display=none", "--save=" + dir + "/b.png"}, "1\n", disk_audio(audio));
        if (pc::time(nullptr) != before) continue;
        for (const RunResult &r : {a, b}) {
            EXPECT_EQ(r.out, menu);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, 0);
        }
        EXPECT_FALSE(std::filesystem::exists(audio));
        std::string png = read_file(dir + "/a.png");
        EXPECT_FALSE(png.empty());
        EXPECT_EQ(png, read_file(dir + "/b.png"));
        return;
    }
    FAIL() << "the clock changed its second during every attempt";
}

} // namespace
