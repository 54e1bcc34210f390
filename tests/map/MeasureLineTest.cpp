/*
 * Measures a path of three points, the first two on the equator and the third due north of the
 * second, checking total, last leg and reset.
 */
#include "map/MeasureLine.h"

#include <gtest/gtest.h>

#include "model/scenery/Geo.h"

namespace {

GeoPosition At(const char* lat, const char* lon)
{
    return {DmsToRadians(lat), DmsToRadians(lon)};
}

TEST(MeasureLine, AddsUpItsLegsAndTellsTheLastOne)
{
    CMeasureLine line;
    EXPECT_EQ(line.TotalMetres(), 0.0);
    line.Add(At("N0d0m0s", "E0d0m0s"));
    EXPECT_EQ(line.TotalMetres(), 0.0);
    EXPECT_EQ(line.LastLegMetres(), 0.0);
    EXPECT_EQ(line.LastLegBearingDegrees(), 0.0);
    line.Add(At("N0d0m0s", "E1d0m0s"));
    line.Add(At("N1d0m0s", "E1d0m0s"));
    // Each leg spans one degree, which counts as 111111.11 metres, so the total is twice that.
    EXPECT_NEAR(line.TotalMetres(), 2 * 111111.11111111111, 1e-6);
    EXPECT_NEAR(line.LastLegMetres(), 111111.11111111111, 1e-6);
    EXPECT_NEAR(line.LastLegBearingDegrees(), 0.0, 1e-9);
    line.Clear();
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_EQ(line.TotalMetres(), 0.0);
}

} // namespace
