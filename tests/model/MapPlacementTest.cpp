#include "MapPlacement.h"

#include <gtest/gtest.h>
#include <vector>

#include "DaltrixDoc.h"
#include "RecordingDC.h"
#include "SeededSequence.h"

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

// The draw walk projects with the operations of GeoToPixel. Drawn at 2^20 times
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
        object.Draw(&dc, placement.m_originLat, placement.m_originLon, placement.m_metresPerPixel / kMagnification,
                    false);
        EXPECT_EQ(dc.GetLines(), expected) << placement.m_metresPerPixel;
    }
}

TEST(MapPlacement, TheLadderRunsFrom1000By2ToTheKForKFromMinus14To4)
{
    CMapPlacement placement;
    for (int step = 1; step <= 14; ++step)
        placement.m_metresPerPixel = placement.FinerScale();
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
        EXPECT_EQ(doc.m_selectedLine, click.selectedLine) << click.x << "," << click.y;
    }
}

} // namespace
