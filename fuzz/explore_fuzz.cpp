// Exploring fed arbitrary keys and clicks: a starting sequence, then a stream of the display's
// keys. Every run must end; every refusal has its one beep, which holds no key; no taken
// change makes a run of four or more equal bits, or makes one longer; and the screen the run
// ends on is the one a fresh run given the final sequence draws. The run asks for --stats too, so
// that T's table on the screen, and the screen drawn again after it, are fed the same keys.
//
// The input: a byte for the length (its value modulo 21; 0 for the twenty 0 bits that a menu
// answer other than 1 or 2 draws), three bytes of bits (a bit equal to the three before it is
// flipped, as a typed sequence may hold no such bit), two bytes of the seed of R, then the keys.
// A key byte below 0xF0 is that character; 0xF0 to 0xFB is a key of that kind (Key::Kind's
// order), a click followed by two bytes of x and two of y, a cell by a byte of column and one
// of row; 0xFC to 0xFF is the character of the byte after it. The stream's end is the end of
// input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "codes/stores.h"
#include "console/console.h"
#include "console/keys.h"
#include "display/display.h"
#include "fake_platform.h"
#include "flow/entry.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "sound/speaker.h"
#include "views/program.h"

namespace {

// The input as it is read: a byte past its end reads 0.
struct Reader {
    const uint8_t *data;
    size_t size, pos = 0;
    bool more() const { return pos < size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    int word() {
        int low = byte();
        return low | byte() << 8;
    }
};

// --- The starting sequence -----------------------------------------------------------------

struct Start {
    std::string bits; // empty for the menu's twenty 0 bits
    long seed;
};

Start read_start(Reader &in) {
    int length = in.byte() % 21;
    uint32_t raw = in.byte() | in.byte() << 8 | in.byte() << 16;
    std::string bits;
    for (int i = 0; i < length; ++i) {
        char bit = static_cast<char>('0' + (raw >> i & 1));
        if (i >= 3 && bits[i - 1] == bit && bits[i - 2] == bit && bits[i - 3] == bit)
            bit = bit == '0' ? '1' : '0';
        bits += bit;
    }
    return {bits, in.word()};
}

// --- The keys, and the display that gives them ---------------------------------------------

std::vector<pc::Key> read_keys(Reader &in) {
    using K = pc::Key::Kind;
    std::vector<pc::Key> keys;
    while (in.more()) {
        uint8_t b = in.byte();
        if (b < 0xF0) {
            keys.push_back(pc::char_key(static_cast<char>(b)));
        } else if (b >= 0xFC) {
            keys.push_back(pc::char_key(static_cast<char>(in.byte())));
        } else if (auto kind = static_cast<K>(b - 0xF0); kind == K::Click) {
            int x = in.word() % pc::screen_width;
            keys.push_back(pc::click_key(x, in.word() % pc::screen_height));
        } else if (kind == K::Cell) {
            int column = in.byte();
            keys.push_back(pc::cell_key(column, in.byte()));
        } else {
            keys.push_back({kind});
        }
    }
    return keys;
}

std::vector<pc::Key> keys;
size_t next_key;
pc::Key last_given;            // the key the program is acting on
bool ended;                    // the end of input was given
int shows, tones_before;       // screens shown since the last key was given; beeps before it
std::vector<std::string> kept; // the sequence of every screen kept, in order
bool last_kept;                // the last one kept was the one the run ends on

// The keys that ask for a change of the bits, which may be refused: a click, Delete, and space,
// 0, 1, +, - and Backspace. Moving the cursor, drawing anew (R) and every other key never are.
bool asks_for_change(const pc::Key &key) {
    using K = pc::Key::Kind;
    return key.kind == K::Click || key.kind == K::Delete ||
           (key.kind == K::Char && key.c != 0 && std::strchr(" 01+-\b\x7f", key.c));
}

// A key gives at most one beep and one screen drawn again: a refused change is drawn once, its
// reason in the footer, a taken one does not beep, and only a change can be refused.
void check_key_done() {
    int key_tones = fake::tones - tones_before;
    if (shows > 1 || key_tones > 1) std::abort();
    if (key_tones && !asks_for_change(last_given)) std::abort();
    shows = 0;
    tones_before = fake::tones;
}

// As a real display: a click is a key only where the wait takes clicks, else it goes by.
pc::Key wait_key(bool clicks, int) {
    check_key_done();
    // The end of input is given once: a program that waits again would wait for ever.
    if (ended) std::abort();
    while (next_key < keys.size()) {
        pc::Key key = keys[next_key++];
        if (key.kind != pc::Key::Kind::Click || clicks) return last_given = key;
    }
    ended = true;
    return last_given = pc::input_end;
}
void shown(const pc::Framebuffer &, const std::vector<pc::Primitive> &) {
    ++shows;
}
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

// The bits a kept screen shows, from its description "title: bits".
void keep(const pc::Settled &s) {
    const std::string &line = s.caption.description;
    kept.push_back(line.substr(line.rfind(' ') + 1));
    last_kept = s.last;
}

void fresh_platform(const std::string &input, std::vector<pc::Key> stream) {
    fake::set_up(input);
    keys = std::move(stream);
    next_key = 0;
    last_given = {};
    ended = false;
    shows = tones_before = 0;
    kept.clear();
    last_kept = false;
    pc::set_display(&key_screen);
    pc::set_keeper(keep);
}

// --- The run rule --------------------------------------------------------------------------

// A run of four or more equal bits, from first, length long.
struct LongRun {
    size_t first, length;
};

std::vector<LongRun> long_runs(const std::string &bits) {
    std::vector<LongRun> runs;
    for (size_t i = 0, j; i < bits.size(); i = j) {
        for (j = i; j < bits.size() && bits[j] == bits[i];) ++j;
        if (j - i >= 4) runs.push_back({i, j - i});
    }
    return runs;
}

// Where each bit of after was in before, -1 for a bit that was not there or had the other
// value, when after is before with at most one bit flipped, added or taken out; else none.
std::optional<std::vector<int>> origins(const std::string &before, const std::string &after) {
    std::vector<int> from(after.size());
    if (after.size() == before.size()) {
        int changed = 0;
        for (size_t j = 0; j < after.size(); ++j) {
            from[j] = after[j] == before[j] ? static_cast<int>(j) : -1;
            changed += after[j] != before[j];
        }
        if (changed > 1) return std::nullopt;
        return from;
    }
    // A bit added at i, or taken out at i: the first such i.
    bool added = after.size() == before.size() + 1;
    if (!added && after.size() + 1 != before.size()) return std::nullopt;
    const std::string &longer = added ? after : before, &shorter = added ? before : after;
    for (size_t i = 0; i < longer.size(); ++i) {
        if (longer.substr(0, i) + longer.substr(i + 1) != shorter) continue;
        for (size_t j = 0; j < after.size(); ++j)
            from[j] = j < i ? static_cast<int>(j) : added ? (j == i ? -1 : int(j) - 1) : int(j) + 1;
        return from;
    }
    return std::nullopt;
}

// A taken change makes no run of four or more equal bits and makes none longer: each such run
// after it was there before it, bit by bit in order, within one such run. What is no single
// bit's change is a new sequence (R), which holds no such run.
void check_change(const std::string &before, const std::string &after) {
    std::vector<LongRun> runs_before = long_runs(before);
    std::optional<std::vector<int>> from = origins(before, after);
    for (const LongRun &run : long_runs(after)) {
        if (!from) std::abort();
        int first = (*from)[run.first];
        for (size_t k = 0; k < run.length; ++k)
            if ((*from)[run.first + k] != first + int(k) || first < 0) std::abort();
        bool within = false;
        for (const LongRun &old : runs_before)
            within |= old.first <= size_t(first) && first + run.length <= old.first + old.length;
        if (!within) std::abort();
    }
}

// --- The screen ----------------------------------------------------------------------------

bool same(const pc::Rect &a, const pc::Rect &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool same(const pc::Primitive &a, const pc::Primitive &b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.style == b.style && a.thickness == b.thickness && same(a.clip, b.clip) &&
           a.text == b.text && a.size == b.size && a.hjust == b.hjust && a.vjust == b.vjust;
}

pc::Framebuffer explored_screen;

// The bits of the codes --print wrote, from their first line "SECV. bits".
std::string printed_bits(const std::string &text) {
    size_t at = text.rfind("SECV. ");
    if (at == std::string::npos) std::abort();
    size_t end = text.find('\n', at);
    if (end == std::string::npos) std::abort();
    return text.substr(at + 6, end - at - 6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Reader in{data, size};
    Start start = read_start(in);
    fresh_platform(start.bits.empty() ? "3\n" : "", read_keys(in));

    if (program({.bits = start.bits,
                 .seed = start.seed,
                 .mode = Mode::explore,
                 .texts = {.print = true, .stats = true}}) != 0)
        std::abort();
    check_key_done();

    // Every screen drawn was kept, the first with the starting sequence, the last as the one
    // the run ends on, with the sequence --print wrote.
    std::string bits = printed_bits(fake::output);
    if (kept.empty() || !last_kept || kept.back() != bits) std::abort();
    if (kept.front() != (start.bits.empty() ? std::string(20, '0') : start.bits)) std::abort();
    if (bits.empty() || bits.size() > 20 || bits.find_first_not_of("01") != std::string::npos)
        std::abort();
    for (size_t k = 1; k < kept.size(); ++k) check_change(kept[k - 1], kept[k]);

    std::memcpy(&explored_screen, &pc::screen(), sizeof explored_screen);
    std::vector<pc::Primitive> explored_drawn = pc::drawn();
    std::string explored_codes = fake::output.substr(fake::output.rfind("SECV. "));

    // A fresh run given the final sequence: a sequence with a run of four or more equal bits,
    // which only the twenty 0 bits lead to, is not one --bits takes, and is drawn as the menu
    // draws its twenty 0 bits.
    fresh_platform("", {});
    if (secventa_gresita(bits.c_str(), Runs::rule) == nullptr) {
        program({.bits = bits, .texts = {.print = true}});
    } else {
        clear_stores();
        short n = 0;
        for (char bit : bits) secv[n++] = static_cast<short>(bit - '0');
        open_screen();
        draw_screen(n);
        fake::output = codes_text(n);
        pc::restorecrtmode();
    }
    if (fake::tones != 0 || fake::output != explored_codes) std::abort();
    if (std::memcmp(&explored_screen, &pc::screen(), sizeof explored_screen) != 0) std::abort();
    const std::vector<pc::Primitive> &fresh_drawn = pc::drawn();
    if (explored_drawn.size() != fresh_drawn.size()) std::abort();
    for (size_t i = 0; i < fresh_drawn.size(); ++i)
        if (!same(explored_drawn[i], fresh_drawn[i])) std::abort();
    return 0;
}
