// The speaker: a tone started by sound, held while delay waits, stopped by nosound. It plays on
// the sound card, opened at the first tone; with none, the terminal's bell stands for it.
#pragma once

namespace pc {

// What makes the tone and the wait; tests put a recording one in place.
struct SpeakerIo {
    void (*start)(int hertz);
    void (*stop)();
    void (*wait)(int milliseconds);
};

extern const SpeakerIo standard_speaker;
// The web page's tone through WebAudio, and its wait, which leaves the page running; in the web
// build only (speaker_web.cpp).
extern const SpeakerIo web_speaker;
void set_speaker_io(const SpeakerIo &io);

void sound(short hertz);
void delay(short milliseconds);
void nosound();

} // namespace pc
