#include "lsp/TextPositions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// "a" then U+00E9 (2 bytes, 1 unit), U+1D11E (4 bytes, 2 units), a stray
// continuation byte (1 byte, 1 unit), then the line ends of every kind.
const std::string kText = "a\xc3\xa9\xf0\x9d\x84\x9e\x80z\r\nb\rc\n\xe3\x80\x80";

TEST(TextPositions, CountUnitsOrBytesAndEveryKindOfLineEnd)
{
    struct Case {
        std::size_t offset;
        TextPosition utf16;
        TextPosition utf8;
    };
    const Case cases[] = {
        {0, {0, 0}, {0, 0}},  {1, {0, 1}, {0, 1}},  {3, {0, 2}, {0, 3}},  {7, {0, 4}, {0, 7}},
        {8, {0, 5}, {0, 8}},  {9, {0, 6}, {0, 9}},  {11, {1, 0}, {1, 0}}, {13, {2, 0}, {2, 0}},
        {15, {3, 0}, {3, 0}}, {18, {3, 1}, {3, 3}}, {99, {3, 1}, {3, 3}},
    };
    const CTextPositions utf16(kText, PositionEncoding::Utf16);
    const CTextPositions utf8(kText, PositionEncoding::Utf8);
    EXPECT_EQ(utf16.LineCount(), 4);
    for (const Case& c : cases) {
        EXPECT_EQ(utf16.PositionOf(c.offset), c.utf16) << c.offset;
        EXPECT_EQ(utf8.PositionOf(c.offset), c.utf8) << c.offset;
        const std::size_t offset = std::min(c.offset, kText.size());
        EXPECT_EQ(utf16.OffsetOf(c.utf16), offset) << c.offset;
        EXPECT_EQ(utf8.OffsetOf(c.utf8), offset) << c.offset;
    }
    // A character past the line's end is its end, before the line end; a line
    // past the text's end is the text's end.
    EXPECT_EQ(utf16.OffsetOf({0, 100}), 9u);
    EXPECT_EQ(utf16.OffsetOf({1, 100}), 12u);
    EXPECT_EQ(utf16.OffsetOf({9, 0}), kText.size());
    EXPECT_EQ(utf16.OffsetOf({-1, -1}), 0u);
}

} // namespace
