/*
 * Cuts an angle word into its parts and tells whether those parts keep to the exact form. CutAngle
 * takes any word and judges nothing, so a loosely written one can be cut too; IsExactAngle then
 * tests the pieces. The pieces are views into the caller's text, which must outlive them.
 */
#include "AngleGrammar.h"

#include <utility>

#include "NumberGrammar.h"

using number_grammar::IsDigits;
using number_grammar::SkipDigits;

AngleWord CutAngle(std::string_view word)
{
    AngleWord angle;
    if (word.empty())
        return angle;
    angle.hemisphere = word.front();
    std::string_view rest = word.substr(1);
    static constexpr std::pair<char, std::optional<std::string_view> AngleWord::*> kParts[] = {
        {'d', &AngleWord::degrees}, {'m', &AngleWord::minutes}, {'s', &AngleWord::seconds}};
    // For N35d40m12.3s the rest shrinks from 35d40m12.3s to 40m12.3s, to 12.3s and then to
    // nothing. N35m stops at once for want of a d and leaves 35m as the rest.
    for (const auto& [unit, part] : kParts) {
        const std::size_t at = rest.find(unit);
        if (at == std::string_view::npos)
            break;
        angle.*part = rest.substr(0, at);
        rest.remove_prefix(at + 1);
    }
    angle.rest = rest;
    return angle;
}

bool IsHemisphere(char letter, bool latitude)
{
    return latitude ? letter == 'N' || letter == 'S' : letter == 'E' || letter == 'W';
}

bool IsNegativeHemisphere(char letter)
{
    return letter == 'S' || letter == 'W';
}

namespace {

// Digits with an optional point and fraction, one character at least; a point
// alone reads as 0 seconds and is taken.
bool IsSeconds(std::string_view text)
{
    const char* const end = text.data() + text.size();
    const char* p = SkipDigits(text.data(), end);
    if (p != end && *p == '.')
        p = SkipDigits(p + 1, end);
    return !text.empty() && p == end;
}

} // namespace

bool IsExactAngle(const AngleWord& angle, bool latitude)
{
    return IsHemisphere(angle.hemisphere, latitude) && angle.degrees && IsDigits(*angle.degrees) && angle.minutes
        && IsDigits(*angle.minutes) && angle.seconds && IsSeconds(*angle.seconds) && angle.rest.empty();
}
