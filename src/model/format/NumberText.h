#pragma once

#include <string_view>

#include "model/format/NumberGrammar.h"

// Number conversions of the scenery format. They read a leading number and stop
// at the first character that does not belong to it; text without a number reads
// as zero. They never depend on the process locale.

// Leading white space, an optional sign, decimal digits. Saturates to the int range.
int ReadInteger(std::string_view text);

// Leading white space, an optional sign, digits with an optional decimal point and
// fraction, an optional exponent. Decimal only: "0x10", "inf" and "nan" read as 0;
// a number beyond the double range reads as an infinity of its sign.
double ReadReal(std::string_view text);

// The general forms of both, which the inline ones below fall back on. Exposed
// so that the tests can hold the short forms to them.
int ReadIntegerInGeneral(std::string_view text);
double ReadRealInGeneral(std::string_view text);

namespace number_text {

// The powers of ten that a double holds exactly, as many as a fraction of the
// short form can have digits.
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace number_text

// Most numbers of a file are short tokens, read here without a call; the rest go
// to the general forms, which give the same results for the short ones too.
// Where plain is given, it is cleared unless the text is a number and nothing
// else, in a short form: a cleared flag only asks for a closer look.
inline int ReadInteger(std::string_view text, bool& plain)
{
    using number_grammar::IsDigit;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && number_grammar::IsSign(*p)) {
        negative = *p == '-';
        ++p;
    } else if (p == end || !IsDigit(*p)) {
        plain = false;
        return ReadIntegerInGeneral(text); // white space first, or no number
    }
    // Nine digits cannot overflow.
    if (end - p > 9) {
        plain = false;
        return ReadIntegerInGeneral(text);
    }
    const char* const digits = p;
    int value = 0;
    for (; p != end && IsDigit(*p); ++p)
        value = value * 10 + (*p - '0');
    plain = plain && p == end && p != digits;
    return negative ? -value : value;
}

inline int ReadInteger(std::string_view text)
{
    bool plain = true;
    return ReadInteger(text, plain);
}

namespace number_text {

// Reads the short form from p on, before end: an optional sign, then up to 15
// digits with an optional point and no exponent. The digits as an integer are
// exact, so are the powers of ten, and their quotient is the correctly rounded
// value, which is what the general form gives. Leaves p at the first character
// after it; false where the text has no digit or more digits than a double
// holds exactly, for the general form.
inline bool ReadShortReal(const char*& p, const char* end, double& value)
{
    using number_grammar::IsDigit;
    bool negative = false;
    if (p != end && number_grammar::IsSign(*p)) {
        negative = *p == '-';
        ++p;
    }
    long long digits = 0;
    int count = 0;
    int fraction = -1; // digits after the point; -1 before a point
    for (; p != end; ++p) {
        if (IsDigit(*p)) {
            if (++count > 15)
                return false;
            digits = digits * 10 + (*p - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (*p == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    if (count == 0)
        return false;
    const double magnitude = fraction > 0 ? static_cast<double>(digits) / kPowersOfTen[fraction]
                                          : static_cast<double>(digits);
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace number_text

inline double ReadReal(std::string_view text, bool& plain)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    double value = 0.0;
    // Texts without a digit, such as ".", "-" and "x1", and numbers with an
    // exponent are left to the general form.
    if (!number_text::ReadShortReal(p, end, value) || (p != end && (*p == 'e' || *p == 'E'))) {
        plain = false;
        return ReadRealInGeneral(text);
    }
    plain = plain && p == end;
    return value;
}

inline double ReadReal(std::string_view text)
{
    bool plain = true;
    return ReadReal(text, plain);
}
