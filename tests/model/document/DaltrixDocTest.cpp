/*
 * Opens, clears and reloads a document and checks what its views, selection observer and read
 * progress hear of it. The Opening tests write a text to a scratch file and open it. The Reloading
 * tests start from a ShownFile, which attaches its observer and view after the first read and
 * selection, so that what they record comes from the reload. A successful reload is compared with
 * a new document that opens the same file, and a failed one with the state noted before it.
 */
#include "model/document/DaltrixDoc.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "model/reading/ReadProgress.h"
#include "model/scenery/Geo.h"
#include "tests/support/FileEdits.h"
#include "tests/support/RecordingSelectionObserver.h"
#include "tests/support/ScratchFile.h"

namespace {

struct CountingView : CDocumentView {
    void OnUpdate(CDocumentView*, long) override { ++updates; }
    int updates = 0;
};

class Opening : public testing::Test {
protected:
    // The ScratchFile object ends with this call, so a test that needs the path afterwards has to
    // hold one of its own.
    bool Read(std::string_view text)
    {
        const ScratchFile file(text);
        return m_doc.OnOpenDocument(file.Path());
    }

    // The test framework builds a new fixture for each test, so no test sees what another one
    // opened.
    CDaltrixDoc m_doc;
};

// It ends in a newline so that path lines can be appended directly. Without any path it still
// opens a block that SelectLine can select.
constexpr const char* kRef = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\n";

// The reader's tests check what each line of the worked example gives;
// the document takes it whole, tells its views once and starts the map at the
// declared north-west corner.
TEST_F(Opening, TheWorkedExample)
{
    CountingView view;
    m_doc.AddView(&view);
    // The macro has to expand to a string literal, because it is joined to the path as adjacent
    // literals.
    ASSERT_TRUE(m_doc.OnOpenDocument(DALTRIX_TEST_DATA "/worked-example.txt"));
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(m_doc.GetLinesRead(), 18);
    ASSERT_EQ(m_doc.GetObjects().size(), 2u);
    EXPECT_EQ(m_doc.GetObjects()[1]->GetLineNumber(), 15);
    EXPECT_EQ(m_doc.GetFileStamp(), StampOfFile(DALTRIX_TEST_DATA "/worked-example.txt"));

    double lat, lon;
    m_doc.GetOrigin(lat, lon);
    // The origin is compared without a tolerance: the document has to hold the very double that
    // DmsToRadians gives for the declared text.
    EXPECT_EQ(lat, DmsToRadians("N35d41m0s"));
    EXPECT_EQ(lon, DmsToRadians("E139d45m0s"));
}

TEST_F(Opening, AnEmptyFile)
{
    CountingView view;
    m_doc.AddView(&view);
    // A file without lines is a successful read: the view is told once as for a full one, and with
    // no extent declared the origin is 0, 0.
    EXPECT_TRUE(Read(""));
    EXPECT_EQ(view.updates, 1);
    EXPECT_TRUE(m_doc.GetObjects().empty());
    EXPECT_EQ(m_doc.GetLinesRead(), 0);
    double lat, lon;
    m_doc.GetOrigin(lat, lon);
    EXPECT_EQ(lat, 0.0);
    EXPECT_EQ(lon, 0.0);
}

TEST_F(Opening, ClearsTheEarlierDocument)
{
    ASSERT_TRUE(Read("MaxNorth N1d0m0s\n" + std::string(kRef)));
    ASSERT_TRUE(m_doc.SelectLine(2));
    ASSERT_TRUE(Read("MinNorth N1d0m0s\n"));
    EXPECT_TRUE(m_doc.GetObjects().empty());
    EXPECT_EQ(m_doc.GetSelected(), nullptr);
    EXPECT_EQ(m_doc.GetSelectedLine(), -1);
    EXPECT_EQ(m_doc.GetContents().GetMaxNorth(), std::nullopt);
    EXPECT_EQ(m_doc.GetContents().GetMinNorth(), DmsToRadians("N1d0m0s"));
}

TEST_F(Opening, FilesThatCannotBeOpened)
{
    CountingView view;
    m_doc.AddView(&view);
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 1 0 1\n"));
    // The successful read has told the view once; counting starts again so that the failed opens
    // have to leave it at 0.
    view.updates = 0;

    EXPECT_FALSE(m_doc.OnOpenDocument("/nonexistent/daltrix/scenery.txt"));
    EXPECT_EQ(m_doc.GetOpenError(), std::errc::no_such_file_or_directory);
    // A failed open leaves the document empty, whereas a failed Reload keeps the old objects.
    EXPECT_TRUE(m_doc.GetObjects().empty());

    const ScratchFile folder("");
    EXPECT_FALSE(m_doc.OnOpenDocument(folder.Folder().string()));
    EXPECT_EQ(m_doc.GetOpenError(), std::errc::is_a_directory);

    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends. The
    // document has to refuse both instead of reading them, or the test would hang.
    const std::string fifo = (folder.Folder() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(m_doc.OnOpenDocument(fifo));
    EXPECT_FALSE(m_doc.OnOpenDocument("/dev/zero"));
    EXPECT_EQ(view.updates, 0);
}

TEST_F(Opening, ANewDocumentClearsAndForgetsThePath)
{
    const ScratchFile file(std::string(kRef) + "MoveTo 1 0 1\n");
    ASSERT_TRUE(m_doc.OnOpenDocument(file.Path()));
    // The title is the last part of the path set here, so this check relies on ScratchFile calling
    // its file scenery.txt.
    m_doc.SetPathName(file.Path());
    EXPECT_EQ(m_doc.GetTitle(), "scenery.txt");
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_TRUE(m_doc.GetObjects().empty());
    EXPECT_EQ(m_doc.GetPathName(), "");
}

// Keeps the order of the calls as words, the position of each progress call, and the file size
// that was reported last.
struct RecordingProgress : CReadProgress {
    void OnReadStarted() override { events.push_back("started"); }
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override
    {
        events.push_back("progress");
        positions.push_back(bytesRead);
        size = fileSize;
    }
    void OnReadEnded() override { events.push_back("ended"); }

    std::vector<std::string> events;
    std::vector<std::uint64_t> positions;
    std::uint64_t size = 0;
};

TEST_F(Opening, TellsHowFarALongReadHasCome)
{
    RecordingProgress progress;
    m_doc.SetReadProgress(&progress);
    std::string text(kRef);
    for (int i = 0; i < 40000; ++i)
        text += "DrawTo 1 0 2\n";
    ASSERT_TRUE(Read(text));
    ASSERT_EQ(progress.events, (std::vector<std::string>{"started", "progress", "progress", "ended"}));
    // A DrawTo line here is 13 bytes and the reference line is longer, so 16384 lines take at
    // least 16384 * 13 = 212992 bytes. Reading by blocks may already have gone further, so the
    // positions are checked against bounds and not exact values.
    EXPECT_EQ(progress.size, text.size());
    // At lines 16384 and 32768, with the reading done a block at a time.
    EXPECT_GE(progress.positions[0], 16384u * 13);
    EXPECT_GT(progress.positions[1], progress.positions[0]);
    EXPECT_LE(progress.positions[1], text.size());

    // A file that does not open starts no read.
    progress.events.clear();
    EXPECT_FALSE(m_doc.OnOpenDocument("/nonexistent/scenery.txt"));
    EXPECT_TRUE(progress.events.empty());
}

} // namespace

// Two objects: A from line 2 and B from line 5, each a line of 200 metres east to
// west through its reference point; B's lies 50 km north of A's.
constexpr const char* kTwoObjects = "MaxNorth N36d0m0s\n"
                                    "RefPoint N35d40m0s E139d45m0s 0 1.0\n"
                                    "MoveTo -100 0 0\n"
                                    "DrawTo 100 0 0\n"
                                    "RefPoint N36d7m0s E139d45m0s 0 1.0\n"
                                    "MoveTo -100 0 0\n"
                                    "DrawTo 100 0 0\n";

// A document read from its file, which it names, with the object of the line
// selected (none for -1) as a click on its reference point selects it, and an
// observer and a view that count what they hear from then on.
struct ShownFile {
    explicit ShownFile(int selectedLine)
    {
        EXPECT_TRUE(doc.OnOpenDocument(file.Path()));
        doc.SetPathName(file.Path());
        // Each segment runs through its own reference point, so a click there is at distance 0
        // from it and 50 km from the other object. The value -1 matches no line, so nothing is
        // clicked.
        for (const auto& object : doc.GetObjects()) {
            if (object->GetLineNumber() == selectedLine)
                doc.SelectNearest(object->GetRefLat(), object->GetRefLon());
        }
        EXPECT_EQ(doc.GetSelectedLine(), selectedLine);
        doc.SetSelectionObserver(&selection);
        doc.AddView(&view);
    }

