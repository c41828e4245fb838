// The native program's speaker: the sound card, through audio.h; with none, the terminal's
// bell on a terminal and nothing in a pipe or a file. The waits are the same either way.
#include <chrono>
#include <thread>
#include <unistd.h>

#include "console/io.h"
#include "console/terminal.h"
#include "sound/audio.h"
#include "sound/speaker.h"

namespace pc {

namespace {

bool on_card = false; // the tone sounding now plays on the sound card

// The tone goes to the sound card; with none the bell of the terminal drawn on (standard
// output unless the picture is drawn on /dev/tty) stands for it, and a pipe or a file gets
// nothing.
void start_tone(int hertz) {
    on_card = audio_start(hertz);
    int terminal = drawn_on();
    if (!on_card && isatty(terminal)) write_all(terminal, "\a", 1);
}

void stop_tone() {
    if (on_card) audio_stop();
    on_card = false;
}

// The wait is the same with or without a sound card; the tone lasts exactly as long.
void wait_for(int milliseconds) {
    if (on_card) audio_hold(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); // whole, past signals
}

// The sound card plays what is queued while the program goes on (and to its end: the card is
// closed only once it has played it), and the bell rings once; a tone asked for while the last
// one sounds is that one.
void tone_for(int hertz, int milliseconds) {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point until;
    Clock::time_point now = Clock::now();
    if (now < until) return;
    until = now + std::chrono::milliseconds(milliseconds);
    start_tone(hertz);
    if (on_card) audio_hold(milliseconds);
}

} // namespace

const SpeakerIo standard_speaker{start_tone, stop_tone, wait_for, tone_for};

} // namespace pc
