#pragma once

#include <optional>
#include <string_view>

#include "model/format/NumberGrammar.h"

// How the scenery format writes an angle: a hemisphere letter, then the degrees
// before a d, the minutes before an m and the seconds before an s, such as
// N35d40m12.3s. The reader, the checks of what it takes loosely and the tool's
// options all cut an angle this way. Every RefPoint line reads two angles, so
// the cut is inline.

// An angle word cut at its unit letters. The first character is the hemisphere
// letter, whatever it is; each part runs to the first of its unit letters after
// the part before it, and is missing, with the parts after it, where there is
// no such letter. The rest is what follows the last unit letter found.
struct AngleWord {
    char hemisphere = '\0';
    std::optional<std::string_view> degrees;
    std::optional<std::string_view> minutes;
    std::optional<std::string_view> seconds;
    std::string_view rest;
};

namespace angle_grammar {

// The text up to the unit letter, which the rest then follows; missing
// without the letter, the rest left as it is. The words are short: a loop
// costs less than a call of memchr.
constexpr std::optional<std::string_view> CutPart(std::string_view& rest, char unit)
{
    for (std::size_t at = 0; at < rest.size(); ++at) {
        if (rest[at] == unit) {
            const std::string_view part = rest.substr(0, at);
            rest.remove_prefix(at + 1);
            return part;
        }
    }
    return std::nullopt;
}

// The digits from p on up to the unit letter, which must follow them; p moves
// past the letter. Missing where there are no digits or no letter after them.
constexpr std::optional<std::string_view> DigitsBefore(const char*& p, const char* end, char unit)
{
    const char* const digits = p;
    const char* const stop = number_grammar::SkipDigits(p, end);
    if (stop == digits || stop == end || *stop != unit)
        return std::nullopt;
    p = stop + 1;
    return std::string_view(digits, stop);
}

} // namespace angle_grammar

constexpr AngleWord CutAngle(std::string_view word)
{
    using angle_grammar::CutPart;
    AngleWord angle;
    if (word.empty())
        return angle;
    angle.hemisphere = word.front();
    std::string_view rest = word.substr(1);
    angle.degrees = CutPart(rest, 'd');
    if (angle.degrees)
        angle.minutes = CutPart(rest, 'm');
    if (angle.minutes)
        angle.seconds = CutPart(rest, 's');
    angle.rest = rest;
    return angle;
}

// N or S for a latitude, E or W for a longitude.
constexpr bool IsHemisphere(char letter, bool latitude)
{
    return latitude ? letter == 'N' || letter == 'S' : letter == 'E' || letter == 'W';
}

// The southern and western hemispheres count negative.
constexpr bool IsNegativeHemisphere(char letter)
{
    return letter == 'S' || letter == 'W';
}

// The word cut as CutAngle cuts it where it is of the exact form that scenery
// tools write, with the hemisphere letters of its axis: whole degrees and
// minutes, then the seconds, digits with an optional point and fraction (a
// point alone reads as 0 seconds and is taken), and nothing after them; missing
// for a word of any other form. The checks of every RefPoint line take it, in
// one pass over the word.
constexpr std::optional<AngleWord> ExactAngle(std::string_view word, bool latitude)
{
    using angle_grammar::DigitsBefore;
    using number_grammar::SkipDigits;
    if (word.empty() || !IsHemisphere(word.front(), latitude))
        return std::nullopt;
    const char* p = word.data() + 1;
    const char* const end = word.data() + word.size();
    AngleWord angle;
    angle.hemisphere = word.front();
    angle.degrees = DigitsBefore(p, end, 'd');
    if (angle.degrees)
        angle.minutes = DigitsBefore(p, end, 'm');
    if (!angle.minutes)
        return std::nullopt;
    const char* const seconds = p;
    p = SkipDigits(p, end);
    if (p != end && *p == '.')
        p = SkipDigits(p + 1, end);
    if (p == seconds || p == end || *p != 's' || p + 1 != end)
        return std::nullopt;
    angle.seconds = std::string_view(seconds, p);
    angle.rest = std::string_view(end, 0);
    return angle;
}
