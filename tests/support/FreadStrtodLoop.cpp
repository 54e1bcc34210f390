#include "tests/support/FreadStrtodLoop.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

constexpr std::size_t kBlock = 1 << 16;

// The white space of strtod in the C locale: a token begins where strtod would
// begin converting, so that it never skips anything itself.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Converts the tokens from p to end, where a NUL stands after the last one;
// convert gives where the number that a token begins with ends, p for none.
template <class Convert>
void ConvertTokens(const char* p, const char* end, TokenNumbers& numbers, const Convert& convert)
{
    for (;;) {
        while (p != end && IsBlank(*p))
            ++p;
        if (p == end)
            return;
        double value = 0.0;
        const char* const stop = convert(p, end, value);
        if (stop != p) {
            numbers.sum += value;
            ++numbers.count;
            p = stop;
        }
        while (p != end && !IsBlank(*p))
            ++p;
    }
}

template <class Convert>
TokenNumbers FreadLoop(const char* path, const Convert& convert)
{
    TokenNumbers numbers;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return numbers;
    // A carried token is shorter than a block, so a block and a NUL fit after it.
    std::vector<char> buffer(2 * kBlock + 1);
    char* const text = buffer.data();
    std::size_t kept = 0;
    for (;;) {
        const std::size_t count = std::fread(text + kept, 1, kBlock, file);
        const std::size_t end = kept + count;
        // The last token goes on in the next block unless the file ends here.
        // A token longer than a block is converted a block's length at a time.
        std::size_t cut = end;
        while (count != 0 && cut > 0 && !IsBlank(text[cut - 1]))
            --cut;
        if (cut == 0)
            cut = end;
        // The NUL ends strtod's number at the cut; the byte it covers is the
        // first of the token carried over, and is put back before the move.
        const char covered = text[cut];
        text[cut] = '\0';
        ConvertTokens(text, text + cut, numbers, convert);
        text[cut] = covered;
        if (count == 0)
            break;
        kept = end - cut;
        std::memmove(text, text + cut, kept);
    }
    std::fclose(file);
    return numbers;
}

} // namespace

TokenNumbers FreadStrtodLoop(const char* path)
{
    return FreadLoop(path, [](const char* p, const char*, double& value) -> const char* {
        char* stop;
        value = std::strtod(p, &stop);
        return stop;
    });
}

TokenNumbers FreadFromCharsLoop(const char* path)
{
    return FreadLoop(path, [](const char* p, const char* end, double& value) {
        const std::from_chars_result result = std::from_chars(p, end, value);
        return result.ec == std::errc{} ? result.ptr : p;
    });
}
