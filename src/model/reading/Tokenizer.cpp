#include "model/reading/Tokenizer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kChunk = 16; // the characters of one vector

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

CBreakMasks PlainBreakMasks(const char* p)
{
    CBreakMasks masks{0, 0};
    for (int i = 0; i < kChunk; ++i) {
        if (p[i] == '\0')
            masks.nuls |= 1u << i;
        if (p[i] == '\0' || IsSeparator(p[i]))
            masks.separatorsAndNuls |= 1u << i;
    }
    return masks;
}

#if defined(__SSE2__)
namespace {

CBreakMasks BreakMasksOf(__m128i bytes)
{
    const __m128i nul = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
    const __m128i space = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    const __m128i tab = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'));
    const __m128i lineFeed = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
    const __m128i breaks = _mm_or_si128(_mm_or_si128(nul, space), _mm_or_si128(tab, lineFeed));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(breaks)), static_cast<std::uint32_t>(_mm_movemask_epi8(nul))};
}

template <class Word>
Word Load(const char* p)
{
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

} // namespace

CBreakMasks BreakMasks(const char* p)
{
    return BreakMasksOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

CBreakMasks TailBreakMasks(const char* p, std::size_t count)
{
    // The characters are gathered with loads that stay inside them, so that
    // nothing past the text is read, and straight into a register: a copy
    // through memory would stall the vector load that follows it.
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    if (count >= 8) {
        low = Load<std::uint64_t>(p);
        if (count > 8)
            high = Load<std::uint64_t>(p + count - 8) >> (8 * (16 - count));
    } else if (count >= 4) {
        const std::uint64_t first = Load<std::uint32_t>(p);
        const std::uint64_t last = Load<std::uint32_t>(p + count - 4);
        low = first | ((last >> (8 * (8 - count))) << 32);
    } else if (count > 0) {
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
        low = byte(0) | byte(count / 2) | byte(count - 1);
    }
    return BreakMasksOf(_mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low)));
}
#else
CBreakMasks BreakMasks(const char* p)
{
    return PlainBreakMasks(p);
}

CBreakMasks TailBreakMasks(const char* p, std::size_t count)
{
    char tail[kChunk] = {};
    std::memcpy(tail, p, count);
    return PlainBreakMasks(tail);
}
#endif

int Tokenize(const char* text, CTokenTable& tokens, int maxTokens)
{
    return Tokenize(std::string_view(text), tokens, maxTokens);
}

namespace {

// The characters of a text that the tokenizer looks at in one step.
constexpr std::size_t kStep = 2 * kChunk;

CBreakMasks Joined(CBreakMasks low, CBreakMasks high, int shift)
{
    return {low.separatorsAndNuls | (high.separatorsAndNuls << shift), low.nuls | (high.nuls << shift)};
}

// The masks of the up to 32 characters of the text from at on, read with loads
// inside the text only; positions past its end read as NULs.
CBreakMasks StepMasks(const char* begin, std::size_t size, std::size_t at)
{
    const char* const step = begin + at;
    const std::size_t left = size - at;
    if (left >= kStep)
        return Joined(BreakMasks(step), BreakMasks(step + kChunk), kChunk);
    CBreakMasks masks;
    if (left >= kChunk) {
        // The second vector ends with the text and overlaps the first.
        masks = Joined(BreakMasks(step), BreakMasks(step + left - kChunk), static_cast<int>(left) - kChunk);
    } else if (size >= kChunk) {
        // The text's last 16 characters, shifted so that bit 0 is the step's first.
        masks = BreakMasks(begin + size - kChunk);
        const int shift = kChunk - static_cast<int>(left);
        masks = {masks.separatorsAndNuls >> shift, masks.nuls >> shift};
    } else {
        masks = TailBreakMasks(step, left);
    }
    const std::uint32_t pastTheEnd = ~std::uint32_t{0} << left;
    return {masks.separatorsAndNuls | pastTheEnd, masks.nuls | pastTheEnd};
}

} // namespace

int Tokenize(std::string_view text, CTokenTable& tokens, int maxTokens)
{
    maxTokens = std::min(maxTokens, CTokenTable::kCapacity);
    int count = 0;
    tokens.endedAtNul = false;
    if (maxTokens <= 0) {
        tokens.count = 0;
        return 0;
    }
    // 32 characters at a time: masks of the characters that start a token and
    // of those that end one, then one step per token rather than per character.
    // A token may run on across steps; start keeps where it began.
    const char* const begin = text.data();
    const std::size_t size = text.size();
    const char* start = nullptr;
    for (std::size_t at = 0; at < size; at += kStep) {
        const char* const step = begin + at;
        const CBreakMasks masks = StepMasks(begin, size, at);
        std::uint32_t breaks = masks.separatorsAndNuls;
        if (masks.nuls != 0) // a NUL ends the text: everything from it on ends tokens
            breaks |= ~((masks.nuls & -masks.nuls) - 1);
        const std::uint32_t tokenChars = ~breaks;
        // Whether the character before is in a token.
        const std::uint32_t before = (tokenChars << 1) | (start ? 1u : 0u);
        std::uint32_t starts = tokenChars & ~before;
        std::uint32_t ends = breaks & before;
        if (start && ends != 0) {
            const int end = std::countr_zero(ends);
            ends &= ends - 1;
            tokens.entries[count++] = std::string_view(start, static_cast<std::size_t>(step + end - start));
            start = nullptr;
            if (count == maxTokens)
                break;
        }
        // Starts and ends alternate, so each start takes the next end, if any.
        while (starts != 0) {
            const int first = std::countr_zero(starts);
            starts &= starts - 1;
            if (ends == 0) {
                start = step + first; // the token goes on in the next step
                break;
            }
            const int end = std::countr_zero(ends);
            ends &= ends - 1;
            tokens.entries[count++] = std::string_view(step + first, static_cast<std::size_t>(end - first));
            if (count == maxTokens)
                break;
        }
        if (count == maxTokens || masks.nuls != 0) {
            // Past the text's end every position reads as a NUL too.
            const std::size_t left = size - at;
            const std::uint32_t inText = left >= kStep ? ~std::uint32_t{0} : (std::uint32_t{1} << left) - 1;
            tokens.endedAtNul = count < maxTokens && (masks.nuls & inText) != 0;
            start = nullptr;
            break;
        }
    }
    if (start)
        tokens.entries[count++] = std::string_view(start, static_cast<std::size_t>(begin + size - start));
    tokens.count = count;
    return count;
}
