/*
 * Prints digits straight from std::to_chars, so neither the stream's locale nor its precision
 * changes the text.
 */
#include "JsonNumber.h"

#include <charconv>
#include <cmath>

namespace {

template <typename Number>
void WriteChars(std::ostream& out, Number value)
{
    // The longest double, such as -2.2250738585072014e-308, takes 24 characters, so the conversion
    // cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.write(buffer, result.ptr - buffer);
}

} // namespace

void WriteJsonNumber(std::ostream& out, double value)
{
    if (!std::isfinite(value))
        out << "null";
    else if (value == 0.0 && std::signbit(value))
        out << "-0.0"; // many readers take "-0" for the integer 0 and lose the sign
    else
        WriteChars(out, value);
}

void WriteJsonNumber(std::ostream& out, int value)
{
    WriteChars(out, value);
}
