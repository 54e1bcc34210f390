/*
 * Writes short scenery texts to scratch files, has CDaltrixDoc read them and checks the objects,
 * extents and line count that result. Expected paths are built with CSceneryObject's own MoveTo
 * and DrawTo, so coordinates can be compared exactly. The Reader tests open files into the
 * fixture's document, which several reads in one test share. The Reloading tests start from a
 * ShownFile, change or spoil what lies on disk, call Reload, and then check both the document and
 * what its observer and view were told.
 */
#include "DaltrixDoc.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "FileEdits.h"
#include "Geo.h"
#include "ReadProgress.h"
#include "RecordingSelectionObserver.h"
#include "ScratchFile.h"

namespace {

// A vertex as metres east, north and up of its object's reference point, with its pen.
struct Offset {
    // A line of the file gives east, up, north, while this gives east, north, up: the file's 1 2 3
    // is written {1, 3, 2} here.
    double east, north, alt;
    int penDown;
};

// The path an object of this reference and scale makes from these offsets,
// given without rotation.
std::vector<PathVertex> PathOf(const CSceneryObject& like, const std::vector<Offset>& offsets)
{
    CSceneryObject expected;
    expected.m_refLat = like.m_refLat;
    expected.m_refLon = like.m_refLon;
    // With scale 1 the offsets go in unchanged, so callers give metres as they are after the
    // object's own scale has been applied.
    expected.SetScale(1.0);
    for (const Offset& o : offsets) {
        if (o.penDown)
            expected.DrawTo(o.east, o.north, o.alt);
        else
            expected.MoveTo(o.east, o.north, o.alt);
    }
    // m_vertexCount, not the size of m_path, says how many vertices belong to the path.
    return {expected.m_path.begin(), expected.m_path.begin() + expected.m_vertexCount};
}

void ExpectPath(const CSceneryObject& object, const std::vector<Offset>& offsets)
{
    const std::vector<PathVertex> expected = PathOf(object, offsets);
    // The assertion leaves only this helper, not the calling test. It has to come before the loop,
    // which would otherwise index m_path by a count the object may not have reached.
    ASSERT_EQ(object.m_vertexCount, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(object.m_path[i].lat, expected[i].lat) << "vertex " << i;
        EXPECT_EQ(object.m_path[i].lon, expected[i].lon) << "vertex " << i;
        EXPECT_EQ(object.m_path[i].alt, expected[i].alt) << "vertex " << i;
        EXPECT_EQ(object.m_path[i].penDown, expected[i].penDown) << "vertex " << i;
    }
}

struct CountingView : CDocumentView {
    void OnUpdate(CDocumentView*, long) override { ++updates; }
    int updates = 0;
};

class Reader : public testing::Test {
protected:
    bool Read(std::string_view text)
    {
        // The ScratchFile object lasts only for this call. A test that needs the path afterwards,
        // to reopen the file or to name it, holds a ScratchFile of its own.
        const ScratchFile file(text);
        return m_doc.OnOpenDocument(file.Path());
    }
    // at() throws when the object was not made, which fails the test instead of reading past the
    // end of the vector.
    const CSceneryObject& Object(std::size_t i) { return *m_doc.m_objects.at(i); }

