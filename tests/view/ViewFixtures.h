#pragma once

// The fixtures the view's tests share: a view painted on a recording device
// context, and a view in a window of its own under the mouse and the keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <utility>

#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/PixelPaths.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/RecordingPointerObserver.h"
#include "tests/support/RecordingSelectionObserver.h"
#include "view/DaltrixView.h"

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

// The view at another scale, its origin where it was.
inline void SetScale(CDaltrixView& view, double metresPerPixel)
{
    view.SetPlacement({view.GetPlacement().m_originLat, view.GetPlacement().m_originLon, metresPerPixel});
}

// The scale the given number of steps along the ladder from the given one,
// finer for a positive number and coarser for a negative one, as the placement
// steps: what the view adds is which steps it takes, not the ladder's numbers.
inline double Stepped(double metresPerPixel, int finer)
{
    CMapPlacement placement{0.0, 0.0, metresPerPixel};
    for (; finer > 0; --finer)
        placement.m_metresPerPixel = placement.FinerScale();
    for (; finer < 0; ++finer)
        placement.m_metresPerPixel = placement.CoarserScale();
    return placement.m_metresPerPixel;
}

class DaltrixViewTest : public testing::Test {
protected:
    DaltrixViewTest() { view.SetDocument(&doc); }

    CRecordingDC Paint(CSize size = {800, 600})
    {
        CRecordingDC dc(size);
        view.OnDraw(&dc);
        return dc;
    }

    CDaltrixDoc doc;
    CDaltrixView view;
};

// An 800 x 600 view in a window of its own, its observers standing in for the frame.
class DaltrixViewMouseTest : public testing::Test {
protected:
    DaltrixViewMouseTest()
    {
        view->SetDocument(&doc);
        view->SetPointerObserver(&pointer);
        doc.SetSelectionObserver(&selection);
        frame.resize(800, 600);
        view->setGeometry(0, 0, 800, 600);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    void Click(Qt::MouseButton button, QPoint pixel, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(view, button, keys, pixel);
    }

    RecordingPointerObserver pointer;
    RecordingSelectionObserver selection;
    CDaltrixDoc doc;
    QWidget frame;
    CDaltrixView* view = new CDaltrixView(&frame);
};

// Turns of the wheel, drags with the middle button and the keys that move the
// map, over a view whose document draws a cross at the centre pixel (400, 300)
// and a long line along row 200, seven tenths of a pixel below its top edge.
class DaltrixViewNavigationTest : public DaltrixViewMouseTest {
protected:
    DaltrixViewNavigationTest()
    {
        CSceneryContents contents;
        AddPixelPath(contents, {{390.5, 300.5, 0}, {410.5, 300.5, 1}, {400.5, 290.5, 0}, {400.5, 310.5, 1}});
        AddPixelPath(contents, {{50.5, 200.7, 0}, {750.5, 200.7, 1}});
        doc.SetContents(std::move(contents));
    }

    void Wheel(QPoint pixel, int delta)
    {
        QWheelEvent turn(QPointF(pixel), view->mapToGlobal(QPointF(pixel)), {}, {0, delta}, Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &turn);
    }

    bool Drawn(QPoint pixel) const { return view->grab().toImage().pixelColor(pixel) == QColor(Qt::black); }

    // Where the ground position now lies on the view.
    QPointF PixelOf(GeoPosition ground) const
    {
        double x, y;
        view->GetPlacement().GeoToPixel(ground.lat, ground.lon, x, y);
        return {x, y};
    }
};
