#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "framework/qt/SingleDocTemplate.h"
#include "map/DrawingBounds.h"
#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/ScratchFile.h"
#include "view/DaltrixView.h"

namespace {

// The whole program under the user's hand: the view inside the main frame, the
// zoom-mode button on its toolbar and the read-outs in its status bar.
using MapNavigationTest = StartedAppTest;

TEST_F(MapNavigationTest, ReadOutsSelectionAndZoomReachTheFrame)
{
    // One line, made on line 3 of the file, 50 pixels down from 10 to 200 across.
    const ScratchFile file("MaxNorth N0d0m0s\nMinEast E0d0m0s\nRefPoint N0d0m0s E0d0m0s 0 1.0\n"
                           "MoveTo 10000 0 -50000\nDrawTo 200000 0 -50000\n");
    ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);
    auto* view = m_frame->GetActiveView();

    QTest::mouseMove(view, {1, 1});
    EXPECT_EQ(Pane(1), QStringLiteral("S0d0m32.400s"));
    EXPECT_EQ(Pane(2), QStringLiteral("E0d0m32.400s"));

    QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    QTest::mouseClick(view, Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(Pane(3), QStringLiteral("3"));
    EXPECT_EQ(view->grab().toImage().pixelColor(100, 50), QColor(Qt::red));
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);

    QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    QTest::mouseClick(view, Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement{}.FinerScale());
}

// The keys act at once: the view has the focus as soon as the window opens.
TEST_F(MapNavigationTest, TheViewHasTheFocusWhenTheWindowOpens)
{
    auto* view = m_frame->GetActiveView();
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    EXPECT_EQ(QApplication::focusWidget(), view);
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_Right);
    EXPECT_GT(view->GetPlacement().m_originLon, 0.0);
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_Minus);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement{}.CoarserScale());
}

// Home shows every example whole, as large as the ladder allows: at the next
// finer scale it would not fit, so it fills at least half the width or the height.
TEST_F(MapNavigationTest, HomeShowsTheWholeDrawingOfEachExample)
{
    auto* view = m_frame->GetActiveView();
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    for (const char* example : {"harbour.txt", "town-block.txt", "coastline.txt"}) {
        ASSERT_NE(m_app.OpenDocumentFile(QStringLiteral(DALTRIX_EXAMPLES "/") + QLatin1String(example)), nullptr);
        QTest::keyClick(m_frame->windowHandle(), Qt::Key_Home);

        double left = view->width(), top = view->height(), right = 0.0, bottom = 0.0;
        const auto* doc = m_frame->GetActiveDocument();
        for (const auto& object : doc->GetObjects()) {
            for (int i = 0; i < object->GetVertexCount(); ++i) {
                double x, y;
                view->GetPlacement().GeoToPixel(object->GetPath()[i].lat, object->GetPath()[i].lon, x, y);
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_GE(left, 0.0) << example;
        EXPECT_GE(top, 0.0) << example;
        EXPECT_LT(right, view->width()) << example;
        EXPECT_LT(bottom, view->height()) << example;
        EXPECT_TRUE(right - left >= view->width() / 2.0 || bottom - top >= view->height() / 2.0)
            << example << ": " << right - left << " by " << bottom - top << " of " << view->width() << " by "
            << view->height();
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel,
                  CMapPlacement::FittingScale(*DrawingBoundsOf(doc->GetContents()), {view->width(), view->height()}))
            << example;
        // The drawing is there to see, in the middle.
        const QImage image = view->grab().toImage();
        const QRect drawn(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left) + 1,
                          static_cast<int>(bottom - top) + 1);
        int black = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                black += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
        EXPECT_GT(black, 100) << example;
    }
}

TEST_F(MapNavigationTest, HomeLeavesAnEmptyMapAsItIs)
{
    auto* view = m_frame->GetActiveView();
    view->SetPlacement({0.25, -0.5, 125.0});
    m_frame->OnCommand(ID_VIEW_WHOLE_DRAWING);
    EXPECT_EQ(view->GetPlacement().m_originLat, 0.25);
    EXPECT_EQ(view->GetPlacement().m_originLon, -0.5);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 125.0);
}

} // namespace
