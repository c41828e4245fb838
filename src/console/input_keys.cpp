// The keys of standard input: bytes, and the escape sequences that terminals send for the keys
// that type nothing, read whole whether their bytes come in one read or several.
#include <string>

#include "console/console.h"

namespace pc {

namespace {

// A key's sequence comes at once; a person does not type Esc and then [ within this.
constexpr int escape_alone_ms = 50;
// The rest of a sequence begun, over a slow link.
constexpr int rest_ms = 1000;
constexpr int none = -2;

const Key no_use = char_key(0);

// The next byte; none when, on a terminal, nothing comes within ms. -1 at the end of input.
int next(int ms) {
    return key_within(ms) ? read_key() : none;
}

// The number at the start of text, 0 for none.
int number(const std::string &text, size_t &at) {
    int n = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && n < 100000; ++at)
        n = n * 10 + (text[at] - '0');
    return n;
}

// A press of the mouse's first button as xterm's SGR mode reports it: "<0;column;row" and M,
// the column and the row counted from 1.
Key mouse(const std::string &params, char final) {
    size_t at = 1;
    int button = number(params, at);
    if (at >= params.size() || params[at++] != ';') return no_use;
    int column = number(params, at);
    if (at >= params.size() || params[at++] != ';') return no_use;
    int row = number(params, at);
    if (at != params.size() || final != 'M' || button != 0 || column < 1 || row < 1) return no_use;
    return cell_key(column - 1, row - 1);
}

// The key of ESC [ params final, or ESC O final (params empty).
Key key_of(const std::string &params, char final) {
    if (!params.empty() && params[0] == '<') return mouse(params, final);
    switch (final) {
    case 'A':
        return up_key;
    case 'B':
        return down_key;
    case 'C':
        return right_key;
    case 'D':
        return left_key;
    case 'H':
        return home_key;
    case 'F':
        return end_key;
    case '~': {
        size_t at = 0;
        switch (number(params, at)) {
        case 1:
        case 7:
            return home_key;
        case 4:
        case 8:
            return end_key;
        case 3:
            return delete_key;
        }
        return no_use;
    }
    }
    return no_use;
}

// After ESC [: the parameters and the final byte, read whole. Bytes past any key's are read
// and dropped; a byte that cannot stand in a sequence ends it, unread.
Key control_sequence() {
    std::string params;
    for (;;) {
        int b = next(rest_ms);
        if (b < 0) return no_use;
        if (b >= 0x40 && b <= 0x7E) return key_of(params, static_cast<char>(b));
        if (b < 0x20 || b > 0x3F) {
            unread_key();
            return no_use;
        }
        if (params.size() < 32) params += static_cast<char>(b);
    }
}

} // namespace

Key read_input_key() {
    int b = read_key();
    if (b != key_escape) return byte_key(b);
    int second = next(escape_alone_ms);
    if (second == '[') return control_sequence();
    if (second == 'O') {
        int final = next(rest_ms);
        return final >= 0x40 && final <= 0x7E ? key_of("", static_cast<char>(final)) : no_use;
    }
    // Alt with a key that types a character.
    if (second > ' ' && second < 0x7F && second != key_escape) return no_use;
    // Esc alone; what came after it, if anything, is the next key.
    if (second >= 0) unread_key();
    return char_key(key_escape);
}

} // namespace pc
