#pragma once

#include <optional>
#include <string_view>

// How the scenery format writes an angle: a hemisphere letter, then the degrees
// before a d, the minutes before an m and the seconds before an s, such as
// N35d40m12.3s. The reader, the checks of what it takes loosely and the tool's
// options all cut an angle this way.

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
AngleWord CutAngle(std::string_view word);

// N or S for a latitude, E or W for a longitude.
bool IsHemisphere(char letter, bool latitude);
// The southern and western hemispheres count negative.
bool IsNegativeHemisphere(char letter);

// Whether the word is of the exact form that scenery tools write, with the
// hemisphere letters of its axis: whole degrees and minutes, then the seconds,
// digits with an optional point and fraction, and nothing after them.
bool IsExactAngle(const AngleWord& angle, bool latitude);
