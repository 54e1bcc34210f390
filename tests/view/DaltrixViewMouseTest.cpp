#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/qt/CmdUI.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "tests/support/PixelPaths.h"
#include "tests/view/ViewFixtures.h"
#include "view/DaltrixView.h"

namespace {

// Where a click at the pixel puts the map on this 800 x 600 view, at the scale:
// the placement re-centres it (MapPlacementTest holds the numbers).
CMapPlacement ClickedAt(CMapPlacement placement, QPoint pixel, double metresPerPixel)
{
    placement.ZoomAt(pixel.x(), pixel.y(), {800, 600}, metresPerPixel);
    return placement;
}

TEST_F(DaltrixViewMouseTest, LeftClickInZoomModeHalvesTheScaleAndCentresTheClickedPoint)
{
    for (const QPoint pixel : {QPoint(400, 300), QPoint(100, 500)}) {
        const CMapPlacement before = view->GetPlacement();
        Click(Qt::LeftButton, pixel);
        EXPECT_EQ(view->GetPlacement(), ClickedAt(before, pixel, before.FinerScale())) << pixel.x() << "," << pixel.y();
    }
}

TEST_F(DaltrixViewMouseTest, ShiftOrControlChangesNothing)
{
    Click(Qt::LeftButton, {400, 300}, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->GetPlacement(), ClickedAt({}, {400, 300}, CMapPlacement{}.FinerScale()));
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
    const double finer = Stepped(CMapPlacement::kStartMetresPerPixel, 1);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, finer);
    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    const std::size_t reported = pointer.positions.size();

    for (const QPoint outside :
         {QPoint(900, 300), QPoint(400, 650), QPoint(800, 0), QPoint(-20, 300), QPoint(1200, 900)}) {
        QTest::mouseMove(window, outside);
        EXPECT_EQ(pointer.positions.size(), reported) << outside.x() << "," << outside.y();
    }
    QTest::mousePress(window, Qt::RightButton, {}, {900, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, finer);
    EXPECT_EQ(view->GetPlacement().m_originLat, lat);
    EXPECT_EQ(view->GetPlacement().m_originLon, lon);

    // Back over the view, with both buttons still held, the read-outs follow again.
    QTest::mouseMove(window, {2, 3});
    double pointerLat, pointerLon;
    OffsetToGeo(lat, lon, -3 * finer, 2 * finer, pointerLat, pointerLon);
    ASSERT_EQ(pointer.positions.size(), reported + 1);
    EXPECT_EQ(pointer.positions.back().lat, pointerLat);
    EXPECT_EQ(pointer.positions.back().lon, pointerLon);
    QTest::mouseRelease(window, Qt::RightButton, {}, {2, 3});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {2, 3});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, finer);
}

TEST_F(DaltrixViewMouseTest, ADoubleClickZoomsOneStep)
{
    // Through the window, as the platform delivers it: press, release, double
    // click, release.
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(CMapPlacement::kStartMetresPerPixel, 1));
}

// At an end of the ladder a click keeps the scale and still re-centres.
TEST_F(DaltrixViewMouseTest, AtAnEndOfTheLadderAClickOnlyRecentres)
{
    const struct {
        Qt::MouseButton button;
        double metresPerPixel;
        QPoint pixel;
    } clicks[] = {
        {Qt::LeftButton, CMapPlacement::kFinestMetresPerPixel, {100, 100}},
        {Qt::RightButton, CMapPlacement::kCoarsestMetresPerPixel, {700, 300}},
    };
    for (const auto& [button, metresPerPixel, pixel] : clicks) {
        SetScale(*view, metresPerPixel);
        const CMapPlacement before = view->GetPlacement();
        Click(button, pixel);
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, metresPerPixel);
        EXPECT_NE(view->GetPlacement(), before) << metresPerPixel;
        EXPECT_EQ(view->GetPlacement(), ClickedAt(before, pixel, metresPerPixel)) << metresPerPixel;
    }
}

// A left click takes the next finer scale of the ladder, a right click the next
// coarser one, at its ends too (MapPlacementTest holds the ladder's numbers).
TEST_F(DaltrixViewMouseTest, EachClickTakesTheNextScaleOfTheLadder)
{
    for (const double scale : {CMapPlacement::kStartMetresPerPixel, CMapPlacement::kFinestMetresPerPixel,
                               CMapPlacement::kCoarsestMetresPerPixel}) {
        SetScale(*view, scale);
        Click(Qt::LeftButton, {400, 300});
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement({0.0, 0.0, scale}).FinerScale())
            << "from " << scale;
        SetScale(*view, scale);
        Click(Qt::RightButton, {400, 300});
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement({0.0, 0.0, scale}).CoarserScale())
            << "from " << scale;
    }
}

TEST_F(DaltrixViewMouseTest, ALeftThenARightClickRestoreTheScaleButNotTheOrigin)
{
    Click(Qt::LeftButton, {100, 500});
    Click(Qt::RightButton, {100, 500});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(Stepped(CMapPlacement::kStartMetresPerPixel, 1), -1));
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

    EXPECT_EQ(view->GetPlacement(), ClickedAt({}, {400, 300}, CMapPlacement::kStartMetresPerPixel));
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
