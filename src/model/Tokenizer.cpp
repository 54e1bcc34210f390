#include "Tokenizer.h"

#include <algorithm>

namespace {
bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
} // namespace

int Tokenize(const char* text, CTokenTable& tokens, int maxTokens)
{
    maxTokens = std::min(maxTokens, CTokenTable::kCapacity);
    tokens.count = 0;
    const char* p = text;
    while (tokens.count < maxTokens) {
        while (IsSeparator(*p))
            ++p;
        if (*p == '\0')
            break;
        const char* start = p;
        while (*p != '\0' && !IsSeparator(*p))
            ++p;
        tokens.entries[tokens.count++] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    return tokens.count;
}
