#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "framework/qt/CmdUI.h"
#include "map/MapPlacement.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "tests/view/ViewFixtures.h"
#include "view/DaltrixView.h"

namespace {

// One notch in, one out, two out, one in; then two half notches, each turn
// taking the steps along the ladder that it completes. Each leaves the
// drawn lines under the pointer where they were, whether the pointer rests on
// the middle of a pixel or off it.
TEST_F(DaltrixViewNavigationTest, TheWheelZoomsAboutThePointerAndKeepsTheLineUnderIt)
{
    for (const QPoint pointer : {QPoint(400, 300), QPoint(250, 200), QPoint(600, 200)}) {
        view->SetPlacement({});
        ASSERT_TRUE(Drawn(pointer));
        const struct {
            int delta;
            int finer;
        } turns[] = {{120, 1}, {-120, -1}, {-120, -1}, {-120, -1}, {120, 1}, {60, 0}, {60, 1}, {-60, 0}, {-60, -1}};
        double metresPerPixel = CMapPlacement::kStartMetresPerPixel;
        for (const auto& turn : turns) {
            Wheel(pointer, turn.delta);
            metresPerPixel = Stepped(metresPerPixel, turn.finer);
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, metresPerPixel) << turn.delta;
            EXPECT_TRUE(Drawn(pointer)) << pointer.x() << "," << pointer.y() << " after " << turn.delta << " to "
                                        << metresPerPixel;
        }
    }
}

TEST_F(DaltrixViewNavigationTest, ANotchInAndOneOutGiveTheOriginBack)
{
    view->OnZoomMode(); // the wheel zooms in select mode too
    const GeoPosition origin{view->GetPlacement().m_originLat, view->GetPlacement().m_originLon};
    const double finer = Stepped(CMapPlacement::kStartMetresPerPixel, 1);
    Wheel({123, 456}, 120);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, finer);
    Wheel({123, 456}, -120);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(finer, -1));
    const QPointF back = PixelOf(origin);
    EXPECT_LT(std::abs(back.x()), 1e-6);
    EXPECT_LT(std::abs(back.y()), 1e-6);
}

TEST_F(DaltrixViewNavigationTest, TurnsAddUpToNotchesAndATurnBackDropsTheRest)
{
    Wheel({400, 300}, 60);
    Wheel({400, 300}, -60);
    Wheel({400, 300}, 60);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kStartMetresPerPixel);
    Wheel({400, 300}, 240);
    const double twoFiner = Stepped(CMapPlacement::kStartMetresPerPixel, 2);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, twoFiner);
    Wheel({400, 300}, -100);
    Wheel({400, 300}, -20);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(twoFiner, -1));
}

// The wheel and the keys step along the clicks' ladder; at its ends nothing moves,
// not even by the rounding that zooming about a point away from the equator
// would bring.
TEST_F(DaltrixViewNavigationTest, TheWheelAndTheKeysStopAtTheEndsOfTheLadder)
{
    // Each of the actions leaves the placement as it was before the first.
    const auto expectStill = [&](const char* end,
                                 const std::vector<std::pair<const char*, std::function<void()>>>& actions) {
        const CMapPlacement before = view->GetPlacement();
        for (const auto& [what, act] : actions) {
            act();
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, before.m_metresPerPixel) << end << ": " << what;
            EXPECT_EQ(view->GetPlacement().m_originLat, before.m_originLat) << end << ": " << what;
            EXPECT_EQ(view->GetPlacement().m_originLon, before.m_originLon) << end << ": " << what;
        }
    };
    view->SetPlacement({0.6754, 2.6183, CMapPlacement::kFinestMetresPerPixel});
    expectStill("finest",
                {{"a notch in",
                  [&] {
                      Wheel({100, 100}, 120);
                  }},
                 {"+", [&] { QTest::keyClick(view, Qt::Key_Plus); }},
                 {"=", [&] { QTest::keyClick(view, Qt::Key_Equal); }}});

    view->SetPlacement({-1.05, -0.31, CMapPlacement::kCoarsestMetresPerPixel});
    expectStill("coarsest",
                {{"a notch out",
                  [&] {
                      Wheel({700, 500}, -120);
                  }},
                 {"-", [&] { QTest::keyClick(view, Qt::Key_Minus); }}});
}

