#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <utility>
#include <vector>

#include "CmdUI.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "DaltrixView.h"
#include "Geo.h"
#include "PixelPaths.h"
#include "ViewFixtures.h"

namespace {

TEST_F(DaltrixViewMouseTest, LeftClickInZoomModeHalvesTheScaleAndCentresTheClickedPoint)
{
    Click(Qt::LeftButton, {400, 300});

    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    EXPECT_NEAR(view->GetPlacement().m_originLat, -0.0235619449, 5e-11);
    EXPECT_NEAR(view->GetPlacement().m_originLon, 0.0313810122, 5e-11);
    double clickLat, clickLon;
    OffsetToGeo(0.0, 0.0, -300 * 1000.0, 400 * 1000.0, clickLat, clickLon);
    EXPECT_NEAR(clickLat, -0.04712388981, 5e-12);
    EXPECT_NEAR(clickLon, 0.06283185308, 5e-12);
    // The east-west step took the clicked point's latitude, the drawing takes the
    // new origin's: the point lands a third of a pixel right of the centre.
    double north, east;
    GeoToOffset(view->GetPlacement().m_originLat, view->GetPlacement().m_originLon, clickLat, clickLon, north, east);
    EXPECT_NEAR(east / 500.0, 400.33, 0.005);
    EXPECT_NEAR(-(north / 500.0), 300.0, 1e-6);
}

TEST_F(DaltrixViewMouseTest, ShiftOrControlChangesNothing)
{
    Click(Qt::LeftButton, {400, 300}, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    EXPECT_NEAR(view->GetPlacement().m_originLat, -0.0235619449, 5e-11);
    EXPECT_NEAR(view->GetPlacement().m_originLon, 0.0313810122, 5e-11);
}

TEST_F(DaltrixViewMouseTest, AnOddWidthDropsTheHalfPixel)
{
    Click(Qt::LeftButton, {400, 300});
    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    view->SetPlacement({0.0, 0.0, 1000.0});
    frame.resize(801, 600);
    view->setGeometry(0, 0, 801, 600);

    Click(Qt::LeftButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_originLat, lat);
    EXPECT_EQ(view->GetPlacement().m_originLon, lon);
}

// While a button is held, the platform hands every move and press to the view,
// wherever the pointer is. The read-outs follow the pointer only over the view,
// and a press off the view does nothing to it.
TEST_F(DaltrixViewMouseTest, WithAButtonHeldOnlyWhatHappensOverTheViewReachesIt)
{
    frame.resize(1000, 700); // the view stays 800 x 600 at the top-left
    QWindow* window = frame.windowHandle();
    QTest::mouseMove(window, {400, 300});
    QTest::mousePress(window, Qt::LeftButton, {}, {400, 300});
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    const std::size_t reported = pointer.positions.size();

    for (const QPoint outside :
         {QPoint(900, 300), QPoint(400, 650), QPoint(800, 0), QPoint(-20, 300), QPoint(1200, 900)}) {
        QTest::mouseMove(window, outside);
        EXPECT_EQ(pointer.positions.size(), reported) << outside.x() << "," << outside.y();
    }
    QTest::mousePress(window, Qt::RightButton, {}, {900, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    EXPECT_EQ(view->GetPlacement().m_originLat, lat);
    EXPECT_EQ(view->GetPlacement().m_originLon, lon);

    // Back over the view, with both buttons still held, the read-outs follow again.
    QTest::mouseMove(window, {2, 3});
    double pointerLat, pointerLon;
    OffsetToGeo(lat, lon, -3 * 500.0, 2 * 500.0, pointerLat, pointerLon);
    ASSERT_EQ(pointer.positions.size(), reported + 1);
    EXPECT_EQ(pointer.positions.back().lat, pointerLat);
    EXPECT_EQ(pointer.positions.back().lon, pointerLon);
    QTest::mouseRelease(window, Qt::RightButton, {}, {2, 3});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {2, 3});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
}

TEST_F(DaltrixViewMouseTest, ADoubleClickZoomsOneStep)
{
    // Through the window, as the platform delivers it: press, release, double
    // click, release.
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
}

TEST_F(DaltrixViewMouseTest, FourteenLeftClicksReachTheFinestScaleAndTheFifteenthOnlyRecentres)
{
    for (int click = 0; click < 14; ++click)
        Click(Qt::LeftButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kFinestMetresPerPixel);

    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    Click(Qt::LeftButton, {100, 100});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kFinestMetresPerPixel);
    EXPECT_GT(view->GetPlacement().m_originLat, lat);
    EXPECT_LT(view->GetPlacement().m_originLon, lon);
}

TEST_F(DaltrixViewMouseTest, FourRightClicksReachTheCoarsestScaleAndTheFifthOnlyRecentres)
{
    for (int click = 0; click < 4; ++click)
        Click(Qt::RightButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kCoarsestMetresPerPixel);

    const double lon = view->GetPlacement().m_originLon;
    Click(Qt::RightButton, {700, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kCoarsestMetresPerPixel);
    EXPECT_GT(view->GetPlacement().m_originLon, lon);
}

TEST_F(DaltrixViewMouseTest, TheEndsOfTheLadderAreStrict)
{
    struct Step {
        Qt::MouseButton button;
        double before;
        double after;
    };
    constexpr double kIn = CMapPlacement::kZoomInLimit;
    constexpr double kOut = CMapPlacement::kZoomOutLimit;
    for (const Step& step : {Step{Qt::LeftButton, kIn, kIn}, Step{Qt::LeftButton, 0.1000001, 0.05000005},
                             Step{Qt::RightButton, kOut, kOut}, Step{Qt::RightButton, 9999.0, 19998.0}}) {
        SetScale(*view, step.before);
        Click(step.button, {400, 300});
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, step.after) << "from " << step.before;
    }
}

TEST_F(DaltrixViewMouseTest, ALeftThenARightClickRestoreTheScaleButNotTheOrigin)
{
    Click(Qt::LeftButton, {100, 500});
    Click(Qt::RightButton, {100, 500});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    // Each click re-centres on its own clicked point.
    EXPECT_NE(view->GetPlacement().m_originLat, 0.0);
    EXPECT_NE(view->GetPlacement().m_originLon, 0.0);
}

TEST_F(DaltrixViewMouseTest, RightClickInSelectModeOnlyRecentres)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    doc.SetContents(std::move(contents));
    doc.SelectLine(1);
    selection.lines.clear();
    view->OnZoomMode();
    Click(Qt::RightButton, {400, 300});

    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    EXPECT_EQ(view->GetPlacement().m_originLat, 0.0);
    EXPECT_NEAR(view->GetPlacement().m_originLon, -6.98287e-05, 5e-10);
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[0].get());
    EXPECT_TRUE(selection.lines.empty());
}

