#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/frame/FileFollower.h"
#include "framework/qt/FileWatcher.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/CountedReads.h"
#include "tests/support/FileEdits.h"
#include "tests/support/NothingToDraw.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/Wait.h"
#include "view/DaltrixView.h"

namespace {

const QString kIdle = QStringLiteral("ﾚﾃﾞｨ");
const QString kGone = QStringLiteral("ﾌｧｲﾙが見つかりません。前回の内容を表示中");

QString CannotReadNotice(int error)
{
    return QStringLiteral("ﾌｧｲﾙを読み込めません (%1)。前回の内容を表示中")
        .arg(QString::fromLocal8Bit(std::generic_category().message(error)));
}

// The objects start on lines 3, 6, 9 and on, each a line of 10 km east to west
// through its reference point, 9 km north of the one before.
std::string SceneryOf(int objects)
{
    std::string text = "MaxNorth N1d0m0s\nMinEast E0d0m0s\n";
    for (int i = 0; i < objects; ++i)
        text += "RefPoint N0d" + std::to_string(5 * i) + "m0s E0d10m0s 0 1.0\nMoveTo -5000 0 0\nDrawTo 5000 0 0\n";
    return text;
}

using Vertices = std::vector<std::tuple<int, double, double, int>>;

// Every object's line and vertices.
Vertices DrawingOf(const CDaltrixDoc& doc)
{
    Vertices vertices;
    for (const auto& object : doc.GetObjects()) {
        for (int i = 0; i < object->GetVertexCount(); ++i)
            vertices.emplace_back(object->GetLineNumber(), object->GetPath()[i].lat, object->GetPath()[i].lon,
                                  object->GetPath()[i].penDown);
    }
    return vertices;
}

// The document holds what a read of the file as it is now gives.
bool ShowsTheFileAsItIs(const CDaltrixDoc& doc, const std::string& path)
{
    CDaltrixDoc fresh;
    return fresh.OnOpenDocument(path) && DrawingOf(doc) == DrawingOf(fresh)
        && doc.GetContents().GetMaxNorth() == fresh.GetContents().GetMaxNorth();
}

bool HasRed(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::red))
                return true;
        }
    }
    return false;
}

// The test runs without root's right to read every file while it lives, when it
// runs as root; the saved user lets it take that right back.
class WithoutRoot {
public:
    WithoutRoot() : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot) {
            EXPECT_EQ(::seteuid(65534), 0) << "cannot become the user nobody";
        }
    }
    WithoutRoot(const WithoutRoot&) = delete;
    WithoutRoot& operator=(const WithoutRoot&) = delete;
    ~WithoutRoot()
    {
        if (m_wasRoot) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    bool m_wasRoot;
};

// The tests' quiet time: short, since a test's writes are all done before the
// event that tells of the first is handled.
constexpr int kQuiet = 50;

class FileFollowerTest : public StartedAppTest {
protected:
    void SetUp() override
    {
        StartedAppTest::SetUp();
        m_frame->GetFileFollower().SetQuietMilliseconds(kQuiet);
    }

    CDaltrixDoc& Doc() const { return *m_frame->GetActiveDocument(); }
    CDaltrixView& View() const { return *m_frame->GetActiveView(); }
    void Open(const ScratchFile& file)
    {
        ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);
    }

    testing::AssertionResult WaitUntilShown(const ScratchFile& file)
    {
        return WaitUntil("whether the map shows the file as it is", true,
                         [&] { return ShowsTheFileAsItIs(Doc(), file.Path()); });
    }
    testing::AssertionResult WaitForPane0(const QString& text)
    {
        return WaitUntil("pane 0", text, [this] { return Pane(0); });
    }
    // Time for any read that were still to come to come.
    static void Silence() { QTest::qWait(10 * kQuiet); }

    void Command(unsigned int id) { m_frame->OnCommand(id); }

    // The pixel of the reference point of the object of that line.
    QPoint PixelOfLine(int line) const
    {
        double x = -1;
        double y = -1;
        for (const auto& object : Doc().GetObjects()) {
            if (object->GetLineNumber() == line)
                View().GetPlacement().GeoToPixel(object->GetRefLat(), object->GetRefLon(), x, y);
        }
        return {static_cast<int>(x), static_cast<int>(y)};
    }
};

