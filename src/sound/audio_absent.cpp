// A build without SDL (cmake -DLINECODES_WINDOW=OFF) has no sound card to play the tone on:
// the speaker falls back to the terminal's bell, and the wait stays the same.
#include "sound/audio.h"

namespace pc {

bool audio_start(int) {
    return false;
}
void audio_hold(int) {}
void audio_stop() {}
void audio_close() {}

} // namespace pc
