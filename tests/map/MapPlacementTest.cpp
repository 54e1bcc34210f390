#include "map/MapPlacement.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "map/ObjectDrawing.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/SeededSequence.h"

namespace {

TEST(MapPlacement, StartsAtLatitudeAndLongitudeZeroAt1000MetresPerPixel)
{
    const CMapPlacement placement;
    EXPECT_EQ(placement.m_originLat, 0.0);
    EXPECT_EQ(placement.m_originLon, 0.0);
    EXPECT_EQ(placement.m_metresPerPixel, 1000.0);
}

TEST(MapPlacement, APixelLiesSouthAndEastOfTheOrigin)
{
    const CMapPlacement placement;
    const GeoPosition corner = placement.PixelToGeo(0, 0);
    EXPECT_EQ(corner.lat, 0.0);
    EXPECT_EQ(corner.lon, 0.0);
    const GeoPosition centre = placement.PixelToGeo(400, 300);
    EXPECT_NEAR(centre.lat, -0.04712388981, 5e-12);
    EXPECT_NEAR(centre.lon, 0.06283185308, 5e-12);
    // One pixel is 1000 metres: 32.4 seconds of arc south and east.
    const GeoPosition next = placement.PixelToGeo(1, 1);
    EXPECT_EQ(RadiansToDms(next.lat, 1), "S0d0m32.400s");
    EXPECT_EQ(RadiansToDms(next.lon, 0), "E0d0m32.400s");
}

TEST(MapPlacement, GroundToPixelUndoesPixelToGround)
{
    for (const CMapPlacement placement : {CMapPlacement{}, CMapPlacement{0.6225, 2.439, 0.06103515625},
                                          CMapPlacement{-1.2, -0.3, 16000.0}, CMapPlacement{0.7, 3.1, 2.0}}) {
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {799, 599}, {-40, 3000}, {12345, -678}}) {
            const GeoPosition ground = placement.PixelToGeo(x, y);
            double px, py;
            placement.GeoToPixel(ground.lat, ground.lon, px, py);
            EXPECT_NEAR(px, x, 1e-6) << placement.m_metresPerPixel;
            EXPECT_NEAR(py, y, 1e-6) << placement.m_metresPerPixel;
        }
    }
}

// The draw walk projects each vertex as GeoToPixel does. Drawn at 2^20 times
// the scale, a truncated device coordinate shows a vertex's position to a
// millionth of a pixel.
TEST(MapPlacement, GroundToPixelIsWhereTheDrawWalkPutsAVertex)
{
    constexpr double kMagnification = 1 << 20;
    SeededSequence random(3);
    for (const CMapPlacement placement :
         {CMapPlacement{0.6225, 2.439, 1000.0}, CMapPlacement{-0.9, -2.1, 0.25}, CMapPlacement{0.01, 0.02, 3.0}}) {
        CSceneryObject object;
        std::vector<RecordedLine> expected;
        for (int i = 0; i < 200; ++i) {
            const GeoPosition ground = placement.PixelToGeo(0, 0);
            // Anywhere within 500 pixels south-east of the corner, between pixels.
            const double lat = ground.lat
                - random.Fraction() * 500 * placement.m_metresPerPixel * geo::kMetresToRadians;
            const double lon = ground.lon
                + random.Fraction() * 300 * placement.m_metresPerPixel * geo::kMetresToRadians;
            object.AddVertex(lat, lon, 0.0, i % 2);
            double x, y;
            placement.GeoToPixel(lat, lon, x, y);
            const int magnifiedX = static_cast<int>(x * kMagnification);
            const int magnifiedY = static_cast<int>(y * kMagnification);
            if (i % 2 == 0)
                expected.push_back({magnifiedX, magnifiedY, 0, 0, RGB(0, 0, 0)});
            else
                expected.back().x2 = magnifiedX, expected.back().y2 = magnifiedY;
        }
        CRecordingDC dc({1 << 30, 1 << 30});
        DrawSceneryObject(dc, object,
                          {placement.m_originLat, placement.m_originLon, placement.m_metresPerPixel / kMagnification},
                          false);
        EXPECT_EQ(dc.GetLines(), expected) << placement.m_metresPerPixel;
    }
}