// F5 reads the file again at the placement and in the mode the user left, and
// the selected block stays selected, wherever its RefPoint line went.
TEST_F(FileFollowerTest, F5ReadsTheFileAgainKeepingPlacementModeAndTheSelectedBlock)
{
    struct Case {
        const char* name;
        std::string changed;
        QString selectionPane;
        bool red;
    };
    const std::string two = SceneryOf(2);
    const std::string noteAbove = two.substr(0, two.find("RefPoint N0d5m")) + "; a note\n"
        + two.substr(two.find("RefPoint N0d5m"));
    const Case cases[] = {
        {"the selected block drawn further", two + "DrawTo 100 0 100\n", QStringLiteral("6"), true},
        {"a line above the selected block", noteAbove, QStringLiteral("7"), true},
        {"the selected block gone", two.substr(0, two.find("RefPoint N0d5m")), QStringLiteral("-1"), false},
    };
    EXPECT_EQ(Action(ID_VIEW_RELOAD)->shortcut(), QKeySequence(Qt::Key_F5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFile file(two);
        Open(file);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PixelOfLine(6));
        QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
        ASSERT_TRUE(View().rect().contains(PixelOfLine(6)));
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PixelOfLine(6));
        ASSERT_EQ(Pane(3), QStringLiteral("6"));
        const CMapPlacement placement = View().GetPlacement();
        ASSERT_NE(placement.m_metresPerPixel, CMapPlacement::kStartMetresPerPixel);

        WriteInPlace(file.Path(), c.changed);
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
        QTest::keyClick(m_frame, Qt::Key_F5);
        EXPECT_TRUE(ShowsTheFileAsItIs(Doc(), file.Path()));
        EXPECT_EQ(View().GetPlacement().m_originLat, placement.m_originLat);
        EXPECT_EQ(View().GetPlacement().m_originLon, placement.m_originLon);
        EXPECT_EQ(View().GetPlacement().m_metresPerPixel, placement.m_metresPerPixel);
        EXPECT_EQ(View().GetZoomMode(), 0);
        EXPECT_EQ(Pane(3), c.selectionPane);
        EXPECT_EQ(HasRed(View().grab().toImage()), c.red);
        QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    }
}

TEST_F(FileFollowerTest, AnEditSavedInPlaceIsShownOnceTheFileIsQuiet)
{
    const ScratchFile file(SceneryOf(2));
    Open(file);
    const CountedReads reads(Doc(), *m_frame);
    WriteInPlace(file.Path(), SceneryOf(3));
    ASSERT_TRUE(WaitUntilShown(file));
    Silence();
    EXPECT_EQ(reads.started, 1);
    EXPECT_EQ(Pane(0), kIdle);
}

TEST_F(FileFollowerTest, ASaveThatRenamesANewFileOverItIsShownAndTheNewFileFollowed)
{
    const ScratchFile file(SceneryOf(2));
    Open(file);
    SaveByRename(file.Path(), SceneryOf(3));
    ASSERT_TRUE(WaitUntilShown(file));
    WriteInPlace(file.Path(), SceneryOf(1));
    ASSERT_TRUE(WaitUntilShown(file));
    EXPECT_EQ(Doc().GetObjects().size(), 1u);
}

// A deleted file leaves the drawing as it is, even for F5, and pane 0 says so
// without a message box; the file is shown again once it is back.
TEST_F(FileFollowerTest, ADeletedFileKeepsTheDrawingUntilItIsBack)
{
    const ScratchFile file(SceneryOf(2));
    Open(file);
    const Vertices shown = DrawingOf(Doc());
    std::filesystem::remove(file.Path());
    ASSERT_TRUE(WaitForPane0(kGone));
    EXPECT_EQ(DrawingOf(Doc()), shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Command(ID_VIEW_RELOAD);
    EXPECT_EQ(Pane(0), kGone);
    EXPECT_EQ(DrawingOf(Doc()), shown);
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("scenery.txt - daltrix"));

    WriteInPlace(file.Path(), SceneryOf(3));
    ASSERT_TRUE(WaitUntilShown(file));
    EXPECT_TRUE(WaitForPane0(kIdle));
}

// The writer stops in the middle of a line for a while: the map shows what the
// file holds, and all of it once the writer is done.
TEST_F(FileFollowerTest, AHalfWrittenFileShowsWhatItHoldsAndTheRestOnceWritten)
{
    const ScratchFile file(SceneryOf(1));
    Open(file);
    const std::string whole = SceneryOf(3);
    const std::size_t cut = whole.size() - std::string("00 0 0\n").size();
    WriteInPlace(file.Path(), whole.substr(0, cut));
    ASSERT_TRUE(WaitUntilShown(file));
    EXPECT_EQ(Doc().GetObjects().size(), 3u);

    Append(file.Path(), whole.substr(cut));
    ASSERT_TRUE(WaitUntilShown(file));
    CDaltrixDoc whole3;
    ASSERT_TRUE(whole3.OnOpenDocument(file.Path()));
    EXPECT_EQ(DrawingOf(Doc()), DrawingOf(whole3));
}

