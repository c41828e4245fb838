#include "flow/entry.h"

#include "codes/stores.h"
#include "console/clock.h"
#include "console/console.h"
#include "sound/speaker.h"

bool fourth_equal(short i) {
    return i >= 3 && secv[i] == secv[i - 3] && secv[i] == secv[i - 2] && secv[i] == secv[i - 1];
}

namespace {

bool incomplete() {
    pc::printf("\n\rSECVENTA NU A FOST INTRODUSA COMPLET !!!\n\r");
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
        pc::printf("Lungimea secventei ( <=20 ) ?   ");
        r = pc::scanf(&len);
        if (r == pc::read_end) return incomplete();
        if (r == pc::read_number && len >= 1 && len <= 20) break;
        pc::printf("\n\rLUNGIMEA SECVENTEI TREBUIE SA FIE INTRE 1 SI 20 !!!\n\r");
        beep();
    }
    n = len;
    pc::printf("\n\rIntroduceti secventa bit cu bit ");
    for (i = 0; i < n;) {
        pc::printf("\n\r secv[ %d] =  ", i);
        r = pc::scanf(&secv[i]);
        if (r == pc::read_end) return incomplete();
        if (r == pc::read_number && fourth_equal(i)) {
            pc::printf("\n\rNU POT EXISTA MAI MULT DE 3 BITI SUCCESIVI DE ACELASI FEL !!!");
            beep();
        } else if (r != pc::read_number || (secv[i] != 0 && secv[i] != 1)) {
            pc::printf("\n\rUN BIT NU POATE LUA DECIT VALOAREA 1 SAU 0 !!!");
            beep();
        } else {
            i++;
        }
    }
    return true;
}

void secventa_oarecare(short n) {
    for (short i = 0; i < n; i++) {
        do secv[i] = static_cast<int>(pc::rand()) * 2 / 32768;
        while (fourth_equal(i));
    }
}

const char *secventa_gresita(const char *bits) {
    short n = 0;
    for (; bits[n]; n++) {
        if (n == 20) return "are mai mult de 20 de biti";
        if (bits[n] != '0' && bits[n] != '1') return "poate avea doar biti 0 si 1";
        if (n >= 3 && bits[n] == bits[n - 1] && bits[n] == bits[n - 2] && bits[n] == bits[n - 3])
            return "are mai mult de 3 biti succesivi de acelasi fel";
    }
    return n == 0 ? "este goala" : nullptr;
}

void secventa_gata(const char *bits, short &n) {
    for (n = 0; bits[n]; n++) secv[n] = static_cast<short>(bits[n] - '0');
}
