/*
 * Checks how Tokenize cuts a line into a CTokenTable and returns the count that the table also
 * holds. Split copies the tokens into strings so that a whole result can be compared at once;
 * tests of the table itself call Tokenize directly.
 */
#include "Tokenizer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, int maxTokens)
{
    CTokenTable tokens;
    const int count = Tokenize(text.c_str(), tokens, maxTokens);
    EXPECT_EQ(count, tokens.count);
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i)
        result.emplace_back(tokens[i]);
    return result;
}

using Tokens = std::vector<std::string>;

TEST(Tokenize, SplitsAtSpacesTabsAndLineFeedsOnly)
{
    EXPECT_EQ(Split("MoveTo 1 2 3\n", 20), (Tokens{"MoveTo", "1", "2", "3"}));
    EXPECT_EQ(Split("\t  MoveTo\t\t1  \t2\n", 20), (Tokens{"MoveTo", "1", "2"}));
    EXPECT_EQ(Split("a,b\rc\fd e\v", 20), (Tokens{"a,b\rc\fd", "e\v"}));
    EXPECT_EQ(Split(" \t\n", 20), Tokens{});
    EXPECT_EQ(Split("", 20), Tokens{});
}

TEST(Tokenize, TakesAtMostTheMaximum)
{
    EXPECT_EQ(Split("a b c d e f g", 5), (Tokens{"a", "b", "c", "d", "e"}));
}

TEST(Tokenize, ANulEndsTheText)
{
    // The explicit length of 14 keeps the characters after the NUL in the string, so they really
    // do follow it in the text Tokenize gets.
    const std::string text("DrawTo 5\0 6 7\n", 14);
    EXPECT_EQ(Split(text, 20), (Tokens{"DrawTo", "5"}));
}

TEST(Tokenize, AMissingPositionReadsAsAnEmptyToken)
{
    CTokenTable tokens;
    Tokenize("one two three", tokens, 20);
    // This call leaves one token, so positions 1 and 2 must no longer show "two" and "three".
    Tokenize("four", tokens, 20);
    EXPECT_EQ(tokens[0], "four");
    EXPECT_EQ(tokens[1], "");
    EXPECT_EQ(tokens[2], "");
}

TEST(Tokenize, KeepsEveryTokenOfAFullIndexLine)
{
    std::string line;
    // 511 pairs of digit and space plus a last digit make 1023 characters and 512 tokens.
    for (int i = 0; i < 511; ++i)
        line += "1 ";
    line += "2";
    ASSERT_EQ(line.size(), 1023u);
    CTokenTable tokens;
    EXPECT_EQ(Tokenize(line.c_str(), tokens, CTokenTable::kCapacity), 512);
    EXPECT_EQ(tokens[511], "2");
}

} // namespace
