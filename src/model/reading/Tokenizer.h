#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The tokens of the line being read. An index line holds at most 1023 characters
// and so at most 512 tokens, all of which are kept.
struct CTokenTable {
    static constexpr int kCapacity = 512;

    std::array<std::string_view, kCapacity> entries;
    int count = 0;
    // A NUL byte ended the text before the tokens wanted were found.
    bool endedAtNul = false;

    // A position the line does not supply reads as an empty token.
    std::string_view operator[](int index) const { return index < count ? entries[index] : std::string_view{}; }
};

// Splits the text, up to its terminating NUL, at spaces, tabs and line feeds into
// at most maxTokens tokens; the rest of the line is not examined. Returns the
// number of tokens. The tokens point into the text.
int Tokenize(const char* text, CTokenTable& tokens, int maxTokens);

// The same for a text that ends at its end or at its first NUL, whichever comes first.
int Tokenize(std::string_view text, CTokenTable& tokens, int maxTokens);

// Of the 16 characters from p on, those that end a token (space, tab, line feed)
// and those that end the text (NUL), one bit each, the first character's lowest.
// Exposed so that the tests can hold the vector forms to the plain one.
struct CBreakMasks {
    std::uint32_t separatorsAndNuls;
    std::uint32_t nuls;
};
CBreakMasks BreakMasks(const char* p);
// The same for the count (below 16) characters from p on, followed by NULs;
// nothing after them is read.
CBreakMasks TailBreakMasks(const char* p, std::size_t count);
CBreakMasks PlainBreakMasks(const char* p);
