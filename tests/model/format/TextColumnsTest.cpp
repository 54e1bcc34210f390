// A column is counted in display cells, bytes or characters, whatever locale
// the program runs in.
#include "model/format/TextColumns.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string_view>

namespace {

struct ColumnsCase {
    std::string_view text;
    int display;
    int characters;
};

TEST(TextColumns, CountTabsWideAndZeroWidthCharactersAndStrayBytes)
{
    const ColumnsCase cases[] = {
        {"DrawTo 1", 8, 8},     {"abc\t", 8, 4},        {"abcdefgh\t", 16, 9},
        {"\tx\t", 16, 3},       {"\uff12\uff10", 4, 2}, // full-width digits
        {"\u3000", 2, 1}, // a full-width space
        {"\uff76\uff9e", 2, 2}, // half-width katakana and its sound mark
        {"e\u0301", 1, 2}, // a combining accent takes no cell
        {"\xff\xfe", 2, 2}, // bytes that begin no character
        {"\xe3\x80", 2, 2}, // a character cut short
        {"\xe3\x80x", 3, 3},
    };
    // The program's own locale does not change the count.
    std::setlocale(LC_ALL, "C");
    for (const ColumnsCase& c : cases) {
        const TextColumns after = TextColumns{}.After(c.text);
        EXPECT_EQ(after.bytes, static_cast<int>(c.text.size())) << c.text;
        EXPECT_EQ(after.display, c.display) << c.text;
        EXPECT_EQ(after.characters, c.characters) << c.text;
        EXPECT_EQ(after.ColumnIn(ColumnUnit::Display), c.display + 1);
        EXPECT_EQ(after.ColumnIn(ColumnUnit::Byte), static_cast<int>(c.text.size()) + 1);
        EXPECT_EQ(after.ColumnIn(ColumnUnit::Character), c.characters + 1);
    }
    // A tab goes on from what comes before the text, as in a line read in pieces.
    EXPECT_EQ((TextColumns{.bytes = 3, .display = 3, .characters = 3}.After("\t").display), 8);
}

} // namespace