TEST_F(DaltrixViewMouseTest, LeftClickInSelectModeSelectsTheNearestDrawingAndReportsItsLine)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{100.5, 100.5, 0}, {300.5, 100.5, 1}})->SetLineNumber(5);
    AddPixelPath(contents, {{100.5, 200.5, 0}, {300.5, 200.5, 1}})->SetLineNumber(9);
    doc.SetContents(std::move(contents));
    view->OnZoomMode();

    Click(Qt::LeftButton, {200, 200});
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[1].get());
    EXPECT_EQ(selection.lines, std::vector<int>{9});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    const QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::black));

    // Far from every drawing the selection stays.
    Click(Qt::LeftButton, {700, 500});
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[1].get());
    EXPECT_EQ(selection.lines, (std::vector<int>{9, 9}));
}

TEST_F(DaltrixViewMouseTest, APointerMoveReportsTheGroundPositionInBothModes)
{
    // QTest takes the point (0, 0) for "the centre", so this move is sent as is.
    QMouseEvent toCorner(QEvent::MouseMove, QPointF(0, 0), view->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(view, &toCorner);
    ASSERT_EQ(pointer.positions.size(), 1u);
    EXPECT_EQ(pointer.positions[0].lat, 0.0);
    EXPECT_EQ(pointer.positions[0].lon, 0.0);

    // One pixel is 1000 metres south and east of the origin.
    view->OnZoomMode();
    QTest::mouseMove(view, {1, 1});
    ASSERT_EQ(pointer.positions.size(), 2u);
    double lat, lon;
    OffsetToGeo(0.0, 0.0, -1000.0, 1000.0, lat, lon);
    EXPECT_EQ(pointer.positions[1].lat, lat);
    EXPECT_EQ(pointer.positions[1].lon, lon);
}

TEST_F(DaltrixViewMouseTest, TheZoomModeCommandTogglesTheCheckAndNothingElse)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    doc.SetContents(std::move(contents));
    doc.SelectLine(1);
    CCmdUI zoom(ID_ZOOM_MODE);
    ASSERT_TRUE(view->OnUpdateCmdMsg(zoom));
    EXPECT_EQ(zoom.GetCheck(), 1);

    ASSERT_TRUE(view->OnCmdMsg(ID_ZOOM_MODE));
    ASSERT_TRUE(view->OnUpdateCmdMsg(zoom));
    EXPECT_EQ(zoom.GetCheck(), 0);
    EXPECT_EQ(view->GetZoomMode(), 0);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    EXPECT_EQ(view->GetPlacement().m_originLat, 0.0);
    EXPECT_EQ(view->GetPlacement().m_originLon, 0.0);
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[0].get());

    view->OnCmdMsg(ID_ZOOM_MODE);
    view->OnUpdateCmdMsg(zoom);
    EXPECT_EQ(zoom.GetCheck(), 1);
}

} // namespace
