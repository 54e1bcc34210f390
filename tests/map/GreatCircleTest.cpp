#include "map/GreatCircle.h"

#include <gtest/gtest.h>

#include "model/scenery/Geo.h"

namespace {

struct Leg {
    const char* fromLat;
    const char* fromLon;
    const char* toLat;
    const char* toLon;
    double metres;
    double bearing;
};

// Worked independently: each token read with the reader's own double arithmetic
// (Python floats), then the haversine arc on the sphere of radius
// 20,000,000 / 3.141592654 m and the bearing atan2(sin dLon cos lat2,
// cos lat1 sin lat2 - sin lat1 cos lat2 cos dLon) with mpmath at 60 digits.
const Leg kLegs[] = {
    // A quarter of a meridian is 10,000 km on the reader's sphere.
    {"N0d0m0s", "E0d0m0s", "N90d0m0s", "E0d0m0s", 10000000.0, 0.0},
    {"N0d0m0s", "E0d0m0s", "N0d0m0s", "E1d0m0s", 111111.11111111111, 90.0},
    {"N38d42m0s", "E150d1m27s", "N38d41m0s", "E150d1m27s", 1851.8518518525995, 180.0},
    // A centimetre and a third: the short legs keep their digits.
    {"N38d42m0s", "E150d1m27s", "N38d42m0.0003s", "E150d1m27.0004s", 0.013362858691848141, 46.139091825023794},
    {"N38d42m0s", "E150d1m27s", "N38d42m20s", "E150d1m50s", 829.42261226507328, 41.904712887624428},
    {"N35d41m0s", "E139d45m0s", "N51d30m0s", "W0d7m30s", 9554851.0222798, 336.2862890202276},
    // Across the 180th meridian the short way, not round the earth.
    {"N10d0m0s", "E179d59m0s", "N10d0m0s", "W179d59m0s", 3647.4309771378924, 89.997105867706902},
    {"S33d52m0s", "E151d12m0s", "S36d51m0s", "E174d46m0s", 2155467.8761215366, 105.58504033216204},
    // Over the pole: the reader's 180 degrees are a hair more than half a turn.
    {"N89d59m59s", "E0d0m0s", "N89d59m59s", "E180d0m0s", 61.725783604500984, 359.99999998824844},
    {"N12d0m0s", "E34d0m0s", "N12d0m0s", "E34d0m0s", 0.0, 0.0},
};

GeoPosition At(const char* lat, const char* lon)
{
    return {DmsToRadians(lat), DmsToRadians(lon)};
}

TEST(GreatCircle, LengthsAndBearingsAreTheWorkedValues)
{
    for (const Leg& leg : kLegs) {
        const GeoPosition from = At(leg.fromLat, leg.fromLon);
        const GeoPosition to = At(leg.toLat, leg.toLon);
        const std::string name = std::string(leg.fromLat) + " " + leg.fromLon + " to " + leg.toLat + " " + leg.toLon;
        EXPECT_NEAR(GreatCircleMetres(from, to), leg.metres, leg.metres * 1e-12 + 1e-12) << name;
        EXPECT_NEAR(InitialBearingDegrees(from, to), leg.bearing, 1e-9) << name;
        // The way back is as long.
        EXPECT_NEAR(GreatCircleMetres(to, from), leg.metres, leg.metres * 1e-12 + 1e-12) << name;
    }
}

TEST(GreatCircle, BearingsStayWithinOneTurn)
{
    const GeoPosition centre = At("N38d42m0s", "E150d1m27s");
    for (const auto& [lat, lon] : {std::pair{"N38d42m0s", "E150d1m26s"}, std::pair{"N38d42m1s", "E150d1m26.99999s"},
                                   std::pair{"N38d41m59s", "E150d1m26s"}, std::pair{"N38d42m0s", "E150d1m27s"}}) {
        const double bearing = InitialBearingDegrees(centre, At(lat, lon));
        EXPECT_GE(bearing, 0.0) << lat << " " << lon;
        EXPECT_LT(bearing, 360.0) << lat << " " << lon;
    }
    EXPECT_NEAR(InitialBearingDegrees(centre, At("N38d42m0s", "E150d1m26s")), 270.0, 1e-3);
}

} // namespace
