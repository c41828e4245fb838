/*
 * Fills the shared store secv with bits from one of three sources: the console, the random
 * generator or a text. The typed and random ways put a bit into secv first and then ask
 * fourth_equal, which reads it back under the rule kept in followed, so follow_runs must come
 * before them. A text is judged whole by secventa_gresita, under the rule it is handed, before
 * secventa_gata copies it.
 */
#include "flow/entry.h"

#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "sound/speaker.h"
#include "texts/texts.h"

namespace {
Runs followed = Runs::rule;
} // namespace

void follow_runs(Runs runs) {
    followed = runs;
}

Runs runs_followed() {
    return followed;
}

bool fourth_equal(short i) {
    return followed == Runs::rule && i >= 3 && secv[i] == secv[i - 3] && secv[i] == secv[i - 2] &&
           secv[i] == secv[i - 1];
}

namespace {

bool incomplete() {
    pc::printf(text(Text::entry_incomplete));
    return false;
}

} // namespace

void beep() {
    pc::sound(1000);
    pc::delay(500);
    pc::nosound();
}

bool secventa_data(short &n) {
    short i, len;
    int r;

    // A length outside 1 to 20 would overflow the stores or leave no cell to draw.
    for (;;) {
        pc::printf(text(Text::entry_length_prompt));
        r = pc::scanf(&len);
        if (r == pc::read_end) return incomplete();
        if (r == pc::read_number && len >= 1 && len <= 20) break;
        pc::printf(text(Text::entry_length_refused));
        beep();
    }
    n = len;
    pc::printf(text(Text::entry_bits_prompt));
    for (i = 0; i < n;) {
        pc::printf(text(Text::entry_bit_prompt), i);
        // The answer lands in secv before it is judged; a refusal leaves i as it was, so the next
        // answer overwrites it.
        r = pc::scanf(&secv[i]);
        if (r == pc::read_end) return incomplete();
        if (r == pc::read_number && fourth_equal(i)) {
            pc::printf(text(Text::entry_too_many_equal));
            beep();
        } else if (r != pc::read_number || (secv[i] != 0 && secv[i] != 1)) {
            pc::printf(text(Text::entry_bit_refused));
            beep();
        } else {
            i++;
        }
    }
    return true;
}

void secventa_oarecare(short n) {
    for (short i = 0; i < n; i++) {
        // Maps 0 to 32767 onto two halves: 16383 gives 32766 / 32768 = 0, 16384 gives 1. Under the
        // rule, 1 1 1 is redrawn until a 0 follows.
        do secv[i] = static_cast<int>(pc::rand()) * 2 / 32768;
        while (fourth_equal(i));
    }
}

const char *secventa_gresita(const char *bits, Runs runs) {
    short n = 0;
    for (; bits[n]; n++) {
        // Reached only when a 21st character exists, so exactly 20 bits still pass.
        if (n == 20) return text(Text::bits_too_long);
        if (bits[n] != '0' && bits[n] != '1') return text(Text::bits_not_binary);
        if (runs == Runs::rule && n >= 3 && bits[n] == bits[n - 1] && bits[n] == bits[n - 2] &&
            bits[n] == bits[n - 3])
            return text(Text::bits_too_many_equal);
    }
    return n == 0 ? text(Text::bits_empty) : nullptr;
}

void secventa_gata(const char *bits, short &n) {
    for (n = 0; bits[n]; n++) secv[n] = static_cast<short>(bits[n] - '0');
}
