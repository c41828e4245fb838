// The views past exploring fed arbitrary keys: the exercises answered on a display or a line at
// a time on the console, stepping with its play and T's table of costs, the group codes'
// screen with T and the page's buttons that ask for another view, and reading back on either
// screen with its faults, the noise drawn from the seed. Every run must end, with the
// screen closed and the text screen given back; every beep is a tone that holds no key; and the
// exercises give one verdict an answer and a score within the questions answered.
//
// The input: a byte for the view (its value modulo 6: the exercises on a display, the
// exercises on the console, stepping, the group codes' screen, reading back, reading back the
// group codes), a byte for the questions (1 to
// 4) or the sequence's length (1 to 20), three bytes of bits (a bit equal to the three before
// it is flipped, as a typed sequence may hold no such bit), two bytes of the seed, then the
// keys or, on the console, the input's bytes. A key byte below 0xF0 is that character; 0xF0 to
// 0xFB is a key of that kind (Key::Kind's order), a view's key followed by a byte of its row;
// 0xFC to 0xFF is the character of the byte after it. The stream's end is the end of input.
// Stepping and reading back the first screen show codes chosen where the seed's top bit is
// set: those of its low eleven bits, turned round by the three above them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "console/terminal.h"
#include "display/display.h"
#include "fake_platform.h"
#include "graphics/graphics.h"
#include "views/program.h"

namespace {

// The input as it is read: a byte past its end reads 0.
struct Reader {
    const uint8_t *data;
    size_t size, pos = 0;
    bool more() const { return pos < size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
};

std::string sequence_of(Reader &in, int length) {
    uint32_t raw = in.byte() | in.byte() << 8 | in.byte() << 16;
    std::string bits;
    for (int i = 0; i < length; ++i) {
        char bit = static_cast<char>('0' + (raw >> i & 1));
        if (i >= 3 && bits[i - 1] == bit && bits[i - 2] == bit && bits[i - 3] == bit)
            bit = bit == '0' ? '1' : '0';
        bits += bit;
    }
    return bits;
}

std::vector<pc::Key> read_keys(Reader &in) {
    using K = pc::Key::Kind;
    std::vector<pc::Key> keys;
    while (in.more()) {
        uint8_t b = in.byte();
        if (b < 0xF0)
            keys.push_back(pc::char_key(static_cast<char>(b)));
        else if (b >= 0xFC)
            keys.push_back(pc::char_key(static_cast<char>(in.byte())));
        else if (auto kind = static_cast<K>(b - 0xF0); kind == K::View)
            keys.push_back(pc::view_key(in.byte() % 12));
        else if (kind == K::Click)
            keys.push_back(pc::click_key(in.byte() * 3, in.byte() * 2));
        else
            keys.push_back({kind});
    }
    return keys;
}

// --- The display, the console and the speaker ----------------------------------------------

std::vector<pc::Key> keys;
size_t next_key;
bool ended; // the end of input was given

pc::Key wait_key(bool, int) {
    // The end of input is given once: a program that waits again would wait for ever.
    if (ended) std::abort();
    if (next_key < keys.size()) return keys[next_key++];
    ended = true;
    return pc::input_end;
}
void shown(const pc::Framebuffer &, const std::vector<pc::Primitive> &) {}
bool opens() {
    return true;
}
void quiet() {}
const pc::Display key_screen{.name = "fuzz",
                             .about = Text::about_none,
                             .try_open = opens,
                             .open = quiet,
                             .show = shown,
                             .wait_key = wait_key,
                             .close = quiet};

void keep(const pc::Settled &) {}

// --- The exercises' lines ------------------------------------------------------------------

size_t count_of(const std::string &text, const std::string &line_start) {
    size_t n = 0;
    for (size_t at = 0; (at = text.find("\n" + line_start, at)) != std::string::npos; ++at) n++;
    return n;
}

// One verdict an answer, and the score last: right ones among those answered, within the
// questions asked; all of them answered when the run ran to its end.
void check_quiz(const std::string &out, int questions, int status) {
    size_t verdicts = count_of("\n" + out, "Corect\n") + count_of("\n" + out, "Gresit: ");
    size_t at = out.rfind("\nScor: ");
    if (at == std::string::npos) std::abort();
    int right = 0, answered = 0;
    if (std::sscanf(out.c_str() + at, "\nScor: %d din %d\n", &right, &answered) != 2) std::abort();
    if (right < 0 || right > answered || answered > questions) std::abort();
    if (verdicts != size_t(answered)) std::abort();
    if ((status == 0) != (answered == questions)) std::abort();
}

// The codes a seed chooses (as --codes), from every record's name; none without its top bit.
std::vector<std::string> codes_of(long seed) {
    static const char *const names[] = {"NRZI", "FM",  "MFM", "M2FM",  "PE",   "TB",
                                        "DUO",  "BIP", "GCR", "RLL27", "RLL17"};
    std::vector<std::string> chosen;
    if (!(seed & 0x8000)) return chosen;
    const int turn = static_cast<int>(seed >> 11 & 7);
    for (int k = 0; k < 11; k++)
        if (seed >> (k + turn) % 11 & 1) chosen.push_back(names[(k + turn) % 11]);
    return chosen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Reader in{data, size};
    const int view = in.byte() % 6, count = in.byte();
    const std::string bits = sequence_of(in, 1 + count % 20);
    const long seed = in.byte() | in.byte() << 8;
    const short questions = static_cast<short>(1 + count % 4);

    // On the console the rest of the input is the console's; else it is the display's keys.
    std::string console;
    if (view == 1) console.assign(reinterpret_cast<const char *>(data + in.pos), size - in.pos);
    fake::set_up(console);
    keys = view == 1 ? std::vector<pc::Key>{} : read_keys(in);
    next_key = 0;
    ended = false;
    pc::set_display(view == 1 ? &pc::display_none : &key_screen);
    pc::set_keeper(keep);

    Run run{.bits = bits, .seed = seed, .texts = {.stats = true}};
    if (view <= 1) run = {.seed = seed, .mode = Mode::quiz, .questions = questions};
    if (view == 2) run.mode = Mode::step;
    if (view == 2 || view == 4) run.codes = codes_of(seed);
    if (view == 3 || view == 5) run.screen = ScreenId::group;
    if (view >= 4) {
        run.mode = Mode::read;
        run.read.noise = (count & 3) * 0.05;
        run.read.drop = count >> 5;
    }
    int status = program(run);

    if (pc::graphics_open() || pc::alternate_screen_on()) std::abort();
    if (view <= 1)
        check_quiz(fake::output, questions, status);
    else if (status != 0)
        std::abort();
    return 0;
}
