#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

// The earth is a sphere on which the arc from the equator to a pole is exactly
// 10,000,000 metres, with pi taken as 3.141592654. Every constant below derives
// from that value and is stored, so no conversion divides at run time.
namespace geo {
inline constexpr double kDegreesToRadians = 0.017453292522222223;
inline constexpr double kRadiansToDegrees = 57.29577950560105;
inline constexpr double kMetresToRadians = 1.570796327e-07;
inline constexpr double kRadiansToMetres = 6366197.722844561;
inline constexpr double kMinutesToDegrees = 0.016666666666666666;
inline constexpr double kSecondsToDegrees = 0.0002777777777777778;
inline constexpr double kSixty = 60.0;
} // namespace geo

// A position on the sphere, in radians, north and east positive.
struct GeoPosition {
    double lat;
    double lon;
};

// The smallest latitude and longitude range that holds the positions put in it;
// empty (south above north) until there is one.
struct GeoBounds {
    double south = std::numeric_limits<double>::infinity();
    double north = -std::numeric_limits<double>::infinity();
    double west = std::numeric_limits<double>::infinity();
    double east = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return !(south <= north && west <= east); }
    void Include(double lat, double lon)
    {
        south = std::min(south, lat);
        north = std::max(north, lat);
        west = std::min(west, lon);
        east = std::max(east, lon);
    }
    void Include(const GeoBounds& other)
    {
        if (other.IsEmpty())
            return;
        Include(other.south, other.west);
        Include(other.north, other.east);
    }
    // The middle of the range in latitude and in longitude.
    GeoPosition Middle() const { return {south / 2 + north / 2, west / 2 + east / 2}; }
};

// Reads a hemisphere-degree-minute-second token such as N35d40m12.3s, cut as
// CutAngle cuts it: each part reads as its leading number, a part that is
// missing as 0, and a token without degrees as 0.
double DmsToRadians(std::string_view token);

// Formats an angle as such a token; the latitude flag picks N/S over E/W.
// The seconds are never carried: a value a hair under a minute shows 60.000.
std::string RadiansToDms(double angle, int isLatitude);
// The same token with seconds that round to 60.000 carried into the minutes,
// and 60 minutes into the degrees, as a text that can be written back.
std::string CarriedDms(double angle, int isLatitude);

// The position north and east metres from the reference, on the flat projection
// about the reference latitude.
void OffsetToGeo(double refLat, double refLon, double north, double east, double& lat, double& lon);

// The metres north and east of a position as seen from the reference.
void GeoToOffset(double refLat, double refLon, double lat, double lon, double& north, double& east);

// The same two conversions given the cosine of the reference latitude, for loops
// that convert many positions about one reference: with cosRefLat equal to
// std::cos(refLat) the results are those above, bit for bit.
inline void OffsetToGeo(double refLat, double refLon, double cosRefLat, double north, double east, double& lat,
                        double& lon)
{
    lat = north * geo::kMetresToRadians + refLat;
    lon = (east / cosRefLat) * geo::kMetresToRadians + refLon;
}

inline void GeoToOffset(double refLat, double refLon, double cosRefLat, double lat, double lon, double& north,
                        double& east)
{
    north = (lat - refLat) * geo::kRadiansToMetres;
    east = (cosRefLat * (lon - refLon)) * geo::kRadiansToMetres;
}
