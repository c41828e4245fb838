/*
 * Makes a value fit for a one-line message by cutting it at a character boundary, then escaping
 * what is left. Both passes walk the text with character_at, and where it answers 0 they step over
 * a single byte, so the walk always advances and picks up again at the next byte. The cut comes
 * before the escaping, so no escape is ever split, but the result can be longer than the limit.
 */
#include "texts/shown_value.h"

#include <cstdio>

namespace {

// The length of the UTF-8 character at text[at], its code point in code; 0 where the bytes
// there are none (a stray or cut byte, an overlong form, a surrogate).
size_t character_at(std::string_view text, size_t at, char32_t &code) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length;
    char32_t least;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    // Needs at below text.size(); subtracting, not adding, keeps the check from wrapping.
    if (text.size() - at < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        // Six more bits a byte: E2 80 AE goes 0x2, 0x80, 0x202E.
        code = code << 6 | (next & 0x3Fu);
    }
    // E0 80 80 passes the lead and continuation checks but decodes to 0, below least, so it is
    // refused here.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool control_or_override(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

std::string hex(const char *form, unsigned value) {
    char shown[8];
    std::snprintf(shown, sizeof shown, form, value);
    return shown;
}

} // namespace

std::string escaped(std::string_view text) {
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        char32_t code;
        size_t length = character_at(text, at, code);
        unsigned char byte = static_cast<unsigned char>(text[at]);
        if (length == 0) {
            // On a terminal that reads bytes as Latin-1, 0x80 to 0x9F are controls too.
            shown += byte <= 0x9F ? hex("\\x%02x", byte) : std::string(1, text[at]);
            at += 1;
            continue;
        }
        if (code == '\n')
            shown += "\\n";
        else if (code == '\t')
            shown += "\\t";
        else if (code == '\r')
            shown += "\\r";
        else if (code < 0x20 || code == 0x7F)
            shown += hex("\\x%02x", byte);
        else if (control_or_override(code))
            shown += hex("\\u%04x", static_cast<unsigned>(code));
        else
            shown.append(text, at, length);
        at += length;
    }
    return shown;
}

std::string shown_value(std::string_view value, size_t most) {
    size_t at = 0;
    for (size_t count = 0; at < value.size() && count < most; ++count) {
        char32_t code;
        size_t length = character_at(value, at, code);
        at += length == 0 ? 1 : length;
    }
    // A character's length never runs past the end, so at meets the size exactly when nothing was
    // cut; an empty value gives an empty text.
    if (at == value.size()) return escaped(value);
    return escaped(value.substr(0, at)) + "...";
}
