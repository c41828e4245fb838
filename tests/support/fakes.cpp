#include "support/fakes.h"

#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "display/display.h"
#include "sound/speaker.h"

std::string FakePlatform::output;
std::vector<Beep> FakePlatform::beeps;
std::string FakePlatform::speaker;
int FakePlatform::keys_waited;
std::vector<pc::Key> FakePlatform::keys;
std::vector<pc::Framebuffer> FakePlatform::shown;
std::vector<std::string> FakePlatform::texts_shown;
std::vector<int> FakePlatform::limits;

namespace {

std::string input;
size_t input_pos;
bool terminal;
int tone = 0; // the frequency sounding now, 0 for none

// Hands out the input in pieces and gives 0 once it is used up: "abc" read with len 2 gives 2
// bytes, then 1, then 0.
int fake_read(char *buf, int len) {
    int n = static_cast<int>(std::min<size_t>(len, input.size() - input_pos));
    std::memcpy(buf, input.data() + input_pos, n);
    input_pos += n;
    return n;
}
void fake_write(const char *s, int len) {
    FakePlatform::output.append(s, len);
}
bool fake_terminal() {
    return terminal;
}

void fake_start(int hertz) {
    tone = hertz;
    FakePlatform::beeps.push_back({hertz, 0});
    FakePlatform::speaker += "start " + std::to_string(hertz) + " ";
}
void fake_stop() {
    tone = 0;
    FakePlatform::speaker += "stop ";
}
void fake_wait(int ms) {
    if (tone && !FakePlatform::beeps.empty()) FakePlatform::beeps.back().milliseconds += ms;
    FakePlatform::speaker += "wait " + std::to_string(ms) + " ";
}
// Every tone asked for: leaving out one asked for while another sounds is the real speaker's.
void fake_tone(int hertz, int ms) {
    FakePlatform::beeps.push_back({hertz, ms});
    FakePlatform::speaker += "tone " + std::to_string(hertz) + " " + std::to_string(ms) + " ";
}

bool try_open_fake() {
    return true;
}
void open_fake() {}
void show_fake(const pc::Framebuffer &fb, const std::vector<pc::Primitive> &drawn) {
    FakePlatform::shown.push_back(fb);
    for (const pc::Primitive &p : drawn)
        if (p.kind == pc::Primitive::Kind::Text) FakePlatform::texts_shown.push_back(p.text);
}
// As a real display: a click is a key only where the wait takes clicks, else it goes by; a
// timeout_key in the keys is the time a wait with a limit runs out, which a wait without one
// lets go by.
pc::Key wait_fake(bool clicks, int ms) {
    // Counted before a key is looked for, so waits answered from the console input count too, and
    // limits gets one entry for each.
    ++FakePlatform::keys_waited;
    FakePlatform::limits.push_back(ms);
    while (!FakePlatform::keys.empty()) {
        pc::Key key = FakePlatform::keys.front();
        FakePlatform::keys.erase(FakePlatform::keys.begin());
        // The key is already erased, so one that is passed over is lost: with clicks false and ms
        // -1, a timeout, a click and an arrow in the keys give the arrow and leave none.
        if (key.kind == pc::Key::Kind::Timeout && ms < 0) continue;
        if (key.kind != pc::Key::Kind::Click || clicks) return key;
    }
    return pc::read_input_key();
}
void close_fake() {}
const pc::Display fake_display{.name = "fake",
                               .about = Text::about_none,
                               .try_open = try_open_fake,
                               .open = open_fake,
                               .show = show_fake,
                               .wait_key = wait_fake,
                               .close = close_fake};

} // namespace

FakePlatform::FakePlatform(const std::string &in, bool is_terminal) {
    input = in;
    input_pos = 0;
    terminal = is_terminal;
    output.clear();
    beeps.clear();
    speaker.clear();
    keys_waited = 0;
    keys.clear();
    shown.clear();
    texts_shown.clear();
    limits.clear();
    tone = 0;
    pc::set_console_io({fake_read, fake_write, [] { return false; }, fake_terminal});
    pc::set_speaker_io({fake_start, fake_stop, fake_wait, fake_tone});
    pc::set_display(&fake_display);
}

FakePlatform::~FakePlatform() {
    pc::set_console_io(pc::standard_io);
    pc::set_speaker_io(pc::standard_speaker);
    pc::set_display(&pc::display_none);
}
