/*
 * Cuts a line into views of its own text in one forward pass, classing each byte by table; the
 * tokens are valid only while that text is unchanged.
 */
#include "Tokenizer.h"

#include <algorithm>
#include <array>

namespace {

enum CharClass : unsigned char { kTokenChar, kSeparator, kEndOfText };

// One look-up per byte rather than several comparisons: the reader passes every
// byte of a file through here.
constexpr auto kClasses = [] {
    std::array<CharClass, 256> table{};
    table[' '] = table['\t'] = table['\n'] = kSeparator;
    // A NUL is neither separator nor token character, so both inner loops stop at it without a
    // test of their own.
    table['\0'] = kEndOfText;
    return table;
}();

CharClass ClassOf(const char* p)
{
    // Without the cast, a byte above 127 would index below the table where char is signed.
    return kClasses[static_cast<unsigned char>(*p)];
}

} // namespace

int Tokenize(const char* text, CTokenTable& tokens, int maxTokens)
{
    maxTokens = std::min(maxTokens, CTokenTable::kCapacity);
    tokens.count = 0;
    const char* p = text;
    while (tokens.count < maxTokens) {
        while (ClassOf(p) == kSeparator)
            ++p;
        if (*p == '\0')
            break;
        const char* start = p;
        while (ClassOf(p) == kTokenChar)
            ++p;
        tokens.entries[tokens.count++] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    return tokens.count;
}
