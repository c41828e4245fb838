// The console and the speaker of a fuzzer's run: the console reads the input it is given and
// keeps what is written, never a terminal; the speaker takes the views' refusal tones (1000 Hz
// for 500 ms, which nothing waits for), and a run that asks for another tone, or waits on one,
// aborts.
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
inline int tones; // the beeps since the platform was put in place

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

inline void tone(int hertz, int ms) {
    if (hertz != 1000 || ms != 500) std::abort();
    ++tones;
}
// A tone held through a wait (sound, delay, nosound) is the dialogue's alone.
inline void held_start(int) {
    std::abort();
}
inline void held_stop() {
    std::abort();
}
inline void held_wait(int) {
    std::abort();
}

// Puts them in place of the program's console and speaker, the console given its input.
inline void set_up(const std::string &given) {
    input = given;
    input_pos = 0;
    output.clear();
    tones = 0;
    pc::set_console_io({read, write, no_terminal, no_terminal});
    pc::set_speaker_io({held_start, held_stop, held_wait, tone});
}

} // namespace fake