TEST_F(DaltrixViewNavigationTest, TheWheelTellsTheGroundThatComesUnderThePointer)
{
    QTest::mouseMove(view, {250, 200});
    ASSERT_EQ(pointer.positions.size(), 1u);
    Wheel({250, 200}, 120);
    ASSERT_EQ(pointer.positions.size(), 2u);
    const GeoPosition now = view->GetPlacement().PixelToGeo(250, 200);
    EXPECT_EQ(pointer.positions[1].lat, now.lat);
    EXPECT_EQ(pointer.positions[1].lon, now.lon);
    Wheel({250, 200}, 60);
    EXPECT_EQ(pointer.positions.size(), 2u);
}

// A drag with the middle button moves what was under the pointer with it, by
// the very pixels the pointer moved, in both modes, and neither zooms nor
// selects.
TEST_F(DaltrixViewNavigationTest, AMiddleDragMovesTheMapByTheDrag)
{
    for (const int zoomMode : {1, 0}) {
        view->SetPlacement({});
        if (view->GetZoomMode() != zoomMode)
            view->OnZoomMode();
        QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
        for (const QPoint step : {QPoint(410, 295), QPoint(425, 288), QPoint(437, 279)})
            QTest::mouseMove(view, step);
        QTest::mouseRelease(view, Qt::MiddleButton, {}, {437, 279});
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0) << zoomMode;
        EXPECT_EQ(doc.GetSelected(), nullptr) << zoomMode;
        EXPECT_TRUE(selection.lines.empty()) << zoomMode;
        EXPECT_TRUE(Drawn({437, 279})) << zoomMode;
        // The cross's ends moved as its middle did.
        EXPECT_TRUE(Drawn({437 - 10, 279})) << zoomMode;
        EXPECT_TRUE(Drawn({437, 279 + 10})) << zoomMode;
        EXPECT_FALSE(Drawn({400, 300})) << zoomMode;
    }
}

// The drag follows the pointer beyond the view and the window until the button
// comes up; the read-outs follow it only over the view.
TEST_F(DaltrixViewNavigationTest, AMiddleDragFollowsThePointerOffTheViewUntilRelease)
{
    frame.resize(1000, 700); // the view stays 800 x 600 at the top-left
    QWindow* window = frame.windowHandle();
    const GeoPosition grabbed = view->GetPlacement().PixelToGeo(400.5, 300.5);
    QTest::mouseMove(window, {400, 300});
    QTest::mousePress(window, Qt::MiddleButton, {}, {400, 300});
    const std::size_t reported = pointer.positions.size();
    for (const QPoint outside : {QPoint(900, 300), QPoint(400, 650), QPoint(-20, 300), QPoint(1200, 900)}) {
        QTest::mouseMove(window, outside);
        const QPointF at = PixelOf(grabbed);
        EXPECT_NEAR(at.x(), outside.x() + 0.5, 1e-6) << outside.x() << "," << outside.y();
        EXPECT_NEAR(at.y(), outside.y() + 0.5, 1e-6) << outside.x() << "," << outside.y();
        EXPECT_EQ(pointer.positions.size(), reported) << outside.x() << "," << outside.y();
    }
    QTest::mouseRelease(window, Qt::MiddleButton, {}, {1200, 900});
    const CMapPlacement released = view->GetPlacement();
    QTest::mouseMove(window, {300, 200});
    EXPECT_EQ(view->GetPlacement().m_originLat, released.m_originLat);
    EXPECT_EQ(view->GetPlacement().m_originLon, released.m_originLon);
    EXPECT_EQ(pointer.positions.size(), reported + 1);
}

