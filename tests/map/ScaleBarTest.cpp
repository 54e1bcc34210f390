#include "map/ScaleBar.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "map/MapPlacement.h"
#include "model/scenery/Geo.h"
#include "tests/support/RecordingDC.h"

namespace {

constexpr CSize kSurface{800, 600};

// The placement at the scale whose centre lies on the latitude.
CMapPlacement CentredOn(double latitudeDegrees, double metresPerPixel)
{
    CMapPlacement placement{0.0, 0.0, metresPerPixel};
    placement.PlaceAt({latitudeDegrees * geo::kDegreesToRadians, 0.0}, kSurface.cx / 2.0, kSurface.cy / 2.0);
    return placement;
}

// The drawing's east-west scale is that of the origin's latitude, half the
// height of the map north of the centre: at coarse scales and far from the
// equator a pixel at the centre stands for quite another length than the scale.
TEST(ScaleBar, IsARoundLengthOf60To150PixelsAtTheCentre)
{
    const struct {
        double latitude;
        double metresPerPixel;
        double metres;
        int pixels;
        const char* label;
    } cases[] = {
        {0.0, 1000.0, 100000.0, 100, "100 km"},
        // The origin lies 43 degrees north of the centre.
        {0.0, 16000.0, 2000000.0, 91, "2000 km"},
        {60.0, 1.0, 100.0, 100, "100 m"},
        {38.7, 2.0, 200.0, 100, "200 m"},
        {45.0, 250.0, 20000.0, 79, "20 km"},
        {35.0, CMapPlacement::kFinestMetresPerPixel, 5.0, 82, "5 m"},
        // The origin lies towards the equator, where a pixel is wider.
        {-89.0, 16000.0, 50000.0, 125, "50 km"},
        {-89.99999, CMapPlacement::kFinestMetresPerPixel, 0.5, 143, "0.5 m"},
    };
    for (const auto& c : cases) {
        const std::optional<CScaleBar> bar = CScaleBar::For(CentredOn(c.latitude, c.metresPerPixel), kSurface);
        ASSERT_TRUE(bar) << c.latitude << " " << c.metresPerPixel;
        EXPECT_EQ(bar->m_metres, c.metres) << c.latitude << " " << c.metresPerPixel;
        EXPECT_EQ(bar->m_pixels, c.pixels) << c.latitude << " " << c.metresPerPixel;
        EXPECT_EQ(bar->m_label, c.label) << c.latitude << " " << c.metresPerPixel;
    }
}

// Whatever the scale, a round length between 60 and 150 pixels exists, and the
// bar is as long as the ground it stands for at the centre.
TEST(ScaleBar, EveryScaleOfTheLadderGetsABarAtEveryLatitude)
{
    for (double metresPerPixel = CMapPlacement::kFinestMetresPerPixel;
         metresPerPixel <= CMapPlacement::kCoarsestMetresPerPixel; metresPerPixel *= 2) {
        for (const double latitude : {-75.0, -30.0, 0.0, 12.5, 51.0, 80.0}) {
            const CMapPlacement placement = CentredOn(latitude, metresPerPixel);
            const std::optional<CScaleBar> bar = CScaleBar::For(placement, kSurface);
            ASSERT_TRUE(bar) << latitude << " " << metresPerPixel;
            EXPECT_GE(bar->m_pixels, CScaleBar::kShortest) << latitude << " " << metresPerPixel;
            EXPECT_LE(bar->m_pixels, CScaleBar::kLongest) << latitude << " " << metresPerPixel;
            const GeoPosition left = placement.PixelToGeo(400.0, 300.0);
            const GeoPosition right = placement.PixelToGeo(400.0 + bar->m_pixels, 300.0);
            double north, east;
            GeoToOffset(left.lat, left.lon, right.lat, right.lon, north, east);
            // Where the origin lies beyond the pole the map is mirrored east-west.
            EXPECT_NEAR(std::fabs(east) / bar->m_metres, 1.0, 0.5 / CScaleBar::kShortest)
                << latitude << " " << metresPerPixel;
        }
    }
}

TEST(ScaleBar, APlacementThatIsNoNumberHasNone)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CScaleBar::For({kNaN, 0.0, 1000.0}, kSurface));
    EXPECT_FALSE(CScaleBar::For({0.0, 0.0, kNaN}, kSurface));
    EXPECT_FALSE(CScaleBar::For({0.0, 0.0, kInfinity}, kSurface));
    EXPECT_FALSE(CScaleBar::For({0.0, 0.0, 1e308}, kSurface));
}

// Ten pixels in from the left and bottom edges: the bar and its two ticks on a
// white outline a pixel wide, then the label to the right.
TEST(ScaleBar, DrawsTheBarAtTheBottomLeftOnAWhiteOutline)
{
    const CScaleBar bar{200.0, 100, "200 m"};
    CRecordingDC dc({800, 600});
    bar.Draw(dc);
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    EXPECT_EQ(dc.GetRects(),
              (std::vector<RecordedRect>{{9, 587, 102, 4, kWhite},
                                         {9, 581, 4, 10, kWhite},
                                         {107, 581, 4, 10, kWhite},
                                         {10, 588, 100, 2, kBlack},
                                         {10, 582, 2, 8, kBlack},
                                         {108, 582, 2, 8, kBlack}}));
    EXPECT_EQ(dc.GetTexts(), (std::vector<RecordedText>{{116, 590, 12, "200 m", kBlack, kWhite}}));
    EXPECT_TRUE(dc.GetLines().empty());
}

} // namespace
