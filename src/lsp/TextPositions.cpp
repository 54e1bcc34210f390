/*
 * Maps byte offsets to lines and characters and back. The constructor records where each line
 * starts; PositionOf searches those starts and counts the characters up to the offset, while
 * OffsetOf walks forward from the line's start. Both take the size of a UTF-8 sequence from
 * SequenceAt, so that they count alike. The text is held as a view, so it must outlive the object
 * unchanged.
 */
#include "lsp/TextPositions.h"

#include <algorithm>
#include <cstring>

namespace {

// The length of the UTF-8 sequence that begins at the byte, and how many UTF-16
// units it counts as; a byte that begins no whole sequence is one of each.
struct Sequence {
    std::size_t bytes;
    int units;
};

Sequence SequenceAt(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // Continuation bytes and the leads 0xc0, 0xc1 and 0xf5 upwards begin no valid sequence and
    // keep the length 1.
    std::size_t length = 1;
    if (lead >= 0xf0 && lead < 0xf5)
        length = 4;
    else if (lead >= 0xe0)
        length = lead < 0xf0 ? 3 : 1;
    else if (lead >= 0xc2)
        length = 2;
    // A sequence cut off by the end of the text, or by a byte that does not continue it, counts
    // its lead alone, and the bytes after it are looked at afresh.
    if (length == 1 || i + length > text.size())
        return {1, 1};
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
            return {1, 1};
    // Four bytes encode a character beyond the 16-bit range, which takes a surrogate pair in
    // UTF-16.
    return {length, length == 4 ? 2 : 1};
}

} // namespace

int CharacterCount(std::string_view bytes, PositionEncoding encoding)
{
    if (encoding == PositionEncoding::Utf8)
        return static_cast<int>(bytes.size());
    int units = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        // ASCII is one byte and one unit, so it needs no look at its sequence.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            ++units;
            continue;
        }
        const Sequence sequence = SequenceAt(bytes, i);
        i += sequence.bytes;
        units += sequence.units;
    }
    return units;
}

CTextPositions::CTextPositions(std::string_view text, PositionEncoding encoding) : m_text(text), m_encoding(encoding)
{
    m_lineStarts.push_back(0);
    const char* data = text.data();
    std::size_t i = 0;
    while (i < text.size()) {
        // Lines end mostly with a line feed; a carriage return is rare.
        const void* lf = std::memchr(data + i, '\n', text.size() - i);
        const std::size_t lineFeed = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : text.size();
        // Only the part before the line feed is searched, so a carriage return found here comes
        // first. In "a\r\nb" the next line starts at 3, in "a\rb" at 2.
        const void* cr = std::memchr(data + i, '\r', lineFeed - i);
        if (cr) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
            i = at + 1 < text.size() && data[at + 1] == '\n' ? at + 2 : at + 1;
        } else if (lf) {
            i = lineFeed + 1;
        } else {
            break;
        }
        // A text that ends with a line end gets a last, empty line that starts at the text's size.
        m_lineStarts.push_back(i);
    }
}

std::size_t CTextPositions::LineEnd(int line) const
{
    const auto index = static_cast<std::size_t>(line);
    // The last line has no next start and runs to the end of the text. The line must not be
    // negative, which OffsetOf sees to before it calls.
    if (index + 1 >= m_lineStarts.size())
        return m_text.size();
    std::size_t end = m_lineStarts[index + 1];
    if (end > m_lineStarts[index] && m_text[end - 1] == '\n')
        --end;
    if (end > m_lineStarts[index] && m_text[end - 1] == '\r')
        --end;
    return end;
}

TextPosition CTextPositions::PositionOf(std::size_t offset) const
{
    offset = std::min(offset, m_text.size());
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    const auto line = static_cast<int>(after - m_lineStarts.begin()) - 1;
    const std::size_t start = m_lineStarts[static_cast<std::size_t>(line)];
    return {line, CharacterCount(m_text.substr(start, offset - start), m_encoding)};
}

std::size_t CTextPositions::OffsetOf(TextPosition position) const
{
    if (position.line < 0)
        return 0;
    if (static_cast<std::size_t>(position.line) >= m_lineStarts.size())
        return m_text.size();
    std::size_t i = m_lineStarts[static_cast<std::size_t>(position.line)];
    const std::size_t end = LineEnd(position.line);
    // Characters are bytes here, so they are added directly and held between the line's start and
    // end.
    if (m_encoding == PositionEncoding::Utf8)
        return std::min(end, i + static_cast<std::size_t>(std::max(position.character, 0)));
    int units = 0;
    // Whole sequences are stepped over, so a position in the middle of a surrogate pair gives the
    // byte after the pair. A negative character gives the line's start.
    while (i < end && units < position.character) {
        const Sequence sequence = SequenceAt(m_text, i);
        i += sequence.bytes;
        units += sequence.units;
    }
    return i;
}