// A release that went elsewhere, as when another program took the pointer,
// ends the drag at the next move.
TEST_F(DaltrixViewNavigationTest, AMoveWithoutTheMiddleButtonEndsTheDrag)
{
    QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
    QMouseEvent lost(QEvent::MouseMove, QPointF(420, 310), view->mapToGlobal(QPointF(420, 310)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &lost);
    const CMapPlacement placement = view->GetPlacement();
    QTest::mouseMove(view, {450, 350});
    EXPECT_EQ(view->GetPlacement().m_originLat, placement.m_originLat);
    EXPECT_EQ(view->GetPlacement().m_originLon, placement.m_originLon);
}

// Right shows more of the east, so the map moves left, by a quarter of the
// view's width; up and down by a quarter of its height.
TEST_F(DaltrixViewNavigationTest, TheArrowKeysMoveTheMapByAQuarterOfTheView)
{
    const struct {
        Qt::Key key;
        QPoint moved;
    } keys[] = {
        {Qt::Key_Right, {-200, 0}},
        {Qt::Key_Left, {200, 0}},
        {Qt::Key_Down, {0, -150}},
        {Qt::Key_Up, {0, 150}},
    };
    for (const auto& [key, moved] : keys) {
        view->SetPlacement({});
        QTest::keyClick(view, key);
        const QPoint centre = QPoint(400, 300) + moved;
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0) << key;
        EXPECT_TRUE(Drawn(centre)) << key;
        EXPECT_TRUE(Drawn(centre + QPoint(9, 0))) << key;
        EXPECT_TRUE(Drawn(centre + QPoint(0, -9))) << key;
        EXPECT_FALSE(Drawn({400, 300})) << key;
    }
}

// "+" is typed with Shift on most keyboards, and "=" shares its key.
TEST_F(DaltrixViewNavigationTest, PlusEqualsAndMinusZoomAboutTheCentre)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int finer;
    } keys[] = {
        {Qt::Key_Plus, Qt::ShiftModifier, 1},    {Qt::Key_Plus, Qt::KeypadModifier, 1},
        {Qt::Key_Equal, Qt::NoModifier, 1},      {Qt::Key_Minus, Qt::NoModifier, -1},
        {Qt::Key_Minus, Qt::KeypadModifier, -1},
    };
    for (const auto& [key, modifiers, finer] : keys) {
        view->SetPlacement({});
        const GeoPosition centre = view->GetPlacement().PixelToGeo(400.5, 300.5);
        QTest::keyClick(view, key, modifiers);
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, Stepped(CMapPlacement::kStartMetresPerPixel, finer)) << key;
        const QPointF at = PixelOf(centre);
        EXPECT_NEAR(at.x(), 400.5, 1e-6) << key;
        EXPECT_NEAR(at.y(), 300.5, 1e-6) << key;
    }
}

// Keys held with Control, Alt or the system key belong to shortcuts.
TEST_F(DaltrixViewNavigationTest, TheKeysDoNothingWithControlOrAlt)
{
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Plus, Qt::Key_Minus}) {
            QTest::keyClick(view, key, modifier);
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0) << key;
            EXPECT_EQ(view->GetPlacement().m_originLat, 0.0) << key;
            EXPECT_EQ(view->GetPlacement().m_originLon, 0.0) << key;
        }
    }
}

TEST_F(DaltrixViewNavigationTest, AClickWithAnyButtonGivesTheViewTheFocus)
{
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        view->clearFocus();
        ASSERT_FALSE(view->hasFocus());
        QTest::mouseClick(view, button, {}, {20, 20});
        EXPECT_TRUE(view->hasFocus()) << button;
    }
}

