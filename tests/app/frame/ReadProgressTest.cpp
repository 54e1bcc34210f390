#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "framework/qt/PathText.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/CountedReads.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"
#include "view/DaltrixView.h"

namespace {

using ReadProgressTest = StartedAppTest;

// The wait cursor shows for the whole read, and pane 0 tells how far the read
// has come once it has run for as long as the frame is told; after the read,
// the pane is as before.
TEST_F(ReadProgressTest, AReadShowsTheWaitCursorAndOnceItHasRunAWhileHowFarItHasCome)
{
    const QString idle = Pane(0);
    struct Case {
        const char* name;
        qint64 progressTextMilliseconds;
        QString pane;
    };
    for (const Case& c :
         {Case{"at once", 0, QStringLiteral("ﾌｧｲﾙを読み込み中... 25%")}, Case{"after an hour", 3600 * 1000, idle}}) {
        SCOPED_TRACE(c.name);
        m_frame->SetReadTimings({CReadTimings{}.repaintMilliseconds, c.progressTextMilliseconds});
        m_frame->OnReadStarted();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        m_frame->OnReadProgress(50, 200);
        EXPECT_EQ(Pane(0), c.pane);
        m_frame->OnReadEnded();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Pane(0), idle);
    }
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
    std::string Bytes() const { return TextToPath(m_path); }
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
    GeoPosition origin;
    // The view's origin is the document's declared north-west corner, where the
    // view's initial update after the read puts it.
    bool placedAsAfterRead;
};

// Watches the application's reads from inside them: every turn of the event
// loop while the wait cursor shows (a zero timer fires once a turn, and a read
// turns the loop at each progress report), and every paint of the map. Each
// turn of a read may act.
class ReadWatch : public QObject {
public:
    explicit ReadWatch(const std::function<CWinApp*()>& app, std::function<void()> act = {})
        : m_app(app), m_act(std::move(act))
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
            const CMapPlacement& placement = view->GetPlacement();
            double originLat, originLon;
            doc->GetOrigin(originLat, originLon);
            paints.push_back({m_clock.elapsed(),
                              Reading(),
                              doc->GetObjects().size(),
                              {placement.m_originLat, placement.m_originLon},
                              placement.m_originLat == originLat && placement.m_originLon == originLon});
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
        turns.push_back({m_clock.elapsed(), frame->isVisible(), frame->windowTitle(),
                         frame->GetStatusBar().GetPaneText(0), doc->GetObjects().size()});
        if (m_act)
            m_act();
    }

    std::function<CWinApp*()> m_app;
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
// A read that shows all it can: the map repainted at every progress report, and
// how far the read has come from its first.
constexpr CReadTimings kShowEverything{0, 0};

class ReadWithWindowTest : public testing::Test {
protected:
    void SetUp() override { ClearSettings(); }

