#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "AppTestSupport.h"
#include "CaseName.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "DaltrixView.h"
#include "SceneryGenerator.h"
#include "ScratchFile.h"
#include "SingleDocTemplate.h"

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

// A generated scenery file big enough to be read in many progress reports.
class GeneratedFile {
public:
    explicit GeneratedFile(std::uint64_t bytes)
    {
        std::FILE* out = std::fopen(QFile::encodeName(m_path).constData(), "wb");
        EXPECT_NE(out, nullptr);
        if (out == nullptr)
            return;
        GenerateScenery(out, bytes, 1);
        std::fclose(out);
    }

    const QString& Path() const { return m_path; }
    std::string Bytes() const { return QFile::encodeName(m_path).toStdString(); }
    // How many objects the file holds, as a document reads it alone.
    std::size_t ObjectCount() const
    {
        CDaltrixDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(Bytes()));
        return doc.GetObjects().size();
    }

private:
    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath(QStringLiteral("big.txt"));
};

// What the user could see at one turn of the event loop that a read runs.
struct ReadTurn {
    qint64 time;
    bool frameVisible;
    QString caption;
    QString messagePane;
    std::size_t objects;
};

// One paint of the map.
struct MapPaint {
    qint64 time;
    bool duringRead;
    std::size_t objects;
    // The view's origin is the document's declared north-west corner, where the
    // view's initial update after the read puts it.
    bool placedAsAfterRead;
};

// Watches the application's reads from inside them: every turn of the event
// loop while the wait cursor shows (a zero timer fires once a turn), and every
// paint of the map. Each turn of a read may act, and then waits a while, so
// that a read of a few megabytes lasts long enough to be repainted several
// times on any machine.
class ReadWatch : public QObject {
public:
    ReadWatch(const std::function<CWinApp*()>& app, int waitEachTurnMs, std::function<void()> act = {})
        : m_app(app), m_waitEachTurnMs(waitEachTurnMs), m_act(std::move(act))
    {
        m_clock.start();
        qApp->installEventFilter(this);
        QObject::connect(&m_turns, &QTimer::timeout, [this] { OnTurn(); });
        m_turns.start(0);
    }
    ~ReadWatch() override { qApp->removeEventFilter(this); }

    std::vector<ReadTurn> turns;
    std::vector<MapPaint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = qobject_cast<CDaltrixView*>(watched);
        if (view != nullptr && event->type() == QEvent::Paint) {
            const CDaltrixDoc* doc = view->GetDocument();
            double originLat, originLon;
            doc->GetOrigin(originLat, originLon);
            paints.push_back(
                {m_clock.elapsed(), Reading(), doc->GetObjects().size(),
                 view->m_placement.m_originLat == originLat && view->m_placement.m_originLon == originLon});
        }
        return false;
    }

private:
    static bool Reading() { return QGuiApplication::overrideCursor() != nullptr; }

    void OnTurn()
    {
        CWinApp* app = m_app();
        if (!Reading() || app == nullptr || app->GetMainWnd() == nullptr)
            return;
        auto* frame = static_cast<CMainFrame*>(app->GetMainWnd());
        const auto* doc = static_cast<const CDaltrixDoc*>(app->GetDocTemplate()->GetDocument());
        turns.push_back({m_clock.elapsed(), frame->isVisible(), frame->windowTitle(), frame->m_statusBar.GetPaneText(0),
                         doc->GetObjects().size()});
        if (m_act)
            m_act();
        QThread::msleep(m_waitEachTurnMs);
    }

    std::function<CWinApp*()> m_app;
    int m_waitEachTurnMs;
    std::function<void()> m_act;
    QElapsedTimer m_clock;
    QTimer m_turns;
};

// The paints of a map that showed part of the file.
std::vector<MapPaint> PartialPaints(const std::vector<MapPaint>& paints, std::size_t wholeFile)
{
    std::vector<MapPaint> partial;
    for (const MapPaint& paint : paints) {
        if (paint.duringRead && paint.objects > 0 && paint.objects < wholeFile)
            partial.push_back(paint);
    }
    return partial;
}

// Notes every time a main window is shown.
class ShowWatch : public QObject {
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<CFrameWnd*>(watched) != nullptr)
            ++shows;
        return false;
    }
};

constexpr std::uint64_t kLongReadBytes = 8 << 20;
constexpr int kWaitEachTurnMs = 40;

class ReadWithWindowTest : public testing::Test {
protected:
    void SetUp() override { ClearSettings(); }