// Each way of moving the map is a step, and the side buttons step through them;
// a second press of a button in quick succession is a step of its own.
TEST_F(DaltrixViewNavigationTest, TheSideButtonsStepThroughEveryWayOfMovingTheMap)
{
    std::vector<CMapPlacement> shown{view->GetPlacement()};
    Click(Qt::LeftButton, {100, 100});
    shown.push_back(view->GetPlacement());
    Wheel({300, 200}, 120);
    shown.push_back(view->GetPlacement());
    QTest::keyClick(view, Qt::Key_Left);
    shown.push_back(view->GetPlacement());
    QTest::keyClick(view, Qt::Key_Minus);
    shown.push_back(view->GetPlacement());
    QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
    QTest::mouseMove(view, {420, 330});
    QTest::mouseRelease(view, Qt::MiddleButton, {}, {420, 330});
    shown.push_back(view->GetPlacement());
    view->OnViewWholeDrawing();
    shown.push_back(view->GetPlacement());
    if (view->GetZoomMode() != 0)
        view->OnZoomMode();
    Click(Qt::RightButton, {500, 500});
    shown.push_back(view->GetPlacement());
    ASSERT_TRUE(view->GoToLine(1));
    shown.push_back(view->GetPlacement());
    for (std::size_t i = 1; i < shown.size(); ++i)
        ASSERT_NE(shown[i], shown[i - 1]) << i;

    for (std::size_t i = shown.size() - 1; i-- > 0;) {
        QTest::mouseClick(view, Qt::BackButton, {}, {10, 10});
        EXPECT_EQ(view->GetPlacement(), shown[i]) << i;
    }
    QTest::mouseClick(view, Qt::BackButton, {}, {10, 10});
    EXPECT_EQ(view->GetPlacement(), shown.front());
    QTest::mouseClick(view, Qt::ForwardButton, {}, {10, 10});
    EXPECT_EQ(view->GetPlacement(), shown[1]);
    QTest::mouseDClick(frame.windowHandle(), Qt::ForwardButton, {}, {10, 10});
    EXPECT_EQ(view->GetPlacement(), shown[3]);
}

TEST_F(DaltrixViewNavigationTest, TheHistoryKeepsFiftyStepsAndANewStepDropsTheOnesAhead)
{
    const CMapPlacement start = view->GetPlacement();
    for (int step = 0; step < 60; ++step)
        QTest::keyClick(view, Qt::Key_Right);
    std::vector<CMapPlacement> back;
    for (int step = 0; step < 51; ++step) {
        view->OnViewBack();
        back.push_back(view->GetPlacement());
    }
    // The 51st step back finds no more.
    EXPECT_EQ(back[50], back[49]);
    EXPECT_NE(back[49], start);
    EXPECT_GT(back[49].m_originLon, start.m_originLon);

    const CMapPlacement ahead = view->GetPlacement();
    QTest::keyClick(view, Qt::Key_Down);
    const CMapPlacement stepped = view->GetPlacement();
    view->OnViewForward();
    EXPECT_EQ(view->GetPlacement(), stepped);
    view->OnViewBack();
    EXPECT_EQ(view->GetPlacement(), ahead);
}

// Nothing to go back to at a ladder's end: a turn that moves nothing is no step.
TEST_F(DaltrixViewNavigationTest, WhatMovesNothingIsNoStep)
{
    CMapPlacement finest = view->GetPlacement();
    finest.m_metresPerPixel = CMapPlacement::kFinestMetresPerPixel;
    view->SetPlacement(finest);
    view->OnInitialUpdate();
    Wheel({100, 100}, 120);
    QTest::keyClick(view, Qt::Key_Plus);
    CCmdUI back(ID_VIEW_BACK);
    view->OnUpdateCmdMsg(back);
    EXPECT_FALSE(back.IsEnabled());
    QTest::keyClick(view, Qt::Key_Minus);
    view->OnUpdateCmdMsg(back);
    EXPECT_TRUE(back.IsEnabled());
    // A new document starts a new history.
    view->OnInitialUpdate();
    view->OnUpdateCmdMsg(back);
    EXPECT_FALSE(back.IsEnabled());
}

} // namespace
