// The whole program fed arbitrary bytes as its console input: it must end every run, with no
// crash and no sanitizer report, and keep its own rules whatever it was given.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codes/stores.h"
#include "console/console.h"
#include "display/display.h"
#include "draw/graph.h"
#include "flow/program.h"
#include "sound/speaker.h"
#include "views/program.h"

namespace {

const uint8_t *input;
size_t input_size, input_pos;
std::string output;
int tones, held_ms, open_tones;

int fuzz_read(char *buf, int len) {
    size_t n = std::min<size_t>(len, input_size - input_pos);
    std::memcpy(buf, input + input_pos, n);
    input_pos += n;
    return static_cast<int>(n);
}
void fuzz_write(const char *s, int len) {
    output.append(s, len);
}
bool no_terminal() {
    return false;
}

void tone_start(int hertz) {
    if (hertz != 1000) std::abort();
    ++tones;
    ++open_tones;
}
void tone_stop() {
    --open_tones;
}
void tone_wait(int ms) {
    held_ms += ms;
}
// The dialogue's beeps are waited for whole; the screen after it refuses no key.
void tone_unasked(int, int) {
    std::abort();
}

bool opens() {
    return true;
}
void quiet() {}
void shown(const pc::Framebuffer &, const std::vector<pc::Primitive> &) {}
const pc::Display no_screen{.name = "fuzz",
                            .about = Text::about_none,
                            .try_open = opens,
                            .open = quiet,
                            .show = shown,
                            .wait_key = pc::standard_input_key,
                            .close = quiet};

size_t count(const std::string &text, const char *part) {
    size_t k = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++k;
    return k;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    input = data;
    input_size = size;
    input_pos = 0;
    output.clear();
    tones = held_ms = open_tones = 0;
    // Every run starts as a fresh program would: nothing read ahead.
    pc::set_console_io({fuzz_read, fuzz_write, no_terminal, no_terminal});
    pc::set_speaker_io({tone_start, tone_stop, tone_wait, tone_unasked});
    pc::set_display(&no_screen);

    int status = program();

    // Each refusal has its one message and one whole beep.
    size_t refusals = count(output, "TREBUIE SA FIE INTRE 1 SI 20") +
                      count(output, "NU POT EXISTA MAI MULT") + count(output, "UN BIT NU POATE");
    if (status != 0 && status != 1) std::abort();
    if (size_t(tones) != refusals || held_ms != 500 * tones || open_tones != 0) std::abort();
    if ((status == 1) != (count(output, "NU A FOST INTRODUSA COMPLET") == 1)) std::abort();
    // A finished sequence holds bits only, never four 1s in a row.
    if (status == 0) {
        for (short bit : secv)
            if (bit != 0 && bit != 1) std::abort();
        for (int i = 3; i < 22; ++i)
            if (secv[i] && secv[i - 1] && secv[i - 2] && secv[i - 3]) std::abort();
    }
    return 0;
}