    CDaltrixDoc m_doc;
};

constexpr const char* kRef = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\n";

TEST_F(Reader, WorkedExample)
{
    CountingView view;
    m_doc.AddView(&view);
    ASSERT_TRUE(m_doc.OnOpenDocument(DALTRIX_TEST_DATA "/worked-example.txt"));
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(m_doc.m_linesRead, 18);
    ASSERT_EQ(m_doc.m_objects.size(), 2u);

    double lat, lon;
    m_doc.GetOrigin(lat, lon);
    EXPECT_EQ(lat, DmsToRadians("N35d41m0s"));
    EXPECT_EQ(lon, DmsToRadians("E139d45m0s"));
    EXPECT_EQ(m_doc.m_minNorth, DmsToRadians("N35d40m0s"));
    EXPECT_EQ(m_doc.m_maxEast, DmsToRadians("E139d46m0s"));

    const CSceneryObject& a = Object(0);
    EXPECT_EQ(a.GetLineNumber(), 5);
    EXPECT_EQ(a.m_refLat, DmsToRadians("N35d40m30s"));
    EXPECT_EQ(a.m_scale, 1.0);
    EXPECT_EQ(a.m_pointBase, 0);
    EXPECT_EQ(a.m_pointCount, 4);
    // Four points but five vertices: the outline comes back to its first corner.
    ExpectPath(a, {{0, 0, 0, 0}, {100, 0, 0, 1}, {100, 50, 0, 1}, {0, 50, 0, 1}, {0, 0, 0, 1}});

    const CSceneryObject& b = Object(1);
    EXPECT_EQ(b.GetLineNumber(), 15);
    EXPECT_EQ(b.m_scale, 2.0);
    ExpectPath(b,
               {{-30, -20, 0, 0},
                {-30, 20, 0, 1},
                {30, 20, 0, 1},
                {30, -20, 0, 1},
                {-30, -20, 0, 1},
                {0, 0, 0, 0},
                {80, 0, 0, 1}});
}

TEST_F(Reader, EmptyFile)
{
    CountingView view;
    m_doc.AddView(&view);
    // A file without a single line is still a document: opening succeeds and the view is told
    // once, just as for a file with content.
    EXPECT_TRUE(Read(""));
    EXPECT_EQ(view.updates, 1);
    EXPECT_TRUE(m_doc.m_objects.empty());
    EXPECT_EQ(m_doc.m_linesRead, 0);
    double lat, lon;
    m_doc.GetOrigin(lat, lon);
    EXPECT_EQ(lat, 0.0);
    EXPECT_EQ(lon, 0.0);
}

TEST_F(Reader, ExtentLinesOnlyAndTheLaterValueWins)
{
    ASSERT_TRUE(Read("MaxNorth N1d0m0s\nMinEast W2d0m0s\nMaxNorth N3d0m0s\n"));
    EXPECT_TRUE(m_doc.m_objects.empty());
    EXPECT_EQ(m_doc.m_maxNorth, DmsToRadians("N3d0m0s"));
    EXPECT_EQ(m_doc.m_minEast, DmsToRadians("W2d0m0s"));
}

TEST_F(Reader, CommandWordsAreExactAndCaseSensitive)
{
    ASSERT_TRUE(Read("refpoint N1d0m0s E1d0m0s 0 1\nMAXNORTH N1d0m0s\nXRefPoint N1d0m0s E1d0m0s 0 1\n"
                     "RefPointA N1d0m0s E1d0m0s 0 1\nMoveto 1 2 3\nMoveTo 1 0 2\nDrawTo2 5 0 5\n"));
    ASSERT_EQ(m_doc.m_objects.size(), 1u);
    EXPECT_EQ(m_doc.m_maxNorth, 0.0);
    EXPECT_EQ(Object(0).GetLineNumber(), 4);
    ExpectPath(Object(0), {{1, 2, 0, 0}});
}

TEST_F(Reader, TabsAndRunsOfSeparators)
{
    ASSERT_TRUE(Read(std::string(kRef) + "\t  MoveTo\t1 \t 0  2  \nLineTo 3 0 4 extra words\n"));
    // LineTo draws just as DrawTo does, and the words after its three operands are ignored.
    ExpectPath(Object(0), {{1, 2, 0, 0}, {3, 4, 0, 1}});
}

TEST_F(Reader, CarriageReturns)
{
    const std::string lf = std::string(kRef) + "MoveTo 1 0 2\nDrawTo 3 0 4\n";
    const std::string crlf = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\r\nMoveTo 1 0 2\r\nDrawTo 3 0 4\r\n";
    ASSERT_TRUE(Read(lf));
    // A copy, because the next Read replaces the document's objects.
    const std::vector<PathVertex> fromLf(m_doc.m_objects[0]->m_path);
    ASSERT_TRUE(Read(crlf));
    ASSERT_EQ(Object(0).m_vertexCount, 2);
    EXPECT_EQ(Object(0).m_path[1].lat, fromLf[1].lat);
    EXPECT_EQ(Object(0).m_path[1].lon, fromLf[1].lon);

    // A carriage return on its own is an ordinary character, not a line end.
    ASSERT_TRUE(Read("MaxNorth N1d0m0s\rMinEast E1d0m0s\n"));
    // The text is one line with one command: MaxNorth takes its value up to the carriage return,
    // and MinEast after it is never seen as a command word.
    EXPECT_EQ(m_doc.m_linesRead, 1);
    EXPECT_EQ(m_doc.m_maxNorth, DmsToRadians("N1d0m0s"));
    EXPECT_EQ(m_doc.m_minEast, 0.0);
}

TEST_F(Reader, TheLastLineNeedsNoLineFeed)
{
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n5 0 5\n10 0 10\nDrawToPt 2"));
    // Without its "/" line the point block took the last line as a point.
    EXPECT_EQ(Object(0).m_pointCount, 4);
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n5 0 5\n10 0 10\n/\nDrawToPt 2"));
    // Indices count from the block's base, here 0, so DrawToPt 2 takes the third point, 10 0 10.
    // It works although the file ends without a line feed.
    ExpectPath(Object(0), {{10, 10, 0, 1}});
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n/"));
    EXPECT_EQ(m_doc.m_linesRead, 4);
}

TEST_F(Reader, LongLinesAreReadInPiecesAndEachPieceCounts)
{
    // 255 characters and the line feed make two reads, the second only a line feed.
    const std::string longComment = "; " + std::string(253, 'x') + "\n";
    ASSERT_TRUE(Read(longComment + kRef));
    EXPECT_EQ(Object(0).GetLineNumber(), 3);

    const std::string comment300 = "; " + std::string(298, 'x') + "\n";
    ASSERT_TRUE(Read(comment300 + kRef));
    EXPECT_EQ(Object(0).GetLineNumber(), 3);

    // The remainder of a split line is read as a line of its own.
    const std::string split = std::string(255, ' ') + "MaxNorth N2d0m0s\n";
    // The first piece is all 255 spaces, so the second begins exactly at the command word.
    ASSERT_TRUE(Read(split));
    EXPECT_EQ(m_doc.m_maxNorth, DmsToRadians("N2d0m0s"));
    EXPECT_EQ(m_doc.m_linesRead, 2);
}

TEST_F(Reader, AnIndexLineIsReadWholeUpTo1023Characters)
{
    std::string indices;
    // Each round adds four characters and two indices, so 250 rounds give 1000 characters and 500
    // indices.
    while (indices.size() < 1000)
        indices += "0 1 ";
    indices += "/";
    ASSERT_LE(indices.size(), 1023u);
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n10 0 0\n/\n3DPoly\n" + indices + "\nMoveTo 7 0 7\n"));
    // The index line counts once, as the seventh of eight. Read in pieces of 255 characters like
    // other lines, its 1001 characters would count as four.
    EXPECT_EQ(m_doc.m_linesRead, 8);
    // The 500 indices, the closing vertex back at the first point, and the MoveTo that follows the
    // list.
    EXPECT_EQ(Object(0).m_vertexCount, 500 + 1 + 1);
}

TEST_F(Reader, OffsetCoordinatesAreWholeMetres)
{
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 1.9 0 -1.9\nDotLine 1 2 3 4.7 5 6\n"));
    // Fractions are cut off towards zero, so 1.9 becomes 1 and -1.9 becomes -1, not -2. DotLine
    // moves to its first point and draws to its second.
    ExpectPath(Object(0), {{1, -1, 0, 0}, {1, 3, 2, 0}, {4, 6, 5, 1}});
}

TEST_F(Reader, BuildingIsARectangleAboutTheReferencePoint)
{
    ASSERT_TRUE(Read(std::string(kRef) + "Building 0 0 0 0 21 15\nBuilding 0 0 0 0 -21 x\n"));
    // The last two operands are halved in whole metres: 21 gives 10 and 15 gives 7. In the second
    // building -21 gives -10, which swaps east and west so that the outline starts at 10, and x
    // reads as 0, which flattens it to a line. It still has five vertices.
    ExpectPath(Object(0),
               {{-10, -7, 0, 0},
                {-10, 7, 0, 1},
                {10, 7, 0, 1},
                {10, -7, 0, 1},
                {-10, -7, 0, 1},
                {10, 0, 0, 0},
                {10, 0, 0, 1},
                {-10, 0, 0, 1},
                {-10, 0, 0, 1},
                {10, 0, 0, 1}});
}

TEST_F(Reader, PointBlocks)
{
    ASSERT_TRUE(Read(std::string(kRef)
                     + "VecPoints 10\n1 2 3\n\n4 5 6 7 8 9\n7 8 9\n/ end of points\n"
                       "MoveToPt 10\nDrawToPt 11\nDrawToPt 12\n"));
    const CSceneryObject& object = Object(0);
    EXPECT_EQ(object.m_pointBase, 10);
    // The blank line makes no point, and 4 5 6 7 8 9 makes one from its first three numbers. With
    // base 10 the three points are 10, 11 and 12.
    EXPECT_EQ(object.m_pointCount, 3);
    ExpectPath(object, {{1, 3, 2, 0}, {4, 6, 5, 1}, {7, 9, 8, 1}});

    // "/end" does not end the block: it is a point of its own.
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n/end 5 7\n/\n"));
    EXPECT_EQ(Object(0).m_pointCount, 1);
    // The word /end stands where the east number belongs and reads as 0. Only a "/" standing as a
    // word of its own closes the block.
    EXPECT_EQ(Object(0).m_points[0].east, 0.0);
    EXPECT_EQ(Object(0).m_points[0].north, 7.0);
    EXPECT_EQ(Object(0).m_points[0].alt, 5.0);
}

TEST_F(Reader, APointBlockWithoutEndTakesTheRestOfTheFile)
{
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n1 0 1\n" + kRef + "MoveToPt 0\n"));
    ASSERT_EQ(m_doc.m_objects.size(), 1u);
    // The three points are 1 0 1, the second RefPoint line and the MoveToPt line, which is why
    // there is no second object.
    EXPECT_EQ(Object(0).m_pointCount, 3);
    EXPECT_EQ(m_doc.m_linesRead, 5);
}

TEST_F(Reader, IndexBlocks)
{
    // Point n lies n metres east, so the east offset of a vertex tells which index made it. These
    // are nine lines, the 9 in the line count below.
    const std::string points = std::string(kRef) + "Points 0\n0 0 0\n1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0 0\n/\n";
    // A list ends at "/", at a negative index, at a word that is no number, or at the end of the
    // file. The line that ends it is used up: DrawToPt 5 after the ShadedPoly list draws nothing.
    const struct {
        const char* block;
        // Includes the return to the first point. In the first case 3 4 / gives 3, 4, 3, and the
        // last 5 comes from DrawToPt; the 0 1 2 on the 3DPoly line itself give no vertices.
        std::vector<int> indices; // the first is moved to, the rest drawn to
        int linesAfterPoints;
    } cases[] = {
        {"3DPoly 0 1 2\n3 4 /\nDrawToPt 5\n", {3, 4, 3, 5}, 3},
        {"ShadedPoly\n0 1 2\nDrawToPt 5\n", {0, 1, 2, 0}, 3},
        {"3DPoly\n0 1 -2 3\n", {0, 1, 0}, 2},
        {"3DPoly\n/ 1 2\n", {}, 2},
        {"3DPoly\n\n4 5\n1", {4, 5, 1, 4}, 4},
        {"3DPoly\n1.5 2abc 3\n/\n", {1, 2, 3, 1}, 3},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read(points + c.block));
        std::vector<Offset> offsets;
        for (std::size_t i = 0; i < c.indices.size(); ++i)
            offsets.push_back({static_cast<double>(c.indices[i]), 0, 0, i == 0 ? 0 : 1});
        SCOPED_TRACE(c.block);
        ExpectPath(Object(0), offsets);
        EXPECT_EQ(m_doc.m_linesRead, 9 + c.linesAfterPoints);
    }
}

