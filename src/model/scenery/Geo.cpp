/*
 * Converts angles between radians and degree-minute-second text, and positions between metres from
 * a reference point and latitude and longitude. Reading cuts the token into parts and sums them;
 * both writers share DmsText and differ only in whether rounded-up seconds are carried. The offset
 * functions work out the cosine of the reference latitude and leave the rest to the inline
 * overloads.
 */
#include "model/scenery/Geo.h"

#include <charconv>
#include <cmath>

#include "model/format/AngleGrammar.h"
#include "model/format/NumberText.h"

using namespace geo;

double DmsToRadians(std::string_view token)
{
    const AngleWord angle = CutAngle(token);
    if (!angle.degrees)
        return 0.0;
    const int degrees = ReadInteger(*angle.degrees);
    const int minutes = angle.minutes ? ReadInteger(*angle.minutes) : 0;
    const double seconds = angle.seconds ? ReadReal(*angle.seconds) : 0.0;
    const double radians = (minutes * kMinutesToDegrees + seconds * kSecondsToDegrees + degrees) * kDegreesToRadians;
    // The sign goes on the whole sum, so that minutes and seconds also count away from zero:
    // S35d30m0s is -35.5 degrees, not -34.5.
    return IsNegativeHemisphere(angle.hemisphere) ? -radians : radians;
}

namespace {

void Append(std::string& text, auto value, auto... format)
{
    // std::to_chars writes no terminating NUL, so the end of the text comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    text.append(buffer, result.ptr);
}

} // namespace

namespace {

std::string DmsText(double angle, int isLatitude, bool carried)
{
    double v = angle * kRadiansToDegrees;
    const bool negative = v < 0.0;
    if (negative)
        v = -v;
    const char letter = isLatitude ? (negative ? 'S' : 'N') : (negative ? 'W' : 'E');

    std::string text(1, letter);
    // Degree counts this large do not fit the token's integer fields; they only
    // arise far outside any mapped area, so they are shown in exponent form.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return text + "inf";
    if (v >= 1e8) {
        Append(text, v, std::chars_format::scientific, 6);
        return text + 'd';
    }

    // Each unit is the whole part of what the one before leaves: 35.5125 degrees gives 35, then
    // 30.75 minutes gives 30, then about 45 seconds.
    int degrees = static_cast<int>(v);
    const double m = (v - degrees) * kSixty;
    int minutes = static_cast<int>(m);
    const double seconds = (m - minutes) * kSixty;

    std::string secondsText;
    // The carry looks at the rounded text, not the number: 59.9996 prints as 60.000 and is
    // carried, 59.9994 prints as 59.999 and is not. Carried, 35d59m59.9996s becomes 36d0m0.000s.
    Append(secondsText, seconds, std::chars_format::fixed, 3);
    // Uncarried, a value just under a minute shows 60.000 seconds.
    if (carried && secondsText.starts_with("60.")) {
        secondsText = "0.000";
        if (++minutes == 60) {
            minutes = 0;
            ++degrees;
        }
    }
    Append(text, degrees);
    text += 'd';
    Append(text, minutes);
    text += 'm';
    text += secondsText;
    text += 's';
    return text;
}

} // namespace

std::string RadiansToDms(double angle, int isLatitude)
{
    // The seconds are never carried into the minutes.
    return DmsText(angle, isLatitude, false);
}

std::string CarriedDms(double angle, int isLatitude)
{
    return DmsText(angle, isLatitude, true);
}

void OffsetToGeo(double refLat, double refLon, double north, double east, double& lat, double& lon)
{
    OffsetToGeo(refLat, refLon, std::cos(refLat), north, east, lat, lon);
}

void GeoToOffset(double refLat, double refLon, double lat, double lon, double& north, double& east)
{
    GeoToOffset(refLat, refLon, std::cos(refLat), lat, lon, north, east);
}
