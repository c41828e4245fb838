// The console and the speaker of a fuzzer's run: the console reads the input it is given and
// keeps what is written, never a terminal; the speaker holds every beep whole (1000 Hz, held
// 500 ms, stopped before another starts), or the run aborts.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.h"
#include "sound/speaker.h"

namespace fake {

inline std::string input, output;
inline size_t input_pos;
inline int tones, open_tones, held_ms; // tones: the beeps since the platform was put in place

inline int read(char *buf, int len) {
    size_t n = std::min<size_t>(len, input.size() - input_pos);
    std::memcpy(buf, input.data() + input_pos, n);
    input_pos += n;
    return static_cast<int>(n);
}
inline void write(const char *s, int len) {
    output.append(s, len);
}
inline bool no_terminal() {
    return false;
}

inline void tone_start(int hertz) {
    if (hertz != 1000 || open_tones != 0) std::abort();
    ++tones;
    ++open_tones;
    held_ms = 0;
}
inline void tone_stop() {
    if (open_tones != 1 || held_ms != 500) std::abort();
    --open_tones;
}
inline void tone_wait(int ms) {
    if (open_tones != 1) std::abort();
    held_ms += ms;
}

// Puts them in place of the program's console and speaker, the console given its input.
inline void set_up(const std::string &given) {
    input = given;
    input_pos = 0;
    output.clear();
    tones = open_tones = 0;
    pc::set_console_io({read, write, no_terminal, no_terminal});
    pc::set_speaker_io({tone_start, tone_stop, tone_wait});
}

} // namespace fake
