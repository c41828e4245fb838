// The sound card through SDL audio. Supports: any default device SDL can open, and its disk
// driver for tests. Lacks: nothing the program asks for. With no sound card at all the open
// fails and the speaker falls back to the terminal's bell.
#include "sound/audio.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace pc {

namespace {

SDL_AudioDeviceID device = 0;
bool tried = false;
int tone_hertz = 0;
long long tone_sample = 0; // samples of the current tone played so far, for a seamless wave
constexpr Sint16 amplitude = 6000;

// Audio libraries print their own complaints (no sound card, which driver) to standard error
// while the device is opened and closed; the user is not to see them.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

  private:
    int saved_;
};

void close_at_exit() {
    audio_close();
}

bool open_device() {
    if (tried) return device != 0;
    tried = true;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = audio_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512; // about 11 ms: the tone starts and ends close to when it is asked for
    // With no changes allowed SDL converts to whatever the device plays.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    static bool registered = false;
    if (!registered) registered = std::atexit(close_at_exit) == 0;
    return true;
}

} // namespace

bool audio_start(int hertz) {
    if (!open_device()) return false;
    tone_hertz = hertz;
    tone_sample = 0;
    return true;
}

void audio_hold(int milliseconds) {
    if (device == 0 || milliseconds <= 0) return;
    std::vector<Sint16> samples(static_cast<size_t>(milliseconds) * audio_rate / 1000);
    for (Sint16 &s : samples) {
        // Half a period high, half a period low; no frequency is silence.
        long long half_periods = tone_sample++ * 2 * tone_hertz / audio_rate;
        s = tone_hertz <= 0 ? 0 : half_periods % 2 == 0 ? amplitude : -amplitude;
    }
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

void audio_stop() {
    tone_hertz = 0;
    if (device == 0) return;
    // Bounded, in case the device stops taking samples: a second more than what is queued.
    Uint32 bytes_per_ms = audio_rate / 1000 * sizeof(Sint16);
    Uint32 limit_ms = SDL_GetQueuedAudioSize(device) / bytes_per_ms + 1000;
    Uint32 start = SDL_GetTicks();
    while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks() - start < limit_ms) SDL_Delay(1);
}

void audio_close() {
    if (device != 0) {
        audio_stop();
        QuietStderr quiet;
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = 0;
    tried = false;
}

} // namespace pc