// A step coarser undoes a step finer all along the ladder.
TEST(MapPlacement, TheLadderRunsFrom1000By2ToTheKForKFromMinus14To4)
{
    CMapPlacement placement;
    for (int step = 1; step <= 14; ++step) {
        const double before = placement.m_metresPerPixel;
        placement.m_metresPerPixel = placement.FinerScale();
        EXPECT_EQ(placement.CoarserScale(), before) << step;
    }
    EXPECT_EQ(placement.m_metresPerPixel, 0.06103515625);
    EXPECT_EQ(placement.FinerScale(), 0.06103515625);
    EXPECT_EQ(CMapPlacement::kFinestMetresPerPixel, 0.06103515625);

    placement.m_metresPerPixel = 1000.0;
    for (int step = 1; step <= 4; ++step)
        placement.m_metresPerPixel = placement.CoarserScale();
    EXPECT_EQ(placement.m_metresPerPixel, 16000.0);
    EXPECT_EQ(placement.CoarserScale(), 16000.0);
    EXPECT_EQ(CMapPlacement::kCoarsestMetresPerPixel, 16000.0);
}

TEST(MapPlacement, TheEndsOfTheLadderAreStrict)
{
    struct Step {
        double before;
        double finer;
        double coarser;
    };
    for (const Step& step : {Step{0.1, 0.1, 0.2}, Step{0.1000001, 0.05000005, 0.2000002},
                             Step{10000.0, 5000.0, 10000.0}, Step{9999.0, 4999.5, 19998.0}}) {
        const CMapPlacement placement{0.0, 0.0, step.before};
        EXPECT_EQ(placement.FinerScale(), step.finer) << step.before;
        EXPECT_EQ(placement.CoarserScale(), step.coarser) << step.before;
    }
}

TEST(MapPlacement, ZoomAtCentresTheGroundPointOfThePixel)
{
    CMapPlacement placement;
    placement.ZoomAt(400, 300, {800, 600}, 500.0);
    EXPECT_EQ(placement.m_metresPerPixel, 500.0);
    EXPECT_NEAR(placement.m_originLat, -0.0235619449, 5e-11);
    EXPECT_NEAR(placement.m_originLon, 0.0313810122, 5e-11);
    // The step west took the clicked point's latitude, the projection takes the
    // new origin's: the point lands a third of a pixel right of the centre.
    double x, y;
    placement.GeoToPixel(-0.04712388981, 0.06283185308, x, y);
    EXPECT_NEAR(x, 400.33, 0.005);
    EXPECT_NEAR(y, 300.0, 1e-6);

    // An odd size drops the half pixel.
    CMapPlacement odd;
    odd.ZoomAt(400, 300, {801, 601}, 500.0);
    EXPECT_EQ(odd.m_originLat, placement.m_originLat);
    EXPECT_EQ(odd.m_originLon, placement.m_originLon);
}

TEST(MapPlacement, ReCentringOnTheCentrePixelStepsWest)
{
    CMapPlacement placement;
    placement.ZoomAt(400, 300, {800, 600}, placement.m_metresPerPixel);
    EXPECT_EQ(placement.m_metresPerPixel, 1000.0);
    EXPECT_EQ(placement.m_originLat, 0.0);
    EXPECT_NEAR(placement.m_originLon, -6.98287e-05, 5e-10);
}

// two-lines.txt on the equator, from its north-west corner: the drawing of line 3
// runs 105 metres south from 5 to 3005 metres east, that of line 6 305 metres
// south from 5 to 1005 metres east.
TEST(MapPlacement, TheGroundOfAPixelSelectsTheDrawingUnderIt)
{
    struct Click {
        double metresPerPixel;
        int x, y;
        int selectedLine;
    };
    const Click clicks[] = {
        {10.0, 50, 12, 3},
        {10.0, 50, 28, 6},
        // 1500 metres east: beyond the end of line 6's drawing.
        {10.0, 150, 28, 3},
        {100.0, 5, 3, 6},
        // 3000 metres south: too far from both.
        {100.0, 5, 30, -1},
    };
    for (const Click& click : clicks) {
        CDaltrixDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(DALTRIX_TEST_DATA "/two-lines.txt"));
        const GeoPosition ground = CMapPlacement{0.0, 0.0, click.metresPerPixel}.PixelToGeo(click.x, click.y);
        doc.SelectNearest(ground.lat, ground.lon);
        EXPECT_EQ(doc.GetSelectedLine(), click.selectedLine) << click.x << "," << click.y;
    }
}

