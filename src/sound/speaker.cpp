#include "sound/speaker.h"

namespace pc {

namespace {

// The build's own speaker until another is put in place. standard_speaker holds only the
// addresses of functions, so it is in place before any file's own initialisation runs.
SpeakerIo io = standard_speaker;

} // namespace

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
void tone(int hertz, int milliseconds) {
    io.tone(hertz, milliseconds);
}

} // namespace pc