TEST_F(Reader, AnIndexLineOfMoreThan300TokensIsTakenWhole)
{
    std::string indices;
    for (int i = 0; i < 400; ++i)
        indices += "0 ";
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n/\n3DPoly\n" + indices + "\n"));
    // The 400 indices and the closing vertex. Their 800 characters fit into one read of an index
    // line.
    EXPECT_EQ(Object(0).m_vertexCount, 401);
}

TEST_F(Reader, TwoRefPointsInARowLeaveAnEmptyObject)
{
    ASSERT_TRUE(Read(std::string(kRef) + kRef + "MoveTo 1 0 1\n"));
    ASSERT_EQ(m_doc.m_objects.size(), 2u);
    EXPECT_EQ(Object(0).m_vertexCount, 0);
    EXPECT_EQ(Object(1).m_vertexCount, 1);
}

TEST_F(Reader, CommandsBeforeTheFirstRefPointAreIgnored)
{
    ASSERT_TRUE(Read("MoveTo 1 0 1\nRotatedCall 0 0 45\nBuilding 0 0 0 0 10 10\n"
                     "Points 0\nRefPoint N1d0m0s E1d0m0s 0 1\n/\n3DPoly\nRefPoint N1d0m0s E1d0m0s 0 1\n"
                     "0 1 /\n"
                     + std::string(kRef) + "MoveTo 2 0 2\n"));
    // The blocks were consumed as with an object: the first RefPoint line was a
    // point, the second ended the index list, and "0 1 /" was no command.
    ASSERT_EQ(m_doc.m_objects.size(), 1u);
    // The nine lines before it count although none of them made an object.
    EXPECT_EQ(Object(0).GetLineNumber(), 10);
    // The RotatedCall of 45 came before any object and is not kept for the first one.
    EXPECT_EQ(Object(0).m_rotation, 0.0);
    ExpectPath(Object(0), {{2, 2, 0, 0}});
}

