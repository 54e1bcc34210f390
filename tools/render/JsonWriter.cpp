/*
 * Turns numbers and text into JSON tokens on a stream. Both number operators end in one
 * std::to_chars helper, which ignores the stream's locale and format flags, while strings are
 * escaped byte by byte.
 */
#include "tools/render/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace {

template <typename Number>
std::ostream& WriteChars(std::ostream& out, Number value)
{
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // the result fits and its error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return out.write(buffer, result.ptr - buffer);
}

} // namespace

std::ostream& operator<<(std::ostream& out, JsonDouble number)
{
    if (!std::isfinite(number.value))
        return out << "null";
    if (number.value == 0.0 && std::signbit(number.value))
        return out << "-0.0"; // many readers take "-0" for the integer 0 and lose the sign
    return WriteChars(out, number.value);
}

std::ostream& operator<<(std::ostream& out, JsonInt number)
{
    return WriteChars(out, number.value);
}

void WriteJsonString(std::ostream& out, std::string_view text)
{
    out << '"';
    for (const char c : text) {
        // Bytes from 0x80 up pass through unchanged, which keeps UTF-8 sequences whole.
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out << "\\u00" << kHex[(c >> 4) & 0xf] << kHex[c & 0xf];
        } else {
            out << c;
        }
    }
    out << '"';
}
