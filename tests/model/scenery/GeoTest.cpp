/*
 * Checks the conversions between angle texts, radians and offsets from a reference position. A
 * table reads tokens with DmsToRadians and formats the result again with RadiansToDms, malformed
 * tokens included; CarriedDms is held against RadiansToDms where seconds round up to 60. The last
 * tests turn offsets into positions with OffsetToGeo and back with GeoToOffset. Many expected
 * values are pinned to the last bits, so a change in the order of the arithmetic can fail them.
 */
#include "model/scenery/Geo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <ostream>

#include "tests/support/CaseName.h"

namespace {

struct DmsCase {
    const char* name;
    const char* token;
    double radians;
    double tolerance; // 0: the value must be exact to the last bit
    // Differs from the token where reading drops or changes something, as "N35" comes back as
    // "N0d0m0.000s".
    const char* formattedAgain;
    // Chooses the letters: N and S when 1, E and W when 0.
    int isLatitude;
};

void PrintTo(const DmsCase& c, std::ostream* out)
{
    *out << c.name << ": \"" << c.token << "\" is " << std::setprecision(17) << c.radians << " radians, \""
         << c.formattedAgain << "\" again";
}

class DmsTable : public testing::TestWithParam<DmsCase> {};

TEST_P(DmsTable, ReadsAndFormatsAgain)
{
    const DmsCase& c = GetParam();
    const double radians = DmsToRadians(c.token);
    if (c.tolerance == 0.0)
        EXPECT_EQ(radians, c.radians);
    else
        EXPECT_NEAR(radians, c.radians, c.tolerance);
    EXPECT_EQ(RadiansToDms(radians, c.isLatitude), c.formattedAgain);
}

// The odd rows fix how tokens are read. "35d40m12.3s" loses its 3 as the skipped first character
// and gives 5 degrees. Fractions of degrees and minutes are dropped: 35.9d40.5m counts as 35d40m.
// A minus applies to the degrees alone, so -1d30m is -1 + 0.5 = -0.5 degrees, written S0d30m.
// "N35d40m" comes out just below 40 minutes, so the minutes are cut to 39 and the remaining
// seconds round to 60.000.
INSTANTIATE_TEST_SUITE_P(
    Tokens, DmsTable,
    testing::Values(DmsCase{"North", "N35d40m12.3s", 0.6225603987087102, 0, "N35d40m12.300s", 1},
                    DmsCase{"East", "E139d45m0s", 2.4390976299805556, 0, "E139d45m0.000s", 0},
                    DmsCase{"South", "S33d52m4.7s", -0.591107626328941, 1e-15, "S33d52m4.700s", 1},
                    DmsCase{"West", "W0d30m0s", -0.00872664626111111, 1e-17, "W0d30m0.000s", 0},
                    // No carry of the seconds into the minutes.
                    DmsCase{"NoSeconds", "N35d40m", 0.622500766625926, 1e-15, "N35d39m60.000s", 1},
                    DmsCase{"NoMinutes", "N35d", 0.610865238277778, 1e-15, "N35d0m0.000s", 1},
                    DmsCase{"NoDegreeLetter", "N35", 0.0, 0, "N0d0m0.000s", 1},
                    // The first character is skipped whatever it is.
                    DmsCase{"NoHemisphere", "35d40m12.3s", 0.0989616230420435, 1e-16, "E5d40m12.300s", 0},
                    DmsCase{"LowerCaseSouth", "s10d0m0s", 0.174532925222222, 1e-15, "N10d0m0.000s", 1},
                    DmsCase{"FractionalDegreesAndMinutes", "N35.9d40.5m12.5s", 0.622561368336072, 1e-15,
                            "N35d40m12.500s", 1},
                    DmsCase{"NegativeDegrees", "N-1d30m0s", -0.00872664626111111, 1e-17, "S0d30m0.000s", 1},
                    DmsCase{"Empty", "", 0.0, 0, "N0d0m0.000s", 1},
                    DmsCase{"NoDigits", "Nd", 0.0, 0, "N0d0m0.000s", 1}),
    CaseName());

TEST(RadiansToDms, ZeroIsPositiveAndATinyNegativeKeepsItsSign)
{
    EXPECT_EQ(RadiansToDms(0.0, 1), "N0d0m0.000s");
    EXPECT_EQ(RadiansToDms(0.0, 0), "E0d0m0.000s");
    // The angle is about 0.0000002 seconds, which shows as 0.000; the letter follows the sign of
    // the angle, not the rounded digits.
    EXPECT_EQ(RadiansToDms(-1e-12, 1), "S0d0m0.000s");
    EXPECT_EQ(RadiansToDms(-1e-12, 0), "W0d0m0.000s");
}

// A text to write back: seconds that show as 60.000 carry into the minutes,
// and 60 minutes into the degrees; the rest is as RadiansToDms writes it.
TEST(CarriedDms, CarriesWhatRoundsToAWholeMinute)
{
    // 59.9999 seconds round to 60.000 and carry twice, from 35d59m to 36d0m, while 59.9994 round
    // to 59.999 and carry nothing.
    const struct {
        const char* token;
        int isLatitude;
        const char* uncarried;
        const char* carried;
    } cases[] = {
        {"N35d70m0s", 1, "N36d9m60.000s", "N36d10m0.000s"},
        {"N35d40m", 1, "N35d39m60.000s", "N35d40m0.000s"},
        {"W1d0m60s", 0, "W1d0m60.000s", "W1d1m0.000s"},
        {"N35d59m59.9999s", 1, "N35d59m60.000s", "N36d0m0.000s"},
        {"N35d40m12.3s", 1, "N35d40m12.300s", "N35d40m12.300s"},
        {"S0d0m59.9994s", 1, "S0d0m59.999s", "S0d0m59.999s"},
    };
    for (const auto& c : cases) {
        const double radians = DmsToRadians(c.token);
        EXPECT_EQ(RadiansToDms(radians, c.isLatitude), c.uncarried) << c.token;
        EXPECT_EQ(CarriedDms(radians, c.isLatitude), c.carried) << c.token;
    }
}

TEST(RadiansToDms, LongestTextWithinThe180DegreeRange)
{
    EXPECT_EQ(RadiansToDms(DmsToRadians("W179d59m59.999s"), 0), "W179d59m59.999s");
}

TEST(RadiansToDms, AnglesBeyondTheIntegerFieldsStayShortAndDefined)
{
    // Radians per degree as in the table above, where ten degrees are 0.174532925222222. It is
    // slightly more than pi / 180; with the exact quotient, 99999999 degrees would come out about
    // 0.013 degrees short and show other digits.
    const double degree = 0.017453292522222223;
    const struct {
        double angle;
        int isLatitude;
        const char* text;
    } cases[] = {
        {99999999.0 * degree, 1, "N99999999d0m0.000s"},
        {1e8 * degree, 1, "N1.000000e+08d"},
        {-1e300, 0, "W5.729578e+301d"},
        {std::numeric_limits<double>::max(), 1, "Ninf"},
        {std::numeric_limits<double>::infinity(), 1, "Ninf"},
        {-std::numeric_limits<double>::infinity(), 0, "Winf"},
        {std::numeric_limits<double>::quiet_NaN(), 1, "NaN"},
    };
    for (const auto& c : cases) {
        const std::string text = RadiansToDms(c.angle, c.isLatitude);
        EXPECT_EQ(text, c.text) << c.angle;
        EXPECT_LE(text.size(), 20u);
    }
}

class OffsetConversions : public testing::Test {
protected:
    const double refLat = DmsToRadians("N35d40m12.3s");
    const double refLon = DmsToRadians("E139d45m0s");
};

TEST_F(OffsetConversions, OffsetsBecomePositions)
{
    // An offset to the east is divided by this cosine: 1000 north adds 0.000157079 to the
    // latitude, 1000 east adds 0.000193355 to the longitude. If the cosine differs in its last
    // bits, this line shows the cause of a failure below.
    EXPECT_EQ(std::cos(refLat), 0.8123881088669745);

    double lat, lon;
    OffsetToGeo(refLat, refLon, 1000, 0, lat, lon);
    EXPECT_EQ(lat, 0.6227174783414101);
    EXPECT_EQ(lon, refLon);
    EXPECT_EQ(RadiansToDms(lat, 1), "N35d40m44.700s");

    OffsetToGeo(refLat, refLon, 0, 1000, lat, lon);
    EXPECT_EQ(lat, refLat);
    EXPECT_EQ(lon, 2.4392909853866547);
    EXPECT_EQ(RadiansToDms(lon, 0), "E139d45m39.882s");

    // 500 to the south are 16.2 seconds, so 40m12.3s goes back over the minute to 39m56.1s.
    OffsetToGeo(refLat, refLon, -500, 250, lat, lon);
    EXPECT_EQ(RadiansToDms(lat, 1), "N35d39m56.100s");
    EXPECT_EQ(RadiansToDms(lon, 0), "E139d45m9.971s");
}

TEST_F(OffsetConversions, PositionsConvertBackFromTheSameReference)
{
    const struct {
        // The way back is not exact. The remainders are larger than the tolerance of 1e-10, so
        // even a result of exactly 1000 would fail.
        double north, east, backNorth, backEast;
    } cases[] = {
        {1000, 1000, 999.9999999997, 1000.0000000004},
        {-500, 250, -499.99999999985, 249.99999999952},
    };
    for (const auto& c : cases) {
        double lat, lon, north, east;
        OffsetToGeo(refLat, refLon, c.north, c.east, lat, lon);
        GeoToOffset(refLat, refLon, lat, lon, north, east);
        EXPECT_NEAR(north, c.backNorth, 1e-10);
        EXPECT_NEAR(east, c.backEast, 1e-10);
    }
}

TEST_F(OffsetConversions, ExchangingReferenceAndPointIsNoExactNegation)
{
    double lat, lon, north, east;
    OffsetToGeo(refLat, refLon, 1000, 1000, lat, lon);
    // The reference is now the northern point, whose cosine is smaller, so the same difference in
    // longitude is about 0.113 less to the east.
    GeoToOffset(lat, lon, refLat, refLon, north, east);
    EXPECT_NEAR(north, -999.9999999997, 1e-10);
    EXPECT_NEAR(east, -999.887, 5e-4);
}

} // namespace
