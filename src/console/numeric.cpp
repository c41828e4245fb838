/*
 * Takes a double's digits and exponent from snprintf's scientific notation, in a static buffer
 * each call overwrites.
 */
#include "console/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pc {

char *ecvt(double value, int ndigit, int *dec, int *sign) {
    static char digits[24];
    if (ndigit < 1) ndigit = 1;
    if (ndigit > 17) ndigit = 17;
    *sign = std::signbit(value) ? 1 : 0;
    value = std::fabs(value);
    // Infinity and NaN also give all zeros; only *dec, 0 instead of 1, tells them from zero.
    if (value == 0.0 || !std::isfinite(value)) {
        for (int i = 0; i < ndigit; ++i) digits[i] = '0';
        digits[ndigit] = '\0';
        *dec = value == 0.0 ? 1 : 0;
        return digits;
    }
    // "%.*e" rounds to the digits asked for and gives d.ddde+XX.
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", ndigit - 1, value);
    int n = 0;
    const char *p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    // The point belongs before the first digit, hence exponent plus one: 1234.5 with ndigit 3
    // prints 1.23e+03, giving "123" and 4.
    digits[n] = '\0';
    *dec = std::atoi(p + 1) + 1;
    return digits;
}

} // namespace pc
