#pragma once

#include <string_view>

// How the scenery format writes a number: the characters and the extent of one
// in a text. The conversions, the reader's fast paths and the checks of what it
// takes loosely all go by these, so that they agree on where a number ends.
namespace number_grammar {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSign(char c)
{
    return c == '+' || c == '-';
}

// The white space that the conversions skip before a number.
constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The end of the digits from p on.
constexpr const char* SkipDigits(const char* p, const char* end)
{
    while (p != end && IsDigit(*p))
        ++p;
    return p;
}

// Whether the text is decimal digits and nothing else, one at least.
constexpr bool IsDigits(std::string_view text)
{
    return !text.empty() && SkipDigits(text.data(), text.data() + text.size()) == text.data() + text.size();
}

// The start of a number after the white space and the one sign that come
// before it; negative tells whether the sign is a minus.
constexpr const char* SkipSpaceAndSign(const char* p, const char* end, bool& negative)
{
    while (p != end && IsSpace(*p))
        ++p;
    negative = p != end && *p == '-';
    if (p != end && IsSign(*p))
        ++p;
    return p;
}

// The end of the longest decimal number from p on, without a sign: digits with
// an optional point and fraction, a digit on one side of the point at least,
// then an optional exponent, which counts only with its digits; p itself when
// there is none.
constexpr const char* DecimalEnd(const char* p, const char* end)
{
    const char* const start = p;
    p = SkipDigits(p, end);
    bool digits = p != start;
    if (p != end && *p == '.') {
        const char* const fraction = SkipDigits(p + 1, end);
        digits = digits || fraction != p + 1;
        p = fraction;
    }
    if (!digits)
        return start;
    if (p != end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != end && IsSign(*q))
            ++q;
        const char* const exponent = SkipDigits(q, end);
        if (exponent != q)
            p = exponent;
    }
    return p;
}

// Whether the text is one decimal number, as above, and nothing else.
constexpr bool IsDecimal(std::string_view text)
{
    const char* const end = text.data() + text.size();
    return !text.empty() && DecimalEnd(text.data(), end) == end;
}

} // namespace number_grammar
