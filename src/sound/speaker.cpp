#include "sound/speaker.h"

#include <cerrno>
#include <ctime>
#include <unistd.h>

#include "console/io.h"
#include "console/terminal.h"
#include "sound/audio.h"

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
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

SpeakerIo io{start_tone, stop_tone, wait_for};

} // namespace

const SpeakerIo standard_speaker{start_tone, stop_tone, wait_for};

void set_speaker_io(const SpeakerIo &new_io) {
    io = new_io;
}

void sound(short hertz) {
    io.start(hertz);
}
void delay(short milliseconds) {
    if (milliseconds > 0) io.wait(milliseconds);
}
void nosound() {
    io.stop();
}

} // namespace pc