TEST_F(Reader, MissingOperandsReadAsEmptyTokens)
{
    ASSERT_TRUE(Read(std::string(kRef)
                     + "DotLine 5 6 7 8 9 10\nDrawTo\nRotatedCall 1 2 30\nRotatedCall\nMoveTo 0 0 9\n"
                       "RefPoint N35d40m12.3s\n"));
    // A missing number reads as 0 and is not left over from the line before: the bare DrawTo after
    // DotLine goes to the reference point. The bare RotatedCall sets the rotation from 30 back to
    // 0, so the MoveTo lands straight north.
    ExpectPath(Object(0), {{5, 7, 6, 0}, {8, 10, 9, 1}, {0, 0, 0, 1}, {0, 9, 0, 0}});
    EXPECT_EQ(Object(0).m_rotation, 0.0);
    EXPECT_EQ(Object(1).m_refLon, 0.0);
    EXPECT_EQ(Object(1).m_scale, 0.0);
}

TEST_F(Reader, RotationAppliesToWhatFollows)
{
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 100 0 0\nRotatedCall 0 0 30\nDrawTo 100 0 0\n"));
    const CSceneryObject& object = Object(0);
    // A turn of 30 degrees clockwise takes the point 100 metres east to 50 metres south and about
    // 87 metres east of the reference point.
    EXPECT_EQ(object.m_path[1].lat, 0.6225525447270742);
    EXPECT_EQ(object.m_path[1].lon, 2.439114375049919);
    CSceneryObject unrotated;
    unrotated.SetReference("N35d40m12.3s", "E139d45m0s");
    unrotated.SetScale(1.0);
    unrotated.MoveTo(100, 0, 0);
    // The vertex made before RotatedCall must stay where it was, as in an object that was never
    // rotated.
    EXPECT_EQ(object.m_path[0].lon, unrotated.m_path[0].lon);
}

