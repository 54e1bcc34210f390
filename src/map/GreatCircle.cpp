#include "map/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace geo;

double GreatCircleMetres(GeoPosition from, GeoPosition to)
{
    // The haversine form: the sines of half the differences stay precise for
    // short legs, where the cosine of the arc would round to 1.
    const double sinHalfLat = std::sin((to.lat - from.lat) / 2);
    const double sinHalfLon = std::sin((to.lon - from.lon) / 2);
    const double haversine = sinHalfLat * sinHalfLat + std::cos(from.lat) * std::cos(to.lat) * sinHalfLon * sinHalfLon;
    // Rounding may carry it just past 1 for antipodes.
    const double arc = 2 * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
    return arc * kRadiansToMetres;
}

double InitialBearingDegrees(GeoPosition from, GeoPosition to)
{
    const double dLon = to.lon - from.lon;
    const double east = std::sin(dLon) * std::cos(to.lat);
    // cos lat1 sin lat2 - sin lat1 cos lat2 cos dLon, written so that no two
    // nearly equal terms cancel on a short leg.
    const double sinHalfLon = std::sin(dLon / 2);
    const double north = std::sin(to.lat - from.lat)
        + 2 * std::sin(from.lat) * std::cos(to.lat) * sinHalfLon * sinHalfLon;
    if (east == 0.0 && north == 0.0)
        return 0.0;
    // A direction is no position of the reader's: its degrees are the circle's
    // 360, so that due south is 180 exactly.
    double degrees = std::atan2(east, north) * (180.0 / std::numbers::pi);
    if (degrees < 0.0)
        degrees += 360.0;
    // A bearing a hair west of north rounds up to 360, which is north.
    return degrees < 360.0 ? degrees : 0.0;
}
