// The speaker: a tone started by sound, held while delay waits, stopped by nosound; or one of a
// set length that tone starts and leaves to end by itself. It plays on the sound card, opened at
// the first tone, with none on the terminal's bell; in the web page through WebAudio.
#pragma once

namespace pc {

// What makes the tone and the wait; tests put a recording one in place.
struct SpeakerIo {
    void (*start)(int hertz);
    void (*stop)();
    void (*wait)(int milliseconds);
    // Starts a tone of this length, which stops by itself, and returns at once; while one still
    // sounds, starts none.
    void (*tone)(int hertz, int milliseconds);
};

// The build's own, in place from the start: the native program's (speaker_native.cpp), or the
// web page's, whose wait leaves the page running (speaker_web.cpp).
extern const SpeakerIo standard_speaker;
void set_speaker_io(const SpeakerIo &io);

void sound(short hertz);
void delay(short milliseconds);
void nosound();
// A tone that nothing waits for: no key is held back while it sounds.
void tone(int hertz, int milliseconds);

} // namespace pc
