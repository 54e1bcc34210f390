#pragma once

#include <string_view>

// Number conversions of the scenery format. They read a leading number and stop
// at the first character that does not belong to it; text without a number reads
// as zero. They never depend on the process locale.

// Leading white space, an optional sign, decimal digits. Saturates to the int range.
int ReadInteger(std::string_view text);

// Leading white space, an optional sign, digits with an optional decimal point and
// fraction, an optional exponent. Decimal only: "0x10", "inf" and "nan" read as 0;
// a number beyond the double range reads as an infinity of its sign.
double ReadReal(std::string_view text);
