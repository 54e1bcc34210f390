#include "model/format/NumberText.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

using number_grammar::IsDigit;
using number_grammar::SkipSpaceAndSign;

namespace {

// The value of a decimal number outside the range that from_chars reports:
// an infinity when it overflows, zero or a subnormal when it underflows.
double ReadOutOfRange(const char* begin, const char* end)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string number(begin, end);
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

int ReadIntegerInGeneral(std::string_view text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* digits = SkipSpaceAndSign(text.data(), end, negative);

    // Most integers of a file are short, and a text of nine characters cannot
    // hold a number that overflows.
    if (end - digits <= 9) {
        int value = 0;
        const char* p = digits;
        for (; p != end && IsDigit(*p); ++p)
            value = value * 10 + (*p - '0');
        return negative ? -value : value;
    }

    unsigned value = 0;
    const auto [stop, error] = std::from_chars(digits, end, value);
    if (error == std::errc::invalid_argument)
        return 0;
    constexpr unsigned magnitudeOfMin = static_cast<unsigned>(INT_MAX) + 1u;
    if (negative) {
        if (error == std::errc::result_out_of_range || value >= magnitudeOfMin)
            return INT_MIN;
        return -static_cast<int>(value);
    }
    if (error == std::errc::result_out_of_range || value > static_cast<unsigned>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

double ReadRealInGeneral(std::string_view text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* number = SkipSpaceAndSign(text.data(), end, negative);

    // Only a decimal number counts: from_chars alone would also take "inf" and "nan".
    if (number_grammar::DecimalEnd(number, end) == number)
        return 0.0;

    double value = 0.0;
    const auto [stop, error] = std::from_chars(number, end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        value = ReadOutOfRange(number, stop);
    return negative ? -value : value;
}