TEST_F(Reader, ANulEndsTheTextOfItsLine)
{
    // The length is passed because a string made from the bare literal would stop at the NUL. The
    // rest of that line, 6 7, is lost and reads as 0 0, but the next line is read as usual.
    ASSERT_TRUE(Read(std::string(kRef) + std::string("MoveTo 5\0 6 7\nDrawTo 1 0 1\n", 27)));
    ExpectPath(Object(0), {{5, 0, 0, 0}, {1, 1, 0, 1}});
    EXPECT_EQ(m_doc.m_linesRead, 3);
}

TEST_F(Reader, ControlZEndsTheData)
{
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 1 0 1\x1a\nDrawTo 2 0 2\n"));
    ExpectPath(Object(0), {{1, 1, 0, 0}});
    EXPECT_EQ(m_doc.m_linesRead, 2);
}

TEST_F(Reader, OpeningClearsTheEarlierDocument)
{
    ASSERT_TRUE(Read("MaxNorth N1d0m0s\n" + std::string(kRef)));
    ASSERT_TRUE(Read("MinNorth N1d0m0s\n"));
    EXPECT_TRUE(m_doc.m_objects.empty());
    EXPECT_EQ(m_doc.m_maxNorth, 0.0);
    EXPECT_EQ(m_doc.m_minNorth, DmsToRadians("N1d0m0s"));
}

