/*
 * Checks that Tokenize cuts a text into views at spaces, tabs and line feeds, stops at a NUL, at
 * the end of the text or at the maximum count, and leaves the number of tokens in the table it
 * fills. The first tests use short literals, several of them through Split. After them
 * PlainTokenize serves as the reference: random texts go through both, and the tokens must agree
 * in address and length, not just in characters. The last test holds the sixteen-byte mask
 * functions against their plain form in the same way.
 */
#include "model/reading/Tokenizer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/SeededSequence.h"

namespace {

// Copies the tokens into strings, so the result outlives both the table and the text its entries
// point into. The count check must be an EXPECT: a fatal ASSERT returns without a value and does
// not compile in a function that returns one.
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
    // The explicit length of 14 keeps the characters after the NUL in the string; without it the
    // constructor would stop at the NUL and there would be no 6 and 7 to find by mistake.
    const std::string text("DrawTo 5\0 6 7\n", 14);
    EXPECT_EQ(Split(text, 20), (Tokens{"DrawTo", "5"}));
}

TEST(Tokenize, AMissingPositionReadsAsAnEmptyToken)
{
    CTokenTable tokens;
    // Leaves three tokens in the table, so that the second call shows that positions past the new
    // count of 1 read as empty and not as the old "two" and "three".
    Tokenize("one two three", tokens, 20);
    Tokenize("four", tokens, 20);
    EXPECT_EQ(tokens[0], "four");
    EXPECT_EQ(tokens[1], "");
    EXPECT_EQ(tokens[2], "");
}

TEST(Tokenize, KeepsEveryTokenOfAFullIndexLine)
{
    std::string line;
    for (int i = 0; i < 511; ++i)
        line += "1 ";
    line += "2";
    ASSERT_EQ(line.size(), 1023u);
    CTokenTable tokens;
    EXPECT_EQ(Tokenize(line.c_str(), tokens, CTokenTable::kCapacity), 512);
    EXPECT_EQ(tokens[511], "2");
}

TEST(Tokenize, AViewEndsAtItsEndOrAtANul)
{
    CTokenTable tokens;
    const std::string_view text = "DrawTo 1 2 3";
    // The first nine characters are "DrawTo 1 ", so the tokens 2 and 3 lie behind the end of the
    // view although the memory goes on.
    ASSERT_EQ(Tokenize(text.substr(0, 9), tokens, 20), 2);
    EXPECT_EQ(tokens[1], "1");
    ASSERT_EQ(Tokenize(std::string_view("ab\0cd ef", 9), tokens, 20), 1);
    EXPECT_EQ(tokens[0], "ab");
    EXPECT_EQ(Tokenize(std::string_view(), tokens, 20), 0);
}

// The rules one character at a time: the plain form of Tokenize.
int PlainTokenize(std::string_view text, CTokenTable& tokens, int maxTokens)
{
    maxTokens = std::min(maxTokens, CTokenTable::kCapacity);
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    int count = 0;
    std::size_t i = 0;
    while (count < maxTokens) {
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        // The end is tested before the character, since text[i] is out of range there. A NUL that
        // ended the previous token is still at i and ends the loop here.
        if (i == text.size() || text[i] == '\0')
            break;
        const std::size_t start = i;
        while (i < text.size() && text[i] != '\0' && !isSeparator(text[i]))
            ++i;
        tokens.entries[count++] = text.substr(start, i - start);
    }
    tokens.count = count;
    return count;
}

TEST(Tokenize, SplitsAsThePlainRulesDo)
{
    // Texts of every length up to a full index line and beyond, of characters
    // that are mostly separators, mostly token characters or mixed, with NULs,
    // carriage returns and other control characters; every maximum count that
    // cuts them somewhere.
    SeededSequence random(4242);
    const char alphabet[] = {' ', '\t', '\n', '\0', '\r', '\v', 'a', '1', '-', '.', '/', '\xff', '\x80'};
    for (int round = 0; round < 4000; ++round) {
        // Rounds 0 to 199 take the lengths 0 to 199 once each, which covers texts shorter than one
        // sixteen-byte step and the odd ends after it.
        const std::size_t length = round < 200 ? static_cast<std::size_t>(round) : random.Below(1100);
        std::string text(length, 'x');
        // 3 picks from the separators alone, 13 from the whole alphabet, and 9 with the offset of
        // 4 from '\r' to '\x80', the characters that neither separate nor end the text.
        const unsigned kinds = round % 3 == 0 ? 3 : round % 3 == 1 ? 13 : 9;
        for (char& c : text)
            c = alphabet[random.Below(kinds) + (kinds == 9 ? 4 : 0)];
        // A NUL ends the text, so with one in thirteen characters a long text would be cut near
        // its start; four rounds in five go without.
        if (round % 5 != 0)
            std::replace(text.begin(), text.end(), '\0', ' ');
        for (const int maxTokens : {0, 1, 5, 20, 300, 1024}) {
            CTokenTable fast;
            CTokenTable plain;
            const int count = Tokenize(text, fast, maxTokens);
            ASSERT_EQ(count, PlainTokenize(text, plain, maxTokens)) << round << ' ' << maxTokens;
            ASSERT_EQ(fast.count, count);
            for (int i = 0; i < count; ++i) {
                // The same characters at the same place in the text.
                ASSERT_EQ(fast.entries[i].data(), plain.entries[i].data()) << round << ' ' << i;
                ASSERT_EQ(fast.entries[i].size(), plain.entries[i].size()) << round << ' ' << i;
            }
        }
    }
}

TEST(Tokenize, VectorMasksAreThePlainOnes)
{
    SeededSequence random(99);
    const char alphabet[] = {' ', '\t', '\n', '\0', 'a', '\r', '\x80', '\xff'};
    for (int round = 0; round < 20000; ++round) {
        char bytes[16];
        for (char& c : bytes)
            c = alphabet[random.Below(8)];
        const CBreakMasks plain = PlainBreakMasks(bytes);
        const CBreakMasks vector = BreakMasks(bytes);
        ASSERT_EQ(vector.separatorsAndNuls, plain.separatorsAndNuls) << round;
        ASSERT_EQ(vector.nuls, plain.nuls) << round;
        const std::size_t count = random.Below(16);
        char padded[16] = {};
        std::copy_n(bytes, count, padded);
        // Exactly count bytes, so that a sanitizer sees any read past them.
        const std::vector<char> tailBytes(bytes, bytes + count);
        // The bytes from count to 15 must be reported as NULs: the expected masks come from the
        // same bytes padded with zeros. With a count of 5, positions 5 to 15 are such NULs.
        const CBreakMasks tail = TailBreakMasks(tailBytes.data(), count);
        const CBreakMasks plainTail = PlainBreakMasks(padded);
        ASSERT_EQ(tail.separatorsAndNuls, plainTail.separatorsAndNuls) << round << ' ' << count;
        ASSERT_EQ(tail.nuls, plainTail.nuls) << round << ' ' << count;
    }
}

} // namespace