    bool Start(const QStringList& arguments)
    {
        std::vector<std::string> bytes{"daltrix"};
        for (const QString& argument : arguments)
            bytes.push_back(QFile::encodeName(argument).toStdString());
        m_app = std::make_unique<CDaltrixApp>(std::move(bytes));
        return m_app->InitInstance();
    }
    std::function<CWinApp*()> App()
    {
        return [this] { return m_app.get(); };
    }
    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->GetMainWnd()); }
    CDaltrixDoc* Doc() const { return static_cast<CDaltrixDoc*>(m_app->GetDocTemplate()->GetDocument()); }

    std::unique_ptr<CDaltrixApp> m_app;
};

// The file of the command line is open before the window shows, and the window
// is up, names the file and shows the wait cursor from the read's first report
// on; at least four times a second the map shows what has been read, where it
// shows after the read; past half a second pane 0 tells how far the read has come.
TEST_F(ReadWithWindowTest, TheWindowShowsBeforeALongReadAndPaintsWhatHasBeenRead)
{
    const GeneratedFile file(kLongReadBytes);
    const std::size_t wholeFile = file.ObjectCount();
    const ReadWatch watch(App(), kWaitEachTurnMs);
    ASSERT_TRUE(Start({file.Path()}));

    ASSERT_GE(watch.turns.size(), 10u);
    for (const ReadTurn& turn : watch.turns) {
        EXPECT_TRUE(turn.frameVisible) << "at " << turn.time << " ms, " << turn.objects << " objects read";
        EXPECT_EQ(turn.caption, QStringLiteral("big.txt - daltrix"));
    }
    EXPECT_LT(watch.turns.front().objects, wholeFile);
    EXPECT_TRUE(watch.turns.back().messagePane.startsWith(QStringLiteral("ﾌｧｲﾙを読み込み中... ")))
        << watch.turns.back().messagePane.toStdString();

    const std::vector<MapPaint> partial = PartialPaints(watch.paints, wholeFile);
    ASSERT_GE(partial.size(), 2u);
    for (const MapPaint& paint : partial)
        EXPECT_TRUE(paint.placedAsAfterRead) << "at " << paint.time << " ms";
    // A turn repaints once 200 ms have passed since the last repaint; so no two
    // repaints lie further apart than that and the longest turn.
    qint64 longestTurn = 0;
    for (std::size_t i = 1; i < watch.turns.size(); ++i)
        longestTurn = std::max(longestTurn, watch.turns[i].time - watch.turns[i - 1].time);
    qint64 previous = watch.turns.front().time;
    for (const MapPaint& paint : partial) {
        EXPECT_LE(paint.time - previous, 200 + longestTurn) << "at " << paint.time << " ms";
        previous = paint.time;
    }

    EXPECT_EQ(Doc()->GetObjects().size(), wholeFile);
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("big.txt - daltrix"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Frame()->m_statusBar.GetPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
}

// An open from the menu reads the same way: the map shows what has been read of
// the new file where the new file is placed, not where the last one was.
TEST_F(ReadWithWindowTest, AnOpenFromTheMenuPaintsWhatHasBeenReadWhereTheNewFileGoes)
{
    const ScratchFile elsewhere("MaxNorth N10d0m0s\nMinEast E20d0m0s\nRefPoint N10d0m0s E20d0m0s 0 1.0\n"
                                "MoveTo 0 0 0\nDrawTo 100 0 0\n");
    const GeneratedFile file(kLongReadBytes / 2);
    const std::size_t wholeFile = file.ObjectCount();
    ASSERT_TRUE(Start({QString::fromStdString(elsewhere.Path())}));
    const ReadWatch watch(App(), kWaitEachTurnMs);
    ASSERT_NE(m_app->OpenDocumentFile(file.Path()), nullptr);

    const std::vector<MapPaint> partial = PartialPaints(watch.paints, wholeFile);
    ASSERT_GE(partial.size(), 1u);
    for (const MapPaint& paint : partial)
        EXPECT_TRUE(paint.placedAsAfterRead) << "at " << paint.time << " ms";
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("big.txt - daltrix"));
}