    // Held as a member so that a test can rewrite, remove or replace the file between the first
    // read and the reload.
    ScratchFile file{kTwoObjects};
    CDaltrixDoc doc;
    RecordingSelectionObserver selection;
    CountingView view;
};

// The path's vertices as numbers, to compare two reads of one file.
std::vector<std::tuple<double, double, double, int>> VerticesOf(const CSceneryObject& object)
{
    // Tuples compare member by member, so one EXPECT_EQ checks a whole path, exactly and in order.
    std::vector<std::tuple<double, double, double, int>> vertices;
    for (int i = 0; i < object.GetVertexCount(); ++i)
        vertices.emplace_back(object.GetPath()[i].lat, object.GetPath()[i].lon, object.GetPath()[i].alt,
                              object.GetPath()[i].penDown);
    return vertices;
}

TEST(Reloading, ReadsTheFileAgainAndKeepsTheSelectedBlock)
{
    struct Case {
        const char* name;
        int selectedLine;
        std::string changed;
        int selectedAfter;
    };
    const std::string longerB = std::string(kTwoObjects) + "DrawTo 100 0 100\n";
    const std::string noteBeforeB = "MaxNorth N36d0m0s\n"
                                    "RefPoint N35d40m0s E139d45m0s 0 1.0\n"
                                    "MoveTo -100 0 0\n"
                                    "DrawTo 100 0 0\n"
                                    "; a note\n"
                                    "RefPoint N36d7m0s E139d45m0s 0 1.0\n"
                                    "MoveTo -100 0 0\n"
                                    "DrawTo 100 0 0\n";
    const std::string withoutB = "MaxNorth N36d7m0s\nRefPoint N35d40m0s E139d45m0s 0 1.0\nMoveTo -100 0 0\n";
    const Case cases[] = {
        {"B drawn further", 5, longerB, 5},
        {"a note moves B down", 5, noteBeforeB, 6},
        {"a note after A leaves it in its place", 2, noteBeforeB, 2},
        {"B gone", 5, withoutB, -1},
        {"nothing selected", -1, longerB, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the observer's list and the view's count start empty.
        ShownFile shown(c.selectedLine);
        WriteInPlace(shown.file.Path(), c.changed);
        ASSERT_TRUE(shown.doc.Reload());
        EXPECT_FALSE(shown.doc.GetOpenError());

        // This document never saw the old text, so its objects, line count and extent are what the
        // reload has to arrive at.
        CDaltrixDoc fresh;
        ASSERT_TRUE(fresh.OnOpenDocument(shown.file.Path()));
        const CDaltrixDoc& doc = shown.doc;
        ASSERT_EQ(doc.GetObjects().size(), fresh.GetObjects().size());
        for (std::size_t i = 0; i < fresh.GetObjects().size(); ++i) {
            EXPECT_EQ(doc.GetObjects()[i]->GetLineNumber(), fresh.GetObjects()[i]->GetLineNumber());
            EXPECT_EQ(VerticesOf(*doc.GetObjects()[i]), VerticesOf(*fresh.GetObjects()[i]));
        }
        EXPECT_EQ(doc.GetLinesRead(), fresh.GetLinesRead());
        EXPECT_EQ(doc.GetContents().GetMaxNorth(), fresh.GetContents().GetMaxNorth());
        EXPECT_EQ(doc.GetFileStamp(), StampOfFile(shown.file.Path()));

        EXPECT_EQ(doc.GetSelectedLine(), c.selectedAfter);
        EXPECT_EQ(doc.GetSelected() == nullptr, c.selectedAfter < 0);
        if (doc.GetSelected() != nullptr) {
            EXPECT_EQ(doc.GetSelected()->GetLineNumber(), c.selectedAfter);
        }
        // The observer hears exactly one line per reload, even if the selection stays on its line
        // or there is none: {2} for A left in place, {-1} for nothing selected.
        EXPECT_EQ(shown.selection.lines, std::vector<int>{c.selectedAfter});
        EXPECT_EQ(shown.view.updates, 1);
    }
}

// Whatever stops the read, the document keeps what it showed, the selection
// included, and says why.
TEST(Reloading, AReadThatFailsChangesNothing)
{
    struct Case {
        const char* name;
        // Makes the next Reload fail, by changing either the file or the path that the document
        // names. It runs after the old state has been noted.
        std::function<void(ShownFile&)> spoil;
        std::errc error;
    };
    const Case cases[] = {
        {"file deleted", [](ShownFile& shown) { std::filesystem::remove(shown.file.Path()); },
         std::errc::no_such_file_or_directory},
        {"folder in its place",
         [](ShownFile& shown) {
             // The file has to go first, because a directory cannot be created under a name that a
             // file still holds.
             std::filesystem::remove(shown.file.Path());
             std::filesystem::create_directory(shown.file.Path());
         },
         std::errc::is_a_directory},
        // A file that opens and then fails to read.
        {"read error", [](ShownFile& shown) { shown.doc.SetPathName("/proc/self/mem"); }, std::errc::io_error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownFile shown(5);
        const CDaltrixDoc& doc = shown.doc;
        // The addresses are noted, not just the contents, so that the checks below tell the old
        // objects from equal ones built again.
        const CSceneryObject* selected = doc.GetSelected();
        const CSceneryObject* first = doc.GetObjects()[0].get();
        const CFileStamp stamp = doc.GetFileStamp();

        // The last case leaves the file alone and names /proc/self/mem. That opens, but its first
        // bytes stand for address 0, which is normally not mapped, so reading them gives an I/O
        // error.
        c.spoil(shown);
        EXPECT_FALSE(shown.doc.Reload());
        EXPECT_EQ(doc.GetOpenError(), c.error);
        ASSERT_EQ(doc.GetObjects().size(), 2u);
        EXPECT_EQ(doc.GetObjects()[0].get(), first);
        EXPECT_EQ(doc.GetObjects()[0]->GetVertexCount(), 2);
        EXPECT_EQ(doc.GetSelected(), selected);
        EXPECT_EQ(doc.GetSelectedLine(), 5);
        // The count is still that of the seven lines in kTwoObjects.
        EXPECT_EQ(doc.GetLinesRead(), 7);
        EXPECT_EQ(doc.GetFileStamp(), stamp);
        EXPECT_TRUE(shown.selection.lines.empty());
        EXPECT_EQ(shown.view.updates, 0);
    }
}

// While the file is read again the document holds the old drawing whole, so that
// a window painting meanwhile shows it; the read reports as any other.
TEST(Reloading, TheOldDrawingStaysWhileTheFileIsRead)
{
    // Looks into the document from within the read, at each progress call. It needs at least one
    // object there, since it asks the first for its vertices.
    struct WatchingProgress : RecordingProgress {
        explicit WatchingProgress(const CDaltrixDoc& shown) : doc(shown) {}
        void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override
        {
            // The base class still records the event, which the checks of "started" and "ended" go
            // by.
            RecordingProgress::OnReadProgress(bytesRead, fileSize);
            objectsSeen.push_back(doc.GetObjects().size());
            verticesSeen.push_back(doc.GetObjects()[0]->GetVertexCount());
        }
        const CDaltrixDoc& doc;
        std::vector<std::size_t> objectsSeen;
        std::vector<int> verticesSeen;
    };
    ShownFile shown(-1);
    WatchingProgress progress(shown.doc);
    // An interval of 1 gives a report after each line. It is set after ShownFile has done its
    // first read, so only the reload is recorded.
    shown.doc.SetReadProgress(&progress, 1);
    WriteInPlace(shown.file.Path(), std::string(kTwoObjects) + kRef + "MoveTo 0 0 0\nDrawTo 1 0 1\n");

    ASSERT_TRUE(shown.doc.Reload());
    ASSERT_FALSE(progress.events.empty());
    EXPECT_EQ(progress.events.front(), "started");
    EXPECT_EQ(progress.events.back(), "ended");
    // The new text has 7 + 3 = 10 lines and so gives ten reports. Each still finds the two old
    // objects and A's two vertices; the third object appears only once the read is done.
    EXPECT_EQ(progress.objectsSeen, std::vector<std::size_t>(10, 2u));
    EXPECT_EQ(progress.verticesSeen, std::vector<int>(10, 2));
    EXPECT_EQ(shown.doc.GetObjects().size(), 3u);
}
