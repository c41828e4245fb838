// Number to text, as the program's digits need it.
#pragma once

namespace pc {

// The leading ndigit significant decimal digits of value, rounded, with no sign and no point;
// the decimal exponent goes to *dec and whether value is negative to *sign. The text lives in
// a buffer of this function's own, until the next call.
char *ecvt(double value, int ndigit, int *dec, int *sign);

} // namespace pc
