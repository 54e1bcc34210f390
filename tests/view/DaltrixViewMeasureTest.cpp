#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "map/MapPlacement.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/RecordingMeasureObserver.h"
#include "tests/view/ViewFixtures.h"
#include "view/DaltrixView.h"

namespace {

const QColor kMeasureColour(0, 112, 255);

// Measure mode over the navigation test's view, its reports recorded.
class DaltrixViewMeasureTest : public DaltrixViewNavigationTest {
protected:
    DaltrixViewMeasureTest() { view->SetMeasureObserver(&measure); }

    CMapPlacement Placement() const { return view->GetPlacement(); }

    RecordingMeasureObserver measure;
};

TEST_F(DaltrixViewMeasureTest, LeftClicksAddPointsARightClickOrEscEndsTheLineAndTheNextClickStartsAnother)
{
    view->OnMeasureMode();
    ASSERT_TRUE(view->IsMeasuring());
    const CMapPlacement placed = Placement();
    Click(Qt::LeftButton, {100, 100});
    Click(Qt::LeftButton, {400, 100});
    Click(Qt::LeftButton, {400, 400});
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 3u);
    // The clicks measure; they move nothing and select nothing.
    EXPECT_EQ(Placement(), placed);
    EXPECT_TRUE(selection.lines.empty());
    ASSERT_FALSE(measure.reports.empty());
    // 300 pixels east, then 300 south, of 1000 metres each, about the equator.
    EXPECT_NEAR(measure.reports.back().totalMetres, 600000.0, 200.0);
    EXPECT_EQ(measure.reports.back().metresPerPixel, 1000.0);

    Click(Qt::RightButton, {250, 250});
    EXPECT_EQ(Placement(), placed);
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 3u);
    Click(Qt::LeftButton, {10, 10});
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 1u);
    Click(Qt::LeftButton, {20, 10});
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 2u);
    Click(Qt::LeftButton, {30, 10});
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 1u);
    EXPECT_TRUE(measure.reports.back().measuring);
}

TEST_F(DaltrixViewMeasureTest, LeavingMeasureModeReturnsToTheModeBefore)
{
    for (const int mode : {1, 0}) {
        if (view->GetZoomMode() != mode)
            view->OnZoomMode();
        view->OnMeasureMode();
        Click(Qt::LeftButton, {100, 100});
        view->OnMeasureMode();
        EXPECT_FALSE(view->IsMeasuring());
        EXPECT_TRUE(view->GetMeasureLine().IsEmpty());
        EXPECT_FALSE(measure.reports.back().measuring);
        EXPECT_EQ(view->GetZoomMode(), mode);
    }
    // Zoom mode again: a left click zooms.
    if (view->GetZoomMode() != 1)
        view->OnZoomMode();
    Click(Qt::LeftButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(CMapPlacement::kStartMetresPerPixel, 1));

    // The zoom-mode button switches the mode as ever and ends measure mode.
    view->OnMeasureMode();
    view->OnZoomMode();
    EXPECT_FALSE(view->IsMeasuring());
    EXPECT_EQ(view->GetZoomMode(), 0);
}

TEST_F(DaltrixViewMeasureTest, TheWheelTheMiddleDragAndTheKeysKeepWorking)
{
    view->OnMeasureMode();
    Wheel({400, 300}, 120);
    const double finer = Stepped(CMapPlacement::kStartMetresPerPixel, 1);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, finer);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(finer, -1));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_GT(view->GetPlacement().m_originLon, 0.0);
    const double lat = view->GetPlacement().m_originLat;
    QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
    QTest::mouseMove(view, {400, 350});
    QTest::mouseRelease(view, Qt::MiddleButton, {}, {400, 350});
    EXPECT_GT(view->GetPlacement().m_originLat, lat);
    EXPECT_TRUE(view->IsMeasuring());
}

// The line is on the screen in its own colour, over the map, and follows the
// ground when the map moves; a printed page never shows it.
TEST_F(DaltrixViewMeasureTest, TheLineShowsOnTheScreenOnlyInAColourOfItsOwn)
{
    view->OnMeasureMode();
    Click(Qt::LeftButton, {100, 400});
    Click(Qt::LeftButton, {700, 400});
    ASSERT_NE(kMeasureColour, QColor(Qt::black));
    ASSERT_NE(kMeasureColour, QColor(Qt::red));
    QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(400, 400), kMeasureColour);
    // The map moves down a quarter of the view, and the line with it.
    QTest::keyClick(view, Qt::Key_Up);
    image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(400, 400 + view->height() / 4), kMeasureColour);
    EXPECT_NE(image.pixelColor(400, 400), kMeasureColour);

    CRecordingDC page({4800, 6600});
    page.SetPrinting(true);
    view->OnDraw(&page);
    for (const RecordedLine& line : page.GetLines())
        EXPECT_EQ(line.colour, RGB(0, 0, 0));
    EXPECT_TRUE(page.GetRects().empty());
}

} // namespace
