#pragma once

#include <array>
#include <string_view>

// The tokens of the line being read. An index line holds at most 1023 characters
// and so at most 512 tokens, all of which are kept.
struct CTokenTable {
    static constexpr int kCapacity = 512;

    std::array<std::string_view, kCapacity> entries;
    int count = 0;

    // A position the line does not supply reads as an empty token.
    std::string_view operator[](int index) const { return index < count ? entries[index] : std::string_view{}; }
};

// Splits the text, up to its terminating NUL, at spaces, tabs and line feeds into
// at most maxTokens tokens; the rest of the line is not examined. Returns the
// number of tokens. The tokens point into the text.
int Tokenize(const char* text, CTokenTable& tokens, int maxTokens);