    bool Start(const QStringList& arguments)
    {
        std::vector<std::string> bytes{"daltrix"};
        for (const QString& argument : arguments)
            bytes.push_back(TextToPath(argument));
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
// on; the map shows what has been read, where it shows after the read, as often
// as the frame is told; pane 0 tells how far the read has come.
TEST_F(ReadWithWindowTest, TheWindowShowsBeforeALongReadAndPaintsWhatHasBeenRead)
{
    const GeneratedFile file(kLongReadBytes);
    const std::size_t wholeFile = file.ObjectCount();
    // The frame is made by the start; its first turn comes before the first report.
    const ReadWatch watch(App(), [this] { Frame()->SetReadTimings(kShowEverything); });
    ASSERT_TRUE(Start({file.Path()}));

    ASSERT_GE(watch.turns.size(), 10u);
    for (const ReadTurn& turn : watch.turns) {
        EXPECT_TRUE(turn.frameVisible) << "at " << turn.time << " ms, " << turn.objects << " objects read";
        EXPECT_EQ(turn.caption, QStringLiteral("big.txt - daltrix"));
    }
    EXPECT_LT(watch.turns.front().objects, wholeFile);
    EXPECT_TRUE(watch.turns.back().messagePane.startsWith(QStringLiteral("ﾌｧｲﾙを読み込み中... ")))
        << watch.turns.back().messagePane.toStdString();

    // Every turn once something has been read comes with a report, and so with
    // a repaint of what has been read. (Before the first object the window may
    // take more than one turn to show.)
    const std::vector<MapPaint> partial = PartialPaints(watch.paints, wholeFile);
    const auto turnsWithObjects = std::ranges::count_if(watch.turns,
                                                        [](const ReadTurn& turn) { return turn.objects > 0; });
    EXPECT_GE(watch.turns.size() - static_cast<std::size_t>(turnsWithObjects), 1u);
    EXPECT_GE(partial.size(), static_cast<std::size_t>(turnsWithObjects));
    for (const MapPaint& paint : partial)
        EXPECT_TRUE(paint.placedAsAfterRead) << "at " << paint.time << " ms";

    EXPECT_EQ(Doc()->GetObjects().size(), wholeFile);
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("big.txt - daltrix"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Frame()->GetStatusBar().GetPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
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
    Frame()->SetReadTimings(kShowEverything);
    const ReadWatch watch(App());
    ASSERT_NE(m_app->OpenDocumentFile(file.Path()), nullptr);

    const std::vector<MapPaint> partial = PartialPaints(watch.paints, wholeFile);
    ASSERT_GE(partial.size(), 1u);
    for (const MapPaint& paint : partial)
        EXPECT_TRUE(paint.placedAsAfterRead) << "at " << paint.time << " ms";
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("big.txt - daltrix"));
}

// The frame repaints what an open has read at most as often as it is told: at
// every report when it may repaint at once, never when the read is over before
// the first repaint is due.
TEST_F(ReadWithWindowTest, AnOpenRepaintsWhatItHasReadAsOftenAsTheFrameIsTold)
{
    ASSERT_TRUE(Start({}));
    struct Case {
        const char* name;
        qint64 repaintMilliseconds;
        bool repaintsAtEveryReport;
    };
    for (const Case& c : {Case{"at once", 0, true}, Case{"after an hour", 3600 * 1000, false}}) {
        SCOPED_TRACE(c.name);
        const GeneratedFile file(kLongReadBytes / 2);
        const std::size_t wholeFile = file.ObjectCount();
        Frame()->SetReadTimings({c.repaintMilliseconds, CReadTimings{}.progressTextMilliseconds});
        int reports = 0;
        CountedReads reads(*Doc(), *Frame());
        reads.duringRead = [&] { ++reports; };
        const ReadWatch watch(App());
        ASSERT_NE(m_app->OpenDocumentFile(file.Path()), nullptr);

        ASSERT_GE(reports, 2);
        const std::size_t partial = PartialPaints(watch.paints, wholeFile).size();
        EXPECT_EQ(partial, c.repaintsAtEveryReport ? static_cast<std::size_t>(reports) : 0u);
    }
}

// The map is placed once in a read, as the open places it, when the first part
// read is shown; a repaint after that only repaints, even when the file declares
// its corner again further on. Once the read is over, the open places the map at
// the corner the whole file declares.
TEST_F(ReadWithWindowTest, ARepaintDuringAnOpenNeverMovesTheMap)
{
    const auto block = [](int index) {
        return "RefPoint N35d40m" + std::to_string(index % 60) + "s E139d45m0s 0 1.0\nMoveTo 0 0 0\nDrawTo 100 0 0\n";
    };
    std::string text = "MaxNorth N35d41m0s\nMinEast E139d45m0s\n";
    constexpr int kBlocksBeforeTheSecondCorner = 30000;
    for (int i = 0; i < kBlocksBeforeTheSecondCorner; ++i)
        text += block(i);
    text += "MaxNorth N36d0m0s\nMinEast E140d0m0s\n";
    for (int i = 0; i < 3 * kBlocksBeforeTheSecondCorner; ++i)
        text += block(i);
    const ScratchFile file(text);
    ASSERT_TRUE(Start({}));
    Frame()->SetReadTimings(kShowEverything);
    const ReadWatch watch(App());
    ASSERT_NE(m_app->OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);

    const std::vector<MapPaint> partial = PartialPaints(watch.paints, Doc()->GetObjects().size());
    ASSERT_GE(partial.size(), 2u);
    EXPECT_LT(partial.front().objects, static_cast<std::size_t>(kBlocksBeforeTheSecondCorner));
    EXPECT_GT(partial.back().objects, static_cast<std::size_t>(kBlocksBeforeTheSecondCorner));
    for (const MapPaint& paint : partial) {
        EXPECT_EQ(paint.origin.lat, DmsToRadians("N35d41m0s")) << "with " << paint.objects << " objects read";
        EXPECT_EQ(paint.origin.lon, DmsToRadians("E139d45m0s")) << "with " << paint.objects << " objects read";
    }
    EXPECT_EQ(Frame()->GetActiveView()->GetPlacement().m_originLat, DmsToRadians("N36d0m0s"));
    EXPECT_EQ(Frame()->GetActiveView()->GetPlacement().m_originLon, DmsToRadians("E140d0m0s"));
}

// A read again goes into a document of its own: while it reads, a paint of the
// map shows the whole drawing read before, where the user left it.
TEST_F(ReadWithWindowTest, AReadAgainKeepsTheMapAsItWasUntilItIsOver)
{
    const GeneratedFile file(kLongReadBytes / 2);
    const std::size_t wholeFile = file.ObjectCount();
    ASSERT_TRUE(Start({file.Path()}));
    auto* view = Frame()->GetActiveView();
    // A click zooms in where it points.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, 30));
    const CMapPlacement placement = view->GetPlacement();
    ASSERT_NE(placement.m_metresPerPixel, CMapPlacement::kStartMetresPerPixel);

    std::vector<CMapPlacement> placements;
    const ReadWatch watch(App(), [&] {
        placements.push_back(view->GetPlacement());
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

void PrintTo(const CloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloseDuringReadTest : public ReadWithWindowTest, public testing::WithParamInterface<CloseCase> {};

// The window goes at once; the read goes on to its end, and then the program
// ends as after any other session: status 0, the file in the recent-file list.
TEST_P(CloseDuringReadTest, EndsTheProgramOnceTheReadIsOver)
{
    const GeneratedFile file(kLongReadBytes / 4);
    const std::size_t wholeFile = file.ObjectCount();
    std::size_t readAtClose = 0;
    const ReadWatch watch(App(), [&] {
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
