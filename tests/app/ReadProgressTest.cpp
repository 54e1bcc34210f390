#include <QCursor>
#include <QGuiApplication>
#include <string>

#include "AppTestSupport.h"
#include "ScratchFile.h"

namespace {

using ReadProgressTest = StartedAppTest;

TEST_F(ReadProgressTest, AReadShowsTheWaitCursorAndPastHalfASecondHowFarItHasCome)
{
    const QString idle = Pane(0);
    m_frame->OnReadStarted();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    m_frame->OnReadProgress(10, 200);
    EXPECT_EQ(Pane(0), idle);

    QTest::qWait(600);
    m_frame->OnReadProgress(50, 200);
    EXPECT_EQ(Pane(0), QStringLiteral("ﾌｧｲﾙを読み込み中... 25%"));
    m_frame->OnReadEnded();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Pane(0), idle);
}

TEST_F(ReadProgressTest, AfterALongReadTheCursorAndThePaneAreBack)
{
    std::string text = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\nMoveTo 0 0 0\n";
    for (int i = 0; i < 50000; ++i)
        text += "DrawTo " + std::to_string(i % 100) + " 0 5\n";
    const ScratchFile file(text);
    const QString idle = Pane(0);
    ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Pane(0), idle);
}

} // namespace