// Placements at several latitudes and scales, the ends of the ladder among
// them, one close to the south pole.
const CMapPlacement kPlacements[] = {
    {0.0, 0.0, 1000.0},      {0.6754, 2.6183, 2.0},
    {-1.05, -0.31, 16000.0}, {1.4, 3.1, CMapPlacement::kFinestMetresPerPixel},
    {-1.5707, 0.2, 0.5},
};

TEST(MapPlacement, PlaceAtPutsTheGroundOnThePointAsTheDrawingProjectsIt)
{
    for (CMapPlacement placement : kPlacements) {
        for (const auto& [x, y] : {std::pair{400.5, 300.5}, {0.0, 0.0}, {12.25, 590.75}, {-300.0, 2000.0}}) {
            const GeoPosition ground{0.6, -0.1};
            placement.PlaceAt(ground, x, y);
            double px, py;
            placement.GeoToPixel(ground.lat, ground.lon, px, py);
            EXPECT_NEAR(px, x, 1e-6) << placement.m_metresPerPixel << " at " << x << "," << y;
            EXPECT_NEAR(py, y, 1e-6) << placement.m_metresPerPixel << " at " << x << "," << y;
        }
    }
}

// Zooming about a point keeps the ground under it; zooming in and then out
// about the same point gives the origin back. At the finest scale a pixel is a
// few hundred million times the rounding of a latitude, so "exactly" is to a
// millionth of a pixel.
TEST(MapPlacement, ZoomAboutKeepsTheGroundUnderThePoint)
{
    for (const CMapPlacement start : kPlacements) {
        for (const double factor : {0.5, 2.0}) {
            CMapPlacement placement = start;
            const GeoPosition ground = placement.PixelToGeo(123.5, 456.5);
            placement.ZoomAbout(123.5, 456.5, start.m_metresPerPixel * factor);
            EXPECT_EQ(placement.m_metresPerPixel, start.m_metresPerPixel * factor);
            double x, y;
            placement.GeoToPixel(ground.lat, ground.lon, x, y);
            EXPECT_NEAR(x, 123.5, 1e-6) << start.m_metresPerPixel << " times " << factor;
            EXPECT_NEAR(y, 456.5, 1e-6) << start.m_metresPerPixel << " times " << factor;

            placement.ZoomAbout(123.5, 456.5, start.m_metresPerPixel);
            placement.GeoToPixel(start.m_originLat, start.m_originLon, x, y);
            EXPECT_NEAR(x, 0.0, 1e-6) << start.m_metresPerPixel << " times " << factor;
            EXPECT_NEAR(y, 0.0, 1e-6) << start.m_metresPerPixel << " times " << factor;
        }
    }
}

TEST(MapPlacement, PanMovesTheGroundFromOnePointToAnother)
{
    for (CMapPlacement placement : kPlacements) {
        const double metresPerPixel = placement.m_metresPerPixel;
        const GeoPosition ground = placement.PixelToGeo(10.5, 20.5);
        placement.Pan(10.5, 20.5, 47.5, -13.5);
        EXPECT_EQ(placement.m_metresPerPixel, metresPerPixel);
        double x, y;
        placement.GeoToPixel(ground.lat, ground.lon, x, y);
        EXPECT_NEAR(x, 47.5, 1e-6) << metresPerPixel;
        EXPECT_NEAR(y, -13.5, 1e-6) << metresPerPixel;
    }
}

// A range of the given metres east-west and north-south about a latitude.
GeoBounds RangeAbout(double latitudeDegrees, double widthMetres, double heightMetres)
{
    const double lat = latitudeDegrees * geo::kDegreesToRadians;
    const double halfWidth = widthMetres / 2 / std::cos(lat) * geo::kMetresToRadians;
    const double halfHeight = heightMetres / 2 * geo::kMetresToRadians;
    return {lat - halfHeight, lat + halfHeight, -halfWidth, halfWidth};
}

