// The beep: a 1000 Hz tone of 500 ms on the sound card, played here through SDL's disk driver;
// with no sound card, the terminal's bell on a terminal and nothing in a pipe; the wait always.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "sound/audio.h"
#include "sound/speaker.h"
#include "support/child.h"
#include "support/files.h"
#include "support/run.h"
#include "support/shown.h"
#include "support/tone_file.h"

namespace {

constexpr long per_ms = pc::audio_rate / 1000;

long elapsed_ms(std::chrono::steady_clock::time_point since) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - since)
                                 .count());
}

void beep() {
    pc::sound(1000);
    pc::delay(500);
    pc::nosound();
}

#if LINECODES_WINDOW
TEST(Speaker, BeepIsA1000HzToneOf500ms) {
    std::string file = temp_dir() + "/tone.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    auto start = std::chrono::steady_clock::now();
    beep();
    EXPECT_GE(elapsed_ms(start), 500) << "delay waits while the tone sounds";
    pc::audio_close();

    Tone t = read_tone(file);
    ASSERT_TRUE(t.found);
    ASSERT_EQ(t.bursts.size(), 1u) << "one unbroken tone";
    // Within 2 ms of 500 ms, and 1000 Hz within 1 Hz: two sign changes a period.
    EXPECT_NEAR(t.sounding, 500 * per_ms, 2 * per_ms);
    EXPECT_EQ(t.bursts[0], t.sounding);
    double seconds = double(t.sounding) / pc::audio_rate;
    EXPECT_NEAR((t.sign_changes + 1) / 2.0 / seconds, 1000.0, 1.0);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
#else
TEST(Speaker, WithoutSdlTheBeepIsTheWaitAlone) {
    std::string file = temp_dir() + "/tone.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    EXPECT_FALSE(pc::audio_start(1000));
    auto start = std::chrono::steady_clock::now();
    beep();
    EXPECT_GE(elapsed_ms(start), 500);
    EXPECT_FALSE(read_tone(file).found) << "no sound card is opened";
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
#endif

TEST(Speaker, WithNoSoundCardTheWaitIsKept) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(pc::audio_start(1000));
    auto start = std::chrono::steady_clock::now();
    beep();
    EXPECT_GE(elapsed_ms(start), 500);
    unsetenv("SDL_AUDIODRIVER");
}

// A sound card that plays more slowly than it is fed still gets the whole of the last beep,
// even when the program ends right after it. The disk driver here takes 20 ms for each
// buffer of 512 samples (about 11 ms of sound), so half the tone is still queued at the end.
TEST(Speaker, TheProgramEndsOnlyOnceItsLastBeepHasPlayed) {
    std::string file = temp_dir() + "/tone.raw";
    std::vector<std::string> env = disk_audio(file);
    env.push_back("SDL_DISKAUDIODELAY=20");
    RunResult r = run_linecodes({"--display=none"}, "2\n2\n1\n7", env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(read_tone(file).sounding, tone_on_sound_card ? 500 * per_ms : 0);
}

// A refused key in exploring, ten times in a row and then the key that ends: the tone is
// asked for ten times while it sounds, and sounds once, whole, though the run ends at once.
const std::vector<std::string> explored{"--bits=10001", "--explore", "--display=none"};
const std::string refused_ten_times = std::string(10, '0') + "q";

TEST(Speaker, ABurstOfRefusalsInAViewSoundsOneWholeTone) {
    std::string file = temp_dir() + "/tone.raw";
    std::vector<std::string> env = disk_audio(file);
    env.push_back("SDL_DISKAUDIODELAY=20"); // the card slower than the tone, as above
    RunResult r = run_linecodes(explored, refused_ten_times, env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    Tone t = read_tone(file);
    EXPECT_EQ(t.bursts, tone_on_sound_card ? std::vector<long>{500 * per_ms} : std::vector<long>{});
}

#if LINECODES_WINDOW
// The tone ends by itself, the program going on meanwhile; asked for again once it has ended,
// it sounds again.
TEST(Speaker, AToneStopsByItselfAndSoundsAgainOnceEnded) {
    std::string file = temp_dir() + "/tone.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    pc::audio_close(); // the card tried afresh, whatever a test before found
    for (int k = 0; k < 3; k++) pc::tone(1000, 500);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    pc::tone(1000, 500);
    pc::audio_close();

    Tone t = read_tone(file);
    ASSERT_EQ(t.bursts.size(), 2u);
    for (long burst : t.bursts) EXPECT_NEAR(burst, 500 * per_ms, 2 * per_ms);
    double seconds = double(t.sounding) / pc::audio_rate;
    EXPECT_NEAR((t.sign_changes + 2) / 2.0 / seconds, 1000.0, 1.0);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
#endif

// The dialogue of a refused bit: 7 for the second of two.
const std::string refused_bit =
    shown::ask_length + shown::intro + shown::asks(0, 2) + shown::bit_rule + shown::ask(1);

// Whatever the machine's audio setup, its libraries say nothing to the user.
TEST(Speaker, AudioLibrariesStaySilentOnTheConsole) {
    for (std::vector<std::string> env :
         {std::vector<std::string>{}, {"SDL_AUDIODRIVER=alsa"}, {"SDL_AUDIODRIVER=no-such"}}) {
        RunResult r = run_linecodes({"--display=none"}, "2\n2\n1\n7\n0\n", env);
        EXPECT_EQ(r.out, shown::menu + refused_bit) << "no bell into a pipe";
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

struct TerminalRun {
    std::string screen, err;
    int status = -1;
};

// Runs the program on a terminal of its own, the input typed ahead, standard error apart.
TerminalRun run_on_terminal(const std::string &input, const std::vector<std::string> &env,
                            const std::vector<std::string> &args = {"--display=none"}) {
    TerminalRun result;
    Pty pty;
    if (!pty.open()) {
        result.err = pty.error;
        return result;
    }
    std::vector<std::string> vars{"TERM=dumb"};
    vars.insert(vars.end(), env.begin(), env.end());
    std::vector<std::string> command{LINECODES_BINARY};
    command.insert(command.end(), args.begin(), args.end());
    Child child(Spawn(command, vars)
                    .in(Stream::terminal(pty.theirs))
                    .out(Stream::terminal(pty.theirs))
                    .err(Stream::pipe())
                    .own_session());
    if (!child.started()) {
        result.err = child.error();
        return result;
    }
    if (write(pty.ours, input.data(), input.size()) != ssize_t(input.size())) child.signal(SIGKILL);
    // The terminal reads EIO once the program has ended; one that hangs is killed.
    bool ended =
        exchange(child, "", {{pty.ours, &result.screen}, {child.errors(), &result.err}}, 20000);
    result.status = child.wait(ended ? 20000 : 0);
    return result;
}

TEST(Speaker, OnATerminalTheBellStandsInForAMissingSoundCard) {
    const std::string input = "2\n2\n1\n7\n0\nq";
    // Nothing on standard error but the line that says what the silent wait is for.
    const std::string waiting = "linecodes: ecranul nu se arata; o tasta incheie rularea\n";
    TerminalRun bell = run_on_terminal(input, {"SDL_AUDIODRIVER=no-such"});
    EXPECT_EQ(std::count(bell.screen.begin(), bell.screen.end(), '\a'), 1) << bell.screen;
    EXPECT_EQ(bell.err, waiting);
    EXPECT_EQ(bell.status, 0);

    std::string file = temp_dir() + "/tone.raw";
    TerminalRun card = run_on_terminal(input, disk_audio(file));
    EXPECT_EQ(std::count(card.screen.begin(), card.screen.end(), '\a'), tone_on_sound_card ? 0 : 1)
        << card.screen;
    EXPECT_EQ(card.err, waiting);
    EXPECT_EQ(card.status, 0);
    EXPECT_EQ(read_tone(file).sounding, tone_on_sound_card ? 500 * per_ms : 0);
}

// With no sound card, a burst of refusals rings the bell once.
TEST(Speaker, OnATerminalABurstOfRefusalsRingsTheBellOnce) {
    TerminalRun bell = run_on_terminal(refused_ten_times, {"SDL_AUDIODRIVER=no-such"}, explored);
    EXPECT_EQ(std::count(bell.screen.begin(), bell.screen.end(), '\a'), 1) << bell.screen;
    EXPECT_EQ(bell.status, 0);
}

} // namespace