// A read again goes into a document of its own: while it reads, a paint of the
// map shows the whole drawing read before, where the user left it.
TEST_F(ReadWithWindowTest, AReadAgainKeepsTheMapAsItWasUntilItIsOver)
{
    const GeneratedFile file(kLongReadBytes / 2);
    const std::size_t wholeFile = file.ObjectCount();
    ASSERT_TRUE(Start({file.Path()}));
    auto* view = static_cast<CDaltrixView*>(Frame()->GetActiveView());
    // A click zooms in where it points.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, 30));
    const CMapPlacement placement = view->m_placement;
    ASSERT_NE(placement.m_metresPerPixel, CMapPlacement::kStartMetresPerPixel);

    std::vector<CMapPlacement> placements;
    const ReadWatch watch(App(), kWaitEachTurnMs, [&] {
        placements.push_back(view->m_placement);
        // As an expose of the window would.
        view->update();
    });
    Frame()->OnCommand(ID_VIEW_RELOAD);

    ASSERT_GE(placements.size(), 2u);
    for (const CMapPlacement& during : placements) {
        EXPECT_EQ(during.m_originLat, placement.m_originLat);
        EXPECT_EQ(during.m_originLon, placement.m_originLon);
        EXPECT_EQ(during.m_metresPerPixel, placement.m_metresPerPixel);
    }
    std::size_t paintsDuringRead = 0;
    for (const MapPaint& paint : watch.paints) {
        if (!paint.duringRead)
            continue;
        ++paintsDuringRead;
        EXPECT_EQ(paint.objects, wholeFile) << "at " << paint.time << " ms";
    }
    EXPECT_GE(paintsDuringRead, 1u);
    EXPECT_EQ(Doc()->GetObjects().size(), wholeFile);
}

struct CloseCase {
    const char* name;
    bool fromCommandLine;
};

class CloseDuringReadTest : public ReadWithWindowTest, public testing::WithParamInterface<CloseCase> {};

// The window goes at once; the read goes on to its end, and then the program
// ends as after any other session: status 0, the file in the recent-file list.
TEST_P(CloseDuringReadTest, EndsTheProgramOnceTheReadIsOver)
{
    const GeneratedFile file(kLongReadBytes / 4);
    const std::size_t wholeFile = file.ObjectCount();
    std::size_t readAtClose = 0;
    const ReadWatch watch(App(), 0, [&] {
        if (readAtClose != 0 || Doc()->GetObjects().empty())
            return;
        readAtClose = Doc()->GetObjects().size();
        Frame()->close();
    });
    // A program that goes on without its window would run for ever.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program went on without its window";
        QCoreApplication::quit();
    });
    stuck.start(30000);

    std::vector<std::string> arguments{"daltrix"};
    if (GetParam().fromCommandLine)
        arguments.push_back(file.Bytes());
    m_app = std::make_unique<CDaltrixApp>(std::move(arguments));
    if (!GetParam().fromCommandLine)
        QTimer::singleShot(0, qApp, [&] { m_app->OpenDocumentFile(file.Path()); });
    EXPECT_EQ(m_app->Run(), 0);

    EXPECT_GT(readAtClose, 0u);
    EXPECT_LT(readAtClose, wholeFile);
    EXPECT_EQ(Doc()->GetObjects().size(), wholeFile);
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(Profile().value(QStringLiteral("Recent File List/File1")).toString(),
              QFileInfo(file.Path()).canonicalFilePath());
}

INSTANTIATE_TEST_SUITE_P(Reads, CloseDuringReadTest,
                         testing::Values(CloseCase{"FromTheCommandLine", true}, CloseCase{"FromTheMenu", false}),
                         CaseName());

// A file that cannot be opened shows no window, and the print switch keeps it
// hidden while its file is read.
TEST_F(ReadWithWindowTest, NoWindowShowsForAFileThatCannotBeOpenedNorForPrinting)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const GeneratedFile file(kLongReadBytes / 8);
    struct Case {
        QStringList arguments;
        std::size_t objectsRead;
    };
    for (const Case& c : {Case{{folder.filePath(QStringLiteral("missing.txt"))}, 0}, Case{{folder.path()}, 0},
                          Case{{fifo}, 0}, Case{{QStringLiteral("/p"), file.Path()}, file.ObjectCount()}}) {
        const ShowWatch watch;
        EXPECT_FALSE(Start(c.arguments)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(watch.shows, 0) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(Doc()->GetObjects().size(), c.objectsRead) << c.arguments.join(' ').toStdString();
    }
}

// /proc/self/mem opens as a regular file and fails on its first read: a read
// that fails once the window is up. The window tells it, as for a file opened
// from the menu, and stays with an empty, untitled document.
TEST_F(ReadWithWindowTest, AReadThatFailsAfterTheWindowShowsIsToldInTheWindow)
{
    const ShowWatch watch;
    QString message;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    ASSERT_TRUE(Start({QStringLiteral("/proc/self/mem")}));
    EXPECT_EQ(watch.shows, 1);
    EXPECT_TRUE(message.contains(QStringLiteral("/mem"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::system_category().message(EIO)))) << message.toStdString();
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - daltrix"));
    EXPECT_TRUE(Doc()->GetObjects().empty());
    EXPECT_TRUE(Doc()->GetPathName().empty());
}

} // namespace
