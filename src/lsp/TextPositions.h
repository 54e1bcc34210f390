#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// How the protocol counts a position's character: in UTF-16 code units, as it
// does unless the client and the server agree on UTF-8 bytes.
enum class PositionEncoding { Utf16, Utf8 };

struct TextPosition {
    int line = 0;
    int character = 0;
    bool operator==(const TextPosition&) const = default;
};

// The lines of a text as the protocol counts them (a line feed, a carriage
// return and line feed, or a carriage return alone ends one), to turn byte
// offsets into positions and back. A byte that is not UTF-8 counts as one
// character, as the replacement character it shows as.
class CTextPositions {
public:
    CTextPositions(std::string_view text, PositionEncoding encoding);

    TextPosition PositionOf(std::size_t offset) const;
    // The byte of the position; a character beyond its line's end means the
    // line's end, a line beyond the text's end the text's end.
    std::size_t OffsetOf(TextPosition position) const;
    PositionEncoding Encoding() const { return m_encoding; }
    int LineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // The offset of the end of the line, before its line end.
    std::size_t LineEnd(int line) const;

private:
    std::string_view m_text;
    PositionEncoding m_encoding;
    std::vector<std::size_t> m_lineStarts;
};

// The characters the bytes of UTF-8 count as in the encoding.
int CharacterCount(std::string_view bytes, PositionEncoding encoding);
