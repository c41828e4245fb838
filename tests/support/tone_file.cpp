/*
 * Points SDL's audio at a file and measures that file in one pass, splitting its samples into
 * bursts wherever silence lasts long enough.
 */
#include "support/tone_file.h"

#include <cstdint>
#include <cstring>

#include "support/files.h"

std::vector<std::string> disk_audio(const std::string &path) {
    return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + path};
}

Tone read_tone(const std::string &path) {
    Tone t;
    std::string bytes;
    if (!read_file(path, bytes)) return t;
    t.found = true;
    t.samples = static_cast<long>(bytes.size() / 2);
    // A pause shorter than this joins two stretches of sound into one.
    const long gap = 48;
    // Starting at a full gap makes the first sounding sample open a burst, so back() never meets
    // an empty list.
    long silent_run = gap, previous = 0;
    for (long k = 0; k < t.samples; ++k) {
        int16_t s;
        std::memcpy(&s, &bytes[2 * k], 2); // the machine's own byte order
        if (s == 0) {
            ++silent_run;
            continue;
        }
        if (silent_run >= gap)
            t.bursts.push_back(0);
        else if ((s > 0) != (previous > 0))
            ++t.sign_changes;
        // A short pause counts towards the length: 10 sounding samples, 5 zeros and 10 more make
        // one burst of 25.
        t.bursts.back() += 1 + (silent_run < gap ? silent_run : 0);
        ++t.sounding;
        silent_run = 0;
        previous = s;
    }
    return t;
}
