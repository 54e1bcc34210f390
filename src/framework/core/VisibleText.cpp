/*
 * Rewrites a string so that control characters, backslashes and malformed UTF-8 appear as escapes.
 * The text is consumed from the front: ASCII bytes are handled one at a time, and anything higher
 * is first tested as a UTF-8 sequence. A valid sequence is copied whole or escaped by its code
 * point, and a failed one costs a single byte before decoding starts afresh.
 */
#include "framework/core/VisibleText.h"

#include <cstddef>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& visible, const char* prefix, unsigned value, int digits)
{
    // Starts with the highest digit: with two digits the shifts are 4 and 0, so 0x1b gives "1b".
    visible += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        visible += kHexDigits[(value >> shift) & 0xf];
}

// The length of the valid UTF-8 sequence that begins the bytes, with the code
// point it encodes; 0 where the first byte begins none. Overlong forms,
// surrogates and code points beyond U+10FFFF are no valid sequences.
std::size_t SequenceLength(std::string_view bytes, char32_t& codePoint)
{
    // The caller must pass at least one byte. The code point is meaningful only when the result is
    // not 0.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t lowest = 0;
    // 0xc0 and 0xc1 could only begin overlong forms, so they are refused with the stray
    // continuation bytes.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // The bytes e0 80 80 decode to 0, below the 0x800 that three bytes need, and so are refused.
    if (codePoint < lowest || surrogate || codePoint > 0x10ffff)
        return 0;
    return length;
}

void AppendAscii(std::string& visible, unsigned char byte)
{
    switch (byte) {
    case '\\':
        visible += "\\\\";
        return;
    case '\n':
        visible += "\\n";
        return;
    case '\r':
        visible += "\\r";
        return;
    case '\t':
        visible += "\\t";
        return;
    default:
        break;
    }
    if (byte < 0x20 || byte == 0x7f)
        AppendHex(visible, "\\x", byte, 2);
    else
        visible += static_cast<char>(byte);
}

} // namespace

std::string VisibleText(std::string_view text)
{
    std::string visible;
    visible.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80) {
            AppendAscii(visible, byte);
            text.remove_prefix(1);
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = SequenceLength(text, codePoint);
        if (length == 0) {
            AppendHex(visible, "\\x", byte, 2);
            // Only the first byte is dropped, since a valid character may begin at the very next
            // one.
            text.remove_prefix(1);
            continue;
        }
        if (codePoint <= 0x9f)
            AppendHex(visible, "\\u", codePoint, 4);
        else
            visible.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return visible;
}