// The file changes while it is read: the change is heard during the read, and
// one more read follows once the read has returned, never one inside it.
TEST_F(FileFollowerTest, AChangeDuringAReadLeadsToExactlyOneMoreReadAfterIt)
{
    const ScratchFile file(SceneryOf(20));
    Open(file);
    auto* watcher = m_frame->findChild<CFileWatcher*>();
    ASSERT_NE(watcher, nullptr);
    CountedReads reads(Doc(), *m_frame, 1);
    bool heardDuringRead = false;
    QObject::connect(watcher, &CFileWatcher::Changed, [&] { heardDuringRead = heardDuringRead || reads.running > 0; });
    bool appended = false;
    reads.duringRead = [&] {
        if (reads.started != 1 || std::exchange(appended, true))
            return;
        Append(file.Path(), "RefPoint N0d30m0s E0d10m0s 0 1.0\nMoveTo -100 0 0\nDrawTo 100 0 0\n");
        EXPECT_TRUE(WaitUntil("whether the change was heard during the read", true, [&] { return heardDuringRead; }));
    };

    Command(ID_VIEW_RELOAD);
    EXPECT_TRUE(heardDuringRead);
    EXPECT_EQ(reads.started, 1);
    ASSERT_TRUE(WaitUntil("the reads started and running", std::pair(2, 0),
                          [&] { return std::pair(reads.started, reads.running); }));
    Silence();
    EXPECT_EQ(reads.started, 2);
    EXPECT_EQ(reads.deepest, 1);
    EXPECT_TRUE(ShowsTheFileAsItIs(Doc(), file.Path()));
}

// The file changes while it is opened, before it is watched.
TEST_F(FileFollowerTest, AFileChangedWhileItIsOpenedIsReadAgainAfterwards)
{
    const ScratchFile file(SceneryOf(20));
    CountedReads reads(Doc(), *m_frame, 1);
    reads.duringRead = [&] {
        if (reads.started == 1 && std::filesystem::file_size(file.Path()) == SceneryOf(20).size())
            Append(file.Path(), "RefPoint N0d30m0s E0d10m0s 0 1.0\nMoveTo -100 0 0\nDrawTo 100 0 0\n");
    };
    Open(file);
    ASSERT_TRUE(WaitUntilShown(file));
    EXPECT_EQ(Doc().GetObjects().size(), 21u);
    Silence();
    EXPECT_EQ(reads.started, 2);
}

// No message box: pane 0 tells why, and the drawing read last stays.
TEST_F(FileFollowerTest, AFileThatCannotBeReadKeepsTheDrawingAndPaneZeroSaysWhy)
{
    const ScratchFile file(SceneryOf(2));
    ASSERT_EQ(::chmod(file.Folder().c_str(), 0755), 0);
    Open(file);
    const Vertices shown = DrawingOf(Doc());
    ASSERT_EQ(::chmod(file.Path().c_str(), 0), 0);
    {
        const WithoutRoot unprivileged;
        ASSERT_TRUE(WaitForPane0(CannotReadNotice(EACCES)));
    }
    EXPECT_EQ(DrawingOf(Doc()), shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_EQ(::chmod(file.Path().c_str(), 0644), 0);
    ASSERT_TRUE(WaitForPane0(kIdle));
    EXPECT_TRUE(ShowsTheFileAsItIs(Doc(), file.Path()));
}

TEST_F(FileFollowerTest, AfterCtrlNTheFileIsNoLongerFollowed)
{
    const ScratchFile file(SceneryOf(2));
    Open(file);
    EXPECT_TRUE(Action(ID_VIEW_RELOAD)->isEnabled());
    const CountedReads reads(Doc(), *m_frame);
    Command(ID_FILE_NEW);
    EXPECT_FALSE(Action(ID_VIEW_RELOAD)->isEnabled());
    WriteInPlace(file.Path(), SceneryOf(3));
    Silence();
    EXPECT_EQ(reads.started, 0);
    EXPECT_TRUE(Doc().GetObjects().empty());
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Untitled - daltrix"));
}

// Opening the file that is shown reads nothing: the map follows the file anyway.
TEST_F(FileFollowerTest, OpeningTheShownFileAgainReadsNothingAndTheFileStaysFollowed)
{
    const ScratchFile file(SceneryOf(2));
    Open(file);
    const CountedReads reads(Doc(), *m_frame);
    Open(file);
    EXPECT_EQ(reads.started, 0);
    WriteInPlace(file.Path(), SceneryOf(3));
    ASSERT_TRUE(WaitUntilShown(file));
}

// Pane 0 says so after any read that found not a single object, and keeps saying
// so after a prompt, until a read finds one or the document is closed.
TEST_F(FileFollowerTest, AFileWithNothingToDrawIsToldInPaneZero)
{
    const QString nothing = QStringLiteral("ﾌｧｲﾙに描画するものがありません");
    for (const NothingToDraw& c : NothingToDrawFiles()) {
        SCOPED_TRACE(c.name);
        const ScratchFile file(c.bytes);
        Open(file);
        EXPECT_EQ(Pane(0), nothing);
        m_frame->SetMessageText(QStringLiteral("a prompt"));
        m_frame->SetMessageText({});
        EXPECT_EQ(Pane(0), nothing);

        WriteInPlace(file.Path(), SceneryOf(1));
        ASSERT_TRUE(WaitForPane0(kIdle));
        WriteInPlace(file.Path(), c.bytes);
        ASSERT_TRUE(WaitForPane0(nothing));
        Command(ID_FILE_NEW);
        EXPECT_EQ(Pane(0), kIdle);
    }
}

} // namespace