TEST_F(Reader, FilesThatCannotBeOpened)
{
    CountingView view;
    m_doc.AddView(&view);
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 1 0 1\n"));
    // The good read above has told the view once; from here on no failed open may tell it
    // anything.
    view.updates = 0;

    EXPECT_FALSE(m_doc.OnOpenDocument("/nonexistent/daltrix/scenery.txt"));
    EXPECT_EQ(m_doc.GetOpenError(), std::errc::no_such_file_or_directory);
    // A failed open leaves the document empty, unlike a failed Reload, which keeps the old
    // drawing.
    EXPECT_TRUE(m_doc.m_objects.empty());

    const ScratchFile folder("");
    EXPECT_FALSE(m_doc.OnOpenDocument(folder.Folder().string()));
    EXPECT_EQ(m_doc.GetOpenError(), std::errc::is_a_directory);

    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a
    // document that simply read them would hang this test rather than fail it.
    const std::string fifo = (folder.Folder() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(m_doc.OnOpenDocument(fifo));
    EXPECT_FALSE(m_doc.OnOpenDocument("/dev/zero"));
    EXPECT_EQ(view.updates, 0);
}

TEST_F(Reader, NewDocumentClearsAndForgetsThePath)
{
    const ScratchFile file(std::string(kRef) + "MoveTo 1 0 1\n");
    ASSERT_TRUE(m_doc.OnOpenDocument(file.Path()));
    m_doc.SetPathName(file.Path());
    EXPECT_EQ(m_doc.GetTitle(), "scenery.txt");
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_TRUE(m_doc.m_objects.empty());
    EXPECT_EQ(m_doc.GetPathName(), "");
}

// Keeps the order of the calls as words, so that a test can compare the whole course of a read at
// once.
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

TEST_F(Reader, TellsHowFarALongReadHasCome)
{
    RecordingProgress progress;
    m_doc.SetReadProgress(&progress);
    std::string text(kRef);
    // With kRef this makes 40001 lines, enough for reports at 16384 and 32768 but not for a third
    // at 49152.
    for (int i = 0; i < 40000; ++i)
        text += "DrawTo 1 0 2\n";
    ASSERT_TRUE(Read(text));
    // Must stop the test when it fails, since positions is indexed below. Each DrawTo line is 13
    // characters long, which gives the lower bound of the first position.
    ASSERT_EQ(progress.events, (std::vector<std::string>{"started", "progress", "progress", "ended"}));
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
        for (const auto& object : doc.m_objects) {
            // No object has line -1, so that value selects nothing and the check below expects the
            // document's own mark for no selection.
            if (object->GetLineNumber() == selectedLine)
                doc.SelectNearest(object->m_refLat, object->m_refLon);
        }
        EXPECT_EQ(doc.m_selectedLine, selectedLine);
        // Attached only after the open and the selection, so that what they record comes from the
        // reload alone.
        doc.SetSelectionObserver(&selection);
        doc.AddView(&view);
    }

    // Declared before the document, so it is made first and destroyed last.
    ScratchFile file{kTwoObjects};
    CDaltrixDoc doc;
    RecordingSelectionObserver selection;
    CountingView view;
};

