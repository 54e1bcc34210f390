#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QToolButton>

#include "AppTestSupport.h"
#include "DaltrixIds.h"
#include "DaltrixView.h"
#include "ScratchFile.h"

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
    auto* view = static_cast<CDaltrixView*>(m_frame->GetActiveView());

    QTest::mouseMove(view, {1, 1});
    EXPECT_EQ(Pane(1), QStringLiteral("S0d0m32.400s"));
    EXPECT_EQ(Pane(2), QStringLiteral("E0d0m32.400s"));

    QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    QTest::mouseClick(view, Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(Pane(3), QStringLiteral("3"));
    EXPECT_EQ(view->grab().toImage().pixelColor(100, 50), QColor(Qt::red));
    EXPECT_EQ(view->m_placement.m_metresPerPixel, 1000.0);

    QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    QTest::mouseClick(view, Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(view->m_placement.m_metresPerPixel, 500.0);
}

} // namespace
