/*
 * Turns the entries that a code's encode returns into characters, which codes_text joins into
 * labelled lines.
 */
#include "views/print.h"

#include <vector>

#include "flow/bands.h"

std::string symbols_of(const Code &code, std::span<const short> bits) {
    std::string symbols;
    // An impulse counts by its sign alone, so 2 would give +; any level but 1, even -1, gives 0.
    for (short v : code.encode(bits))
        symbols += code.kind == Kind::impulse ? (v > 0   ? '+'
                                                 : v < 0 ? '-'
                                                         : '0')
                                              : (v == 1 ? '1' : '0');
    return symbols;
}

std::string codes_text(std::span<const Code *const> codes, std::span<const short> bits) {
    std::string text;
    for (const Code *code : codes) text += padded(label(*code)) + symbols_of(*code, bits) + "\n";
    return text;
}
