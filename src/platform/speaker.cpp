#include "platform/speaker.h"

#include <cerrno>
#include <ctime>
#include <unistd.h>

namespace pc {

namespace {

// With no audio device the terminal's bell stands for the tone; a pipe gets nothing.
void bell(int) {
    if (isatty(STDOUT_FILENO)) {
        ssize_t w = ::write(STDOUT_FILENO, "\a", 1);
        (void)w;
    }
}

void quiet() {}

void sleep_for(int milliseconds) {
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

SpeakerIo io{bell, quiet, sleep_for};

} // namespace

const SpeakerIo standard_speaker{bell, quiet, sleep_for};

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