// A range shows where its edges fall on pixels of the surface, the first and the
// last row and column included.
TEST(MapPlacement, ARangeShowsWhenItsEdgesFallOnPixelsOfTheSurface)
{
    const CMapPlacement placement{0.7, 0.1, 3.0};
    const auto range = [&](double left, double top, double right, double bottom) {
        const GeoPosition northWest = placement.PixelToGeo(left, top);
        const GeoPosition southEast = placement.PixelToGeo(right, bottom);
        return GeoBounds{southEast.lat, northWest.lat, northWest.lon, southEast.lon};
    };
    const struct {
        double left, top, right, bottom;
        bool shows;
    } cases[] = {
        {1e-6, 1e-6, 800 - 1e-6, 600 - 1e-6, true},
        {200, 100, 300, 150, true},
        {-1e-6, 1, 700, 500, false},
        {1, -1e-6, 700, 500, false},
        {1, 1, 800 + 1e-6, 500, false},
        {1, 1, 700, 600 + 1e-6, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement.Shows(range(c.left, c.top, c.right, c.bottom), {800, 600}), c.shows)
            << c.left << "," << c.top << " to " << c.right << "," << c.bottom;
}

// The smallest scale of the ladder at which the range, centred, shows whole;
// at half that scale it does not.
TEST(MapPlacement, TheFittingScaleIsTheSmallestOfTheLadderThatShowsTheRange)
{
    const struct {
        double latitude, width, height;
        CSize surface;
        double metresPerPixel;
    } cases[] = {
        {0, 1000, 500, {800, 600}, 1.953125},
        {60, 1000, 500, {801, 600}, 1.953125},
        {38.7, 2000, 3000, {800, 600}, 7.8125},
        {-80, 50000, 1000, {400, 300}, 250.0},
        // 800 pixels are 781.25 metres at the scale below.
        {70, 780, 0, {800, 600}, 0.9765625},
        {70, 782, 0, {800, 600}, 1.953125},
    };
    for (const auto& c : cases) {
        const GeoBounds range = RangeAbout(c.latitude, c.width, c.height);
        const double metresPerPixel = CMapPlacement::FittingScale(range, c.surface);
        EXPECT_EQ(metresPerPixel, c.metresPerPixel) << c.width << " by " << c.height << " at " << c.latitude;
        CMapPlacement placement{0.0, 0.0, metresPerPixel};
        placement.CentreOn(range, c.surface);
        EXPECT_TRUE(placement.Shows(range, c.surface)) << c.width << " by " << c.height << " at " << c.latitude;
        placement.m_metresPerPixel = metresPerPixel / 2;
        placement.CentreOn(range, c.surface);
        EXPECT_FALSE(placement.Shows(range, c.surface)) << c.width << " by " << c.height << " at " << c.latitude;
    }
}

TEST(MapPlacement, TheFittingScaleStaysWithinTheLadder)
{
    EXPECT_EQ(CMapPlacement::FittingScale(RangeAbout(35, 0, 0), {800, 600}), CMapPlacement::kFinestMetresPerPixel);
    EXPECT_EQ(CMapPlacement::FittingScale(RangeAbout(0, 1e7, 1e7), {800, 600}), CMapPlacement::kCoarsestMetresPerPixel);
    // Not below the scale asked for, though a finer one would show it.
    EXPECT_EQ(CMapPlacement::FittingScale(RangeAbout(0, 1000, 500), {800, 600}, 15.625), 15.625);
    EXPECT_EQ(CMapPlacement::FittingScale(RangeAbout(0, 1000, 500), {800, 600}, 1.0), 1.953125);
}

// The middle of the range lands on the middle of the surface, where the drawing
// projects it, even far from the equator, where the east-west step from the
// middle to the origin differs with the latitude it is measured at.
TEST(MapPlacement, ShowWholeCentresTheRangeAtItsFittingScale)
{
    for (const double latitude : {0.0, 38.7, -62.0, 85.0}) {
        const GeoBounds range = RangeAbout(latitude, 40000, 25000);
        CMapPlacement placement{0.3, 0.3, 1000.0};
        placement.ShowWhole(range, {801, 601});
        EXPECT_EQ(placement.m_metresPerPixel, CMapPlacement::FittingScale(range, {801, 601})) << latitude;
        double westX, northY, eastX, southY;
        placement.GeoToPixel(range.north, range.west, westX, northY);
        placement.GeoToPixel(range.south, range.east, eastX, southY);
        EXPECT_NEAR((westX + eastX) / 2, 400.5, 1e-6) << latitude;
        EXPECT_NEAR((northY + southY) / 2, 300.5, 1e-6) << latitude;
    }
}

} // namespace
