/*
 * Puts into words what each code does in the cell of one bit. The code encodes the bits, seen_in
 * picks out what stands in cell k, and that becomes a place and, where the code gives one, a
 * reason. These lines make up a bit's lesson, and the bits' lessons a sequence's. The functions
 * that take no bits copy them from secv and pass them on.
 */
#include "views/lesson.h"

#include <string>
#include <vector>

#include "codes/stores.h"
#include "texts/texts.h"

namespace {

std::string where(const Code &code, const Seen &f) {
    if (code.kind == Kind::impulse) {
        // Tested first, since the sign test below would call 0 a downward impulse.
        if (f.impulse == 0) return text(Text::lesson_no_impulse);
        return std::string(text(f.impulse > 0 ? Text::lesson_up : Text::lesson_down)) + " " +
               text(f.start ? Text::lesson_at_start : Text::lesson_in_middle);
    }
    // Both come before either alone, or a cell with two changes would be given only one.
    if (f.start && f.middle) return text(Text::lesson_start_and_middle);
    if (f.start) return text(Text::lesson_at_start);
    if (f.middle) return text(Text::lesson_in_middle);
    return text(Text::lesson_no_change);
}

// The first k + 1 bits in secv: all that bit k's words and reason depend on.
std::vector<short> bits_up_to(short k) {
    return {secv, secv + k + 1};
}

std::vector<short> bits_of_secv(short n) {
    return {secv, secv + n};
}

} // namespace

Said said_of(const Code &code, std::span<const short> bits, short k) {
    std::vector<short> entries = code.encode(bits);
    Seen f = seen_in(code, entries, k);
    // Text::count, from a code without why or from why itself, leaves the reason empty, and
    // lesson_line then drops the colon too.
    Text why = code.why ? code.why(bits, entries, k, f) : Text::count;
    return {where(code, f), why == Text::count ? "" : text(why)};
}

std::string lesson_line(const Code &code, std::span<const short> bits, short k) {
    Said s = said_of(code, bits, k);
    return padded(label(code)) + s.where + (s.why.empty() ? "" : ": " + s.why);
}

std::string bit_lesson(std::span<const Code *const> codes, std::span<const short> bits, short k) {
    std::string said = text(Text::lesson_bit, {std::to_string(k), bits[k] == 1 ? "1" : "0"});
    said += "\n";
    // A group code's cells are its channel bits', which the words of a bit's cell do not fit.
    for (const Code *c : codes)
        if (c->kind != Kind::bits && c->kind != Kind::channel)
            said += lesson_line(*c, bits, k) + "\n";
    return said;
}

std::string lesson_text(std::span<const Code *const> codes, std::span<const short> bits) {
    std::string said;
    // Every bit's lesson encodes the whole sequence again for each code told; no bits give an
    // empty text.
    for (size_t k = 0; k < bits.size(); k++) said += bit_lesson(codes, bits, static_cast<short>(k));
    return said;
}

Said said_of(const Band &b, short k) {
    return said_of(*b.code, bits_up_to(k), k);
}

std::string lesson_line(const Band &b, short k) {
    return lesson_line(*b.code, bits_up_to(k), k);
}

std::string bit_lesson(short k) {
    return bit_lesson(first_screen_codes(), bits_up_to(k), k);
}

std::string lesson_text(short n) {
    return lesson_text(first_screen_codes(), bits_of_secv(n));
}
