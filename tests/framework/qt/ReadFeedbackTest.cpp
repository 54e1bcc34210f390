#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <initializer_list>

#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/ReadFeedback.h"
#include "framework/qt/Resources.h"
#include "framework/qt/StatusBar.h"
#include "framework/qt/View.h"
#include "tests/support/QStringPrinting.h"

namespace {

// Counts what it is asked to show: the placings of the map and the repaints.
class CountingView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override { ++placings; }
    void OnUpdate(CDocumentView*, long) override { ++repaints; }

    int placings = 0;
    int repaints = 0;
};

const QString kIdle = QStringLiteral("idle");

CResources FeedbackResources()
{
    CResources resources;
    resources.strings[AFX_IDS_IDLEMESSAGE] = kIdle;
    resources.strings[IDS_READ_PROGRESS] = QStringLiteral("read %1%");
    return resources;
}

// A frame with a status bar, not shown, and what its feedback shows of a read.
class ReadFeedbackTest : public testing::Test {
protected:
    ReadFeedbackTest()
    {
        CCreateContext context{nullptr, [this](CDocument*) { return view = new CountingView; }};
        frame.LoadFrame(resources, &context);
        statusBar = new CStatusBar;
        statusBar->Create(&frame, AFX_IDW_STATUS_BAR);
        statusBar->SetIndicators(1);
        frame.SetMessageText({});
        QObject::connect(&frame, &CFrameWnd::ReadEnded, &frame, [this] { ++readsEnded; });
    }

    QString Pane() const { return statusBar->GetPaneText(0); }
    // A read of a file of the given size with one report at each of the bytes.
    void Read(std::uint64_t fileSize, std::initializer_list<std::uint64_t> reports)
    {
        frame.BeginRead();
        for (const std::uint64_t bytes : reports)
            frame.ContinueRead(bytes, fileSize);
        frame.EndRead();
    }

    CResources resources = FeedbackResources();
    CFrameWnd frame;
    CountingView* view = nullptr;
    CStatusBar* statusBar = nullptr;
    int readsEnded = 0;
};

constexpr CReadTimings kAtOnce{0, 0};
constexpr qint64 kHour = 3600 * 1000;

// Pane 0 tells how far a read has come once it is due and the size is known;
// after the read it gives the idle text back only when it told the progress,
// so that a notice shown during a short read stays.
TEST_F(ReadFeedbackTest, TheProgressTextShowsOnceItIsDueForAFileOfKnownSize)
{
    struct Case {
        const char* name;
        qint64 progressTextMilliseconds;
        std::uint64_t fileSize;
        QString during;
        QString after;
    };
    const QString notice = QStringLiteral("notice");
    for (const Case& c :
         {Case{"due", 0, 400, QStringLiteral("read 25%"), kIdle}, Case{"not yet due", kHour, 400, notice, notice},
          Case{"of unknown size", 0, 0, notice, notice}}) {
        SCOPED_TRACE(c.name);
        frame.SetReadTimings({kHour, c.progressTextMilliseconds});
        frame.BeginRead();
        frame.SetMessageText(notice);
        frame.ContinueRead(100, c.fileSize);
        EXPECT_EQ(Pane(), c.during);
        frame.EndRead();
        EXPECT_EQ(Pane(), c.after);
        frame.SetMessageText({});
    }
}

// The first repaint of an open's read places the map, the rest only repaint;
// the next open places it again, and a read outside an open never repaints.
TEST_F(ReadFeedbackTest, AnOpenPlacesTheMapAtItsFirstRepaintAndAnyOtherReadLeavesIt)
{
    frame.SetReadTimings(kAtOnce);
    for (int open = 1; open <= 2; ++open) {
        frame.BeginOpen(false);
        Read(400, {100, 200, 300});
        frame.EndOpen();
        EXPECT_EQ(view->placings, open);
        EXPECT_EQ(view->repaints, 2 * open);
    }
    Read(400, {100, 200, 300});
    EXPECT_EQ(view->placings, 2);
    EXPECT_EQ(view->repaints, 4);

    frame.SetReadTimings({kHour, 0});
    frame.BeginOpen(false);
    Read(400, {100, 200, 300});
    frame.EndOpen();
    EXPECT_EQ(view->placings, 2);
    EXPECT_EQ(view->repaints, 4);
}

// A hidden frame that is to be shown shows when the read begins, not before:
// an open whose file cannot be read shows nothing.
TEST_F(ReadFeedbackTest, AHiddenFrameShowsWhenTheReadOfItsOpenBegins)
{
    frame.BeginOpen(true);
    frame.EndOpen();
    Read(400, {});
    EXPECT_FALSE(frame.isVisible());
    frame.BeginOpen(true);
    EXPECT_FALSE(frame.isVisible());
    frame.BeginRead();
    EXPECT_TRUE(frame.isVisible());
    frame.EndRead();
    frame.EndOpen();
}

// Whatever ended the read has returned before ReadEnded comes, through the
// event loop; the cursor and the drops are back at once.
TEST_F(ReadFeedbackTest, ReadEndedComesThroughTheEventLoopAfterTheRead)
{
    frame.DragAcceptFiles();
    frame.BeginRead();
    EXPECT_TRUE(frame.IsReading());
    EXPECT_FALSE(frame.acceptDrops());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    frame.EndRead();
    EXPECT_FALSE(frame.IsReading());
    EXPECT_TRUE(frame.acceptDrops());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(readsEnded, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(readsEnded, 1);
}

} // namespace