// The path's vertices as numbers, to compare two reads of one file.
std::vector<std::tuple<double, double, double, int>> VerticesOf(const CSceneryObject& object)
{
    std::vector<std::tuple<double, double, double, int>> vertices;
    for (int i = 0; i < object.m_vertexCount; ++i)
        vertices.emplace_back(object.m_path[i].lat, object.m_path[i].lon, object.m_path[i].alt,
                              object.m_path[i].penDown);
    return vertices;
}

TEST(Reloading, ReadsTheFileAgainAndKeepsTheSelectionByItsRefPointLine)
{
    struct Case {
        const char* name;
        // Line of the RefPoint in kTwoObjects: 2 for A, 5 for B, or -1 for none. The selection
        // survives only if an object of the new file starts on the very same line.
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
    // MaxNorth differs from the first file as well, so an extent left over from the old read would
    // show.
    const std::string withoutB = "MaxNorth N36d7m0s\nRefPoint N35d40m0s E139d45m0s 0 1.0\nMoveTo -100 0 0\n";
    const Case cases[] = {
        {"B drawn further", 5, longerB, 5},
        {"a note moves B down", 5, noteBeforeB, -1},
        {"a note after A leaves it in its place", 2, noteBeforeB, 2},
        {"B gone", 5, withoutB, -1},
        {"nothing selected", -1, longerB, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownFile shown(c.selectedLine);
        WriteInPlace(shown.file.Path(), c.changed);
        ASSERT_TRUE(shown.doc.Reload());
        EXPECT_FALSE(shown.doc.GetOpenError());

        // A plain open of the same changed file is the measure: a reload has to end with the same
        // objects, line count and extent.
        CDaltrixDoc fresh;
        ASSERT_TRUE(fresh.OnOpenDocument(shown.file.Path()));
        const CDaltrixDoc& doc = shown.doc;
        ASSERT_EQ(doc.m_objects.size(), fresh.m_objects.size());
        for (std::size_t i = 0; i < fresh.m_objects.size(); ++i) {
            EXPECT_EQ(doc.m_objects[i]->GetLineNumber(), fresh.m_objects[i]->GetLineNumber());
            EXPECT_EQ(VerticesOf(*doc.m_objects[i]), VerticesOf(*fresh.m_objects[i]));
        }
        EXPECT_EQ(doc.m_linesRead, fresh.m_linesRead);
        EXPECT_EQ(doc.m_maxNorth, fresh.m_maxNorth);
        EXPECT_EQ(doc.GetFileStamp(), StampOfFile(shown.file.Path()));

        EXPECT_EQ(doc.m_selectedLine, c.selectedAfter);
        EXPECT_EQ(doc.m_pSelected == nullptr, c.selectedAfter < 0);
        if (doc.m_pSelected != nullptr) {
            EXPECT_EQ(doc.m_pSelected->GetLineNumber(), c.selectedAfter);
        }
        // The observer hears of the selection exactly once per reload, even when it is unchanged
        // or there was none.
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
        // Runs between the first read and the reload. It gets the whole ShownFile because two
        // cases change what is on disk and one changes the path the document names.
        std::function<void(ShownFile&)> spoil;
        std::errc error;
    };
    // The last case relies on Linux: /proc/self/mem opens, but reading starts at address 0, which
    // is not mapped, and so gives an input/output error.
    const Case cases[] = {
        {"file deleted", [](ShownFile& shown) { std::filesystem::remove(shown.file.Path()); },
         std::errc::no_such_file_or_directory},
        {"folder in its place",
         [](ShownFile& shown) {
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
        // Addresses are kept, not values, so that the checks below prove the same objects are
        // still there rather than equal ones read anew.
        const CSceneryObject* selected = doc.m_pSelected;
        const CSceneryObject* first = doc.m_objects[0].get();
        const CFileStamp stamp = doc.GetFileStamp();

        c.spoil(shown);
        EXPECT_FALSE(shown.doc.Reload());
        EXPECT_EQ(doc.GetOpenError(), c.error);
        ASSERT_EQ(doc.m_objects.size(), 2u);
        EXPECT_EQ(doc.m_objects[0].get(), first);
        EXPECT_EQ(doc.m_objects[0]->m_vertexCount, 2);
        EXPECT_EQ(doc.m_pSelected, selected);
        EXPECT_EQ(doc.m_selectedLine, 5);
        // The line count of the first read, all seven lines of kTwoObjects.
        EXPECT_EQ(doc.m_linesRead, 7);
        EXPECT_EQ(doc.GetFileStamp(), stamp);
        EXPECT_TRUE(shown.selection.lines.empty());
        EXPECT_EQ(shown.view.updates, 0);
    }
}

// While the file is read again the document holds the old drawing whole, so that
// a window painting meanwhile shows it; the read reports as any other.
TEST(Reloading, TheOldDrawingStaysWhileTheFileIsRead)
{
    struct WatchingProgress : RecordingProgress {
        explicit WatchingProgress(const CDaltrixDoc& shown) : doc(shown) {}
        void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override
        {
            RecordingProgress::OnReadProgress(bytesRead, fileSize);
            objectsSeen.push_back(doc.m_objects.size());
            // Relies on the old objects being there at every report; a document emptied before the
            // read would have no first object to ask.
            verticesSeen.push_back(doc.m_objects[0]->m_vertexCount);
        }
        const CDaltrixDoc& doc;
        std::vector<std::size_t> objectsSeen;
        std::vector<int> verticesSeen;
    };
    ShownFile shown(-1);
    WatchingProgress progress(shown.doc);
    // The 1 asks for a report at every line, so that even this short file is watched all the way
    // through.
    shown.doc.SetReadProgress(&progress, 1);
    WriteInPlace(shown.file.Path(), std::string(kTwoObjects) + kRef + "MoveTo 0 0 0\nDrawTo 1 0 1\n");

    ASSERT_TRUE(shown.doc.Reload());
    ASSERT_FALSE(progress.events.empty());
    EXPECT_EQ(progress.events.front(), "started");
    EXPECT_EQ(progress.events.back(), "ended");
    // Seven lines of kTwoObjects and three more make ten reports. Each sees the two old objects,
    // and the third appears only once Reload is done.
    EXPECT_EQ(progress.objectsSeen, std::vector<std::size_t>(10, 2u));
    EXPECT_EQ(progress.verticesSeen, std::vector<int>(10, 2));
    EXPECT_EQ(shown.doc.m_objects.size(), 3u);
}
