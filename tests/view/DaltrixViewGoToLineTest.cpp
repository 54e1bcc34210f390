#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/ScratchFile.h"
#include "tests/view/ViewFixtures.h"
#include "view/DaltrixView.h"

namespace {

// A document whose blocks open on lines 2, 5 and 8: a 100-metre drawing, one
// 2000 kilometres across and one that draws nothing.
class DaltrixViewGoToLineTest : public DaltrixViewMouseTest {
protected:
    DaltrixViewGoToLineTest()
    {
        EXPECT_TRUE(doc.OnOpenDocument(m_file.Path()));
        view->OnInitialUpdate();
    }

    // Where the middle of the block's drawing lies on the view.
    QPointF MiddleOf(const CSceneryObject& object) const
    {
        const GeoBounds& bounds = object.GetBounds();
        const GeoPosition middle = bounds.Middle();
        double x, y;
        view->GetPlacement().GeoToPixel(middle.lat, middle.lon, x, y);
        return {x, y};
    }

    const ScratchFile m_file{"; blocks\n"
                             "RefPoint N10d0m0s E20d0m0s 0 1.0\n"
                             "MoveTo 0 0 0\nDrawTo 100 0 40\n"
                             "RefPoint N11d0m0s E21d0m0s 0 1000.0\n"
                             "MoveTo -1000 0 0\nDrawTo 1000 0 300\n"
                             "RefPoint S5d0m0s W7d0m0s 0 1.0\n"
                             "; nothing drawn\n"};
};

// Whatever the scale before, the block shows whole at the finest scale of the
// ladder at which it fits, as Home shows the whole drawing.
TEST_F(DaltrixViewGoToLineTest, ShowsTheBlockWholeAtTheFinestScaleAtWhichItFits)
{
    const struct {
        int line;
        int selectedLine;
        double metresPerPixel;
    } cases[] = {
        // 100 metres need more than 800 pixels at 1000 / 2^13 metres a pixel.
        {3, 2, 1000.0 / 4096},
        {2, 2, 1000.0 / 4096},
        // 2000 kilometres need 4000 metres a pixel on 800 pixels.
        {5, 5, 4000.0},
        {7, 5, 4000.0},
    };
    for (const double before : {CMapPlacement::kFinestMetresPerPixel, 1000.0, CMapPlacement::kCoarsestMetresPerPixel}) {
        for (const auto& c : cases) {
            SetScale(*view, before);
            ASSERT_TRUE(view->GoToLine(c.line)) << c.line;
            EXPECT_EQ(doc.GetSelectedLine(), c.selectedLine) << c.line;
            EXPECT_EQ(selection.lines.back(), c.selectedLine) << c.line;
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, c.metresPerPixel) << c.line << " from " << before;
            const QPointF middle = MiddleOf(*doc.GetSelected());
            EXPECT_NEAR(middle.x(), 400.0, 1e-6) << c.line;
            EXPECT_NEAR(middle.y(), 300.0, 1e-6) << c.line;
            EXPECT_TRUE(view->GetPlacement().Shows(doc.GetSelected()->GetBounds(), {800, 600})) << c.line;
        }
    }
    // The small block is drawn in red across half the view.
    ASSERT_TRUE(view->GoToLine(2));
    const QImage image = view->grab().toImage();
    int red = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    }
    EXPECT_GE(red, 400);
}

TEST_F(DaltrixViewGoToLineTest, ABlockThatDrawsNothingIsFoundAtItsReferencePoint)
{
    ASSERT_TRUE(view->GoToLine(9));
    EXPECT_EQ(doc.GetSelectedLine(), 8);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    double x, y;
    view->GetPlacement().GeoToPixel(DmsToRadians("S5d0m0s"), DmsToRadians("W7d0m0s"), x, y);
    EXPECT_NEAR(x, 400.0, 1e-6);
    EXPECT_NEAR(y, 300.0, 1e-6);
}

TEST_F(DaltrixViewGoToLineTest, ALineBeforeTheFirstBlockChangesNothing)
{
    ASSERT_TRUE(view->GoToLine(6));
    const CMapPlacement placement = view->GetPlacement();
    EXPECT_FALSE(view->GoToLine(1));
    EXPECT_EQ(doc.GetSelectedLine(), 5);
    EXPECT_EQ(selection.lines, std::vector<int>{5});
    EXPECT_EQ(view->GetPlacement().m_originLat, placement.m_originLat);
    EXPECT_EQ(view->GetPlacement().m_originLon, placement.m_originLon);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, placement.m_metresPerPixel);
}

} // namespace
