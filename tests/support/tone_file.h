// Reading back what SDL's disk audio driver wrote: the samples the sound card would have played.
#pragma once
#include <string>
#include <vector>

// Whether this build plays the beep on the sound card, through SDL; a build without SDL has
// only the terminal's bell, and no file is ever written.
constexpr bool tone_on_sound_card = LINECODES_WINDOW;

// The environment that sends the program's audio into a file instead of a sound card.
std::vector<std::string> disk_audio(const std::string &path);

struct Tone {
    bool found = false;       // the file exists: the audio device was opened
    long samples = 0;         // everything written, trailing silence included
    long sounding = 0;        // samples that are not silence
    long sign_changes = 0;    // between consecutive sounding samples of one burst
    std::vector<long> bursts; // the length of each stretch of sound, in samples
};

// The file as 16-bit mono samples in the machine's byte order; silence is 0.
Tone read_tone(const std::string &path);
