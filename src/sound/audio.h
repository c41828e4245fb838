// The sound card, for the speaker's tone: opened at the first tone only, so that a run that
// never beeps never touches it, and closed when the program ends.
#pragma once

namespace pc {

// Audio samples as they are played: 16-bit signed, one channel.
constexpr int audio_rate = 48000;

// Starts a square tone of hertz; false when there is no audio device to play it on.
bool audio_start(int hertz);
// Plays the tone started last for this long, carrying on where it left off; returns at once.
void audio_hold(int milliseconds);
// Returns once everything held so far has reached the device, so that nothing is cut off.
void audio_stop();
// Closes the device; the next tone opens it again.
void audio_close();

} // namespace pc
