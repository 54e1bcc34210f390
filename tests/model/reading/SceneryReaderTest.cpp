/*
 * Checks how a scenery text becomes objects with paths, and how its lines are counted, by writing
 * small texts to scratch files, reading them with CSceneryReader and comparing the resulting
 * contents. Expected paths are built through CSceneryObject's own MoveTo and DrawTo, so they can
 * be compared exactly. Format tests share one fixture that replaces its contents on each read. The
 * remaining tests step a read by single commands, run two reads in turn, map the reader's line
 * numbers to an editor's, and compare reading from memory with reading from a file. A reader has
 * to be opened before its commands are read.
 */
#include "model/reading/SceneryReader.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/reading/ReadInParts.h"
#include "model/reading/ReadProgress.h"
#include "model/scenery/Geo.h"
#include "model/scenery/SceneryContents.h"
#include "tests/support/CaseName.h"
#include "tests/support/ReadingDifference.h"
#include "tests/support/SceneryContentsFixture.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SplitReading.h"

namespace {

// Binary mode keeps carriage returns and other bytes as they are on disk. A file that cannot be
// opened gives an empty text rather than an error here, so the tests notice it by their counts.
// DALTRIX_TEST_DATA has to be a string literal, since it is joined to the file name at compile
// time.
std::string WorkedExample()
{
    std::ifstream file(DALTRIX_TEST_DATA "/worked-example.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A vertex as metres east, north and up of its object's reference point, with its pen.
struct Offset {
    // The order differs from a command line's, where the altitude stands second: "MoveTo 1 0 2" is
    // expected as {1, 2, 0, 0}, and "DotLine 5 6 7 ..." begins at {5, 7, 6, 0}.
    double east, north, alt;
    int penDown;
};

// The path an object of this reference and scale makes from these offsets,
// given without rotation.
std::vector<PathVertex> PathOf(const CSceneryObject& like, const std::vector<Offset>& offsets)
{
    CSceneryObject expected;
    expected.SetReference(like.GetRefLat(), like.GetRefLon());
    // The scale is fixed at 1.0 whatever the object's own scale is, so the offsets in a test must
    // already be in final metres.
    expected.SetScale(1.0);
    for (const Offset& o : offsets) {
        if (o.penDown)
            expected.DrawTo(o.east, o.north, o.alt);
        else
            expected.MoveTo(o.east, o.north, o.alt);
    }
    return {expected.GetPath().begin(), expected.GetPath().begin() + expected.GetVertexCount()};
}

// Builds the expected path with the same arithmetic as the object's and compares it vertex by
// vertex, for exact equality and not within a tolerance. It fits only vertices placed without
// rotation.
void ExpectPath(const CSceneryObject& object, const std::vector<Offset>& offsets)
{
    const std::vector<PathVertex> expected = PathOf(object, offsets);
    // The assertion keeps the loop from indexing past the shorter path. It leaves only this
    // function, so the calling test goes on after a failure.
    ASSERT_EQ(object.GetVertexCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(object.GetPath()[i].lat, expected[i].lat) << "vertex " << i;
        EXPECT_EQ(object.GetPath()[i].lon, expected[i].lon) << "vertex " << i;
        EXPECT_EQ(object.GetPath()[i].alt, expected[i].alt) << "vertex " << i;
        EXPECT_EQ(object.GetPath()[i].penDown, expected[i].penDown) << "vertex " << i;
    }
}

// What each line of a file does: the lines read into fresh contents.
class SceneryFormat : public testing::Test {
protected:
    // False when the file does not open or is not read to its end.
    bool Read(std::string_view text)
    {
        const ScratchFile file(text);
        // Fresh contents let a test call Read several times without objects or line counts of an
        // earlier text showing up in the next.
        m_contents = {};
        CSceneryReader reader(m_contents);
        std::error_code error;
        if (!reader.Open(file.Path(), error))
            return false;
        reader.ReadToEnd();
        return !reader.GetReadError();
    }
    // An index out of range throws, which fails the test instead of reading stray memory. Fetch
    // the object again after another Read, because that replaces the contents the reference points
    // into.
    const CSceneryObject& Object(std::size_t i) { return *m_contents.GetObjects().at(i); }

    CSceneryContents m_contents;
};

constexpr const char* kRef = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\n";

TEST_F(SceneryFormat, WorkedExample)
{
    ASSERT_TRUE(Read(WorkedExample()));
    EXPECT_EQ(m_contents.GetLinesRead(), 18);
    ASSERT_EQ(m_contents.GetObjects().size(), 2u);
    EXPECT_EQ(m_contents.GetMaxNorth(), DmsToRadians("N35d41m0s"));
    EXPECT_EQ(m_contents.GetMinNorth(), DmsToRadians("N35d40m0s"));
    EXPECT_EQ(m_contents.GetMaxEast(), DmsToRadians("E139d46m0s"));
    EXPECT_EQ(m_contents.GetMinEast(), DmsToRadians("E139d45m0s"));

    const CSceneryObject& a = Object(0);
    EXPECT_EQ(a.GetLineNumber(), 5);
    EXPECT_EQ(a.GetRefLat(), DmsToRadians("N35d40m30s"));
    EXPECT_EQ(a.GetScale(), 1.0);
    EXPECT_EQ(a.GetPointBase(), 0);
    EXPECT_EQ(a.GetPointCount(), 4);
    // Four points give five vertices because an index list is closed by a line back to its first
    // index.
    ExpectPath(a, {{0, 0, 0, 0}, {100, 0, 0, 1}, {100, 50, 0, 1}, {0, 50, 0, 1}, {0, 0, 0, 1}});

    const CSceneryObject& b = Object(1);
    EXPECT_EQ(b.GetLineNumber(), 15);
    EXPECT_EQ(b.GetScale(), 2.0);
    // These offsets are metres on the ground, compared at scale 1.0 although the object's scale is
    // 2.0. The pen lifts at the sixth vertex, which starts a separate line from the centre.
    ExpectPath(b,
               {{-30, -20, 0, 0},
                {-30, 20, 0, 1},
                {30, 20, 0, 1},
                {30, -20, 0, 1},
                {-30, -20, 0, 1},
                {0, 0, 0, 0},
                {80, 0, 0, 1}});
}

TEST_F(SceneryFormat, ExtentLinesOnlyAndTheLaterValueWins)
{
    ASSERT_TRUE(Read("MaxNorth N1d0m0s\nMinEast W2d0m0s\nMaxNorth N3d0m0s\n"));
    EXPECT_TRUE(m_contents.GetObjects().empty());
    EXPECT_EQ(m_contents.GetMaxNorth(), DmsToRadians("N3d0m0s"));
    EXPECT_EQ(m_contents.GetMinEast(), DmsToRadians("W2d0m0s"));
}

TEST_F(SceneryFormat, CommandWordsAreExactAndCaseSensitive)
{
    ASSERT_TRUE(Read("refpoint N1d0m0s E1d0m0s 0 1\nMAXNORTH N1d0m0s\nXRefPoint N1d0m0s E1d0m0s 0 1\n"
                     "RefPointA N1d0m0s E1d0m0s 0 1\nMoveto 1 2 3\nMoveTo 1 0 2\nDrawTo2 5 0 5\n"));
    ASSERT_EQ(m_contents.GetObjects().size(), 1u);
    EXPECT_EQ(m_contents.GetMaxNorth(), std::nullopt);
    EXPECT_EQ(Object(0).GetLineNumber(), 4);
    ExpectPath(Object(0), {{1, 2, 0, 0}});
}

// Blanks before the command word are skipped, tabs and spaces separate alike in any number, and
// words after the last operand are ignored. LineTo draws just as DrawTo does.
TEST_F(SceneryFormat, TabsAndRunsOfSeparators)
{
    ASSERT_TRUE(Read(std::string(kRef) + "\t  MoveTo\t1 \t 0  2  \nLineTo 3 0 4 extra words\n"));
    ExpectPath(Object(0), {{1, 2, 0, 0}, {3, 4, 0, 1}});
}

TEST_F(SceneryFormat, CarriageReturns)
{
    const std::string lf = std::string(kRef) + "MoveTo 1 0 2\nDrawTo 3 0 4\n";
    const std::string crlf = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\r\nMoveTo 1 0 2\r\nDrawTo 3 0 4\r\n";
    ASSERT_TRUE(Read(lf));
    // A copy, because the next Read replaces the contents it comes from.
    const std::vector<PathVertex> fromLf(m_contents.GetObjects()[0]->GetPath());
    ASSERT_TRUE(Read(crlf));
    ASSERT_EQ(Object(0).GetVertexCount(), 2);
    EXPECT_EQ(Object(0).GetPath()[1].lat, fromLf[1].lat);
    EXPECT_EQ(Object(0).GetPath()[1].lon, fromLf[1].lon);

    // A carriage return on its own is an ordinary character, not a line end.
    ASSERT_TRUE(Read("MaxNorth N1d0m0s\rMinEast E1d0m0s\n"));
    EXPECT_EQ(m_contents.GetLinesRead(), 1);
    // The north value is still read although a carriage return and "MinEast" follow it directly;
    // MinEast is not obeyed, as it does not begin a line.
    EXPECT_EQ(m_contents.GetMaxNorth(), DmsToRadians("N1d0m0s"));
    EXPECT_EQ(m_contents.GetMinEast(), std::nullopt);
}

TEST_F(SceneryFormat, TheLastLineNeedsNoLineFeed)
{
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n5 0 5\n10 0 10\nDrawToPt 2"));
    // Without its "/" line the point block took the last line as a point.
    EXPECT_EQ(Object(0).GetPointCount(), 4);
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n5 0 5\n10 0 10\n/\nDrawToPt 2"));
    // A draw with no move before it still adds its vertex with the pen down, so the path may begin
    // with penDown set.
    ExpectPath(Object(0), {{10, 10, 0, 1}});
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n/"));
    EXPECT_EQ(m_contents.GetLinesRead(), 4);
}

TEST_F(SceneryFormat, LongLinesAreReadInPiecesAndEachPieceCounts)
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
    // The 255 spaces fill the first read exactly, so MaxNorth stands at the start of the second
    // and is obeyed as a command.
    ASSERT_TRUE(Read(split));
    EXPECT_EQ(m_contents.GetMaxNorth(), DmsToRadians("N2d0m0s"));
    EXPECT_EQ(m_contents.GetLinesRead(), 2);
}

TEST_F(SceneryFormat, AnIndexLineIsReadWholeUpTo1023Characters)
{
    std::string indices;
    // Stops at 1000 characters, that is 250 times "0 1 " or 500 indices; the "/" makes 1001. Had
    // the line been cut at the length of a command line, the count of 8 lines would not hold.
    while (indices.size() < 1000)
        indices += "0 1 ";
    indices += "/";
    ASSERT_LE(indices.size(), 1023u);
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n10 0 0\n/\n3DPoly\n" + indices + "\nMoveTo 7 0 7\n"));
    EXPECT_EQ(m_contents.GetLinesRead(), 8);
    // The 500 indices, the closing vertex back to the first, and the MoveTo after the block.
    EXPECT_EQ(Object(0).GetVertexCount(), 500 + 1 + 1);
}

TEST_F(SceneryFormat, OffsetCoordinatesAreWholeMetres)
{
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 1.9 0 -1.9\nDotLine 1 2 3 4.7 5 6\n"));
    // Fractions are cut toward zero, not rounded down: -1.9 becomes -1 and 4.7 becomes 4.
    ExpectPath(Object(0), {{1, -1, 0, 0}, {1, 3, 2, 0}, {4, 6, 5, 1}});
}

TEST_F(SceneryFormat, BuildingIsARectangleAboutTheReferencePoint)
{
    // Half of 21 is taken as 10 and half of 15 as 7, so the rectangle is a metre smaller each way.
    // A negative width swaps the sides: -21 starts at east 10 instead of -10. The "x" reads as 0,
    // which flattens the second building to a line.
    ASSERT_TRUE(Read(std::string(kRef) + "Building 0 0 0 0 21 15\nBuilding 0 0 0 0 -21 x\n"));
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

TEST_F(SceneryFormat, PointBlocks)
{
    // The blank line makes no point, and the numbers after the third on a line are ignored, so
    // three points remain. Their numbers start at the base given: with base 10, "MoveToPt 10" goes
    // to the first point and 12 is the last.
    ASSERT_TRUE(Read(std::string(kRef)
                     + "VecPoints 10\n1 2 3\n\n4 5 6 7 8 9\n7 8 9\n/ end of points\n"
                       "MoveToPt 10\nDrawToPt 11\nDrawToPt 12\n"));
    const CSceneryObject& object = Object(0);
    EXPECT_EQ(object.GetPointBase(), 10);
    EXPECT_EQ(object.GetPointCount(), 3);
    ExpectPath(object, {{1, 3, 2, 0}, {4, 6, 5, 1}, {7, 9, 8, 1}});

    // "/end" does not end the block: it is a point of its own.
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n/end 5 7\n/\n"));
    EXPECT_EQ(Object(0).GetPointCount(), 1);
    // "/end" is read as a number and gives 0; 5 and 7 then follow as altitude and north.
    EXPECT_EQ(Object(0).GetPoints()[0].east, 0.0);
    EXPECT_EQ(Object(0).GetPoints()[0].north, 7.0);
    EXPECT_EQ(Object(0).GetPoints()[0].alt, 5.0);
}

TEST_F(SceneryFormat, APointBlockWithoutEndTakesTheRestOfTheFile)
{
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n1 0 1\n" + kRef + "MoveToPt 0\n"));
    ASSERT_EQ(m_contents.GetObjects().size(), 1u);
    // The point "1 0 1", the second RefPoint line and the MoveToPt line each became a point.
    EXPECT_EQ(Object(0).GetPointCount(), 3);
    EXPECT_EQ(m_contents.GetLinesRead(), 5);
}

TEST_F(SceneryFormat, IndexBlocks)
{
    // Point i lies i metres east, so the east offset of a vertex tells which index made it. This
    // text takes nine lines, the 9 added to each case's own lines below.
    const std::string points = std::string(kRef) + "Points 0\n0 0 0\n1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0 0\n/\n";
    const struct {
        const char* block;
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
        EXPECT_EQ(m_contents.GetLinesRead(), 9 + c.linesAfterPoints);
    }
}

TEST_F(SceneryFormat, AnIndexLineOfMoreThan300TokensIsTakenWhole)
{
    std::string indices;
    for (int i = 0; i < 400; ++i)
        indices += "0 ";
    ASSERT_TRUE(Read(std::string(kRef) + "Points 0\n0 0 0\n/\n3DPoly\n" + indices + "\n"));
    // 400 indices and the closing vertex. They take 800 characters, so the line fits in one read,
    // and the end of the file ends the list without a "/".
    EXPECT_EQ(Object(0).GetVertexCount(), 401);
}

TEST_F(SceneryFormat, TwoRefPointsInARowLeaveAnEmptyObject)
{
    ASSERT_TRUE(Read(std::string(kRef) + kRef + "MoveTo 1 0 1\n"));
    ASSERT_EQ(m_contents.GetObjects().size(), 2u);
    EXPECT_EQ(Object(0).GetVertexCount(), 0);
    EXPECT_EQ(Object(1).GetVertexCount(), 1);
}

TEST_F(SceneryFormat, CommandsBeforeTheFirstRefPointAreIgnored)
{
    ASSERT_TRUE(Read("MoveTo 1 0 1\nRotatedCall 0 0 45\nBuilding 0 0 0 0 10 10\n"
                     "Points 0\nRefPoint N1d0m0s E1d0m0s 0 1\n/\n3DPoly\nRefPoint N1d0m0s E1d0m0s 0 1\n"
                     "0 1 /\n"
                     + std::string(kRef) + "MoveTo 2 0 2\n"));
    // The blocks were consumed as with an object: the first RefPoint line was a
    // point, the second ended the index list, and "0 1 /" was no command.
    ASSERT_EQ(m_contents.GetObjects().size(), 1u);
    EXPECT_EQ(Object(0).GetLineNumber(), 10);
    // The RotatedCall of 45 degrees had no object to act on and is not kept for the next one.
    EXPECT_EQ(Object(0).GetRotation(), 0.0);
    ExpectPath(Object(0), {{2, 2, 0, 0}});
}

TEST_F(SceneryFormat, MissingOperandsReadAsEmptyTokens)
{
    ASSERT_TRUE(Read(std::string(kRef)
                     + "DotLine 5 6 7 8 9 10\nDrawTo\nRotatedCall 1 2 30\nRotatedCall\nMoveTo 0 0 9\n"
                       "RefPoint N35d40m12.3s\n"));
    // A missing operand counts as 0: the bare DrawTo goes to the reference point, and the bare
    // RotatedCall sets the rotation back to 0 after the 30, so the last MoveTo lands 9 metres due
    // north.
    ExpectPath(Object(0), {{5, 7, 6, 0}, {8, 10, 9, 1}, {0, 0, 0, 1}, {0, 9, 0, 0}});
    EXPECT_EQ(Object(0).GetRotation(), 0.0);
    EXPECT_EQ(Object(1).GetRefLon(), 0.0);
    EXPECT_EQ(Object(1).GetScale(), 0.0);
}

TEST_F(SceneryFormat, RotationAppliesToWhatFollows)
{
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 100 0 0\nRotatedCall 0 0 30\nDrawTo 100 0 0\n"));
    const CSceneryObject& object = Object(0);
    // Latitude and longitude in radians, compared to the last bit. Even a reordering of the
    // arithmetic that keeps the result mathematically equal can fail here.
    EXPECT_EQ(object.GetPath()[1].lat, 0.6225525447270742);
    EXPECT_EQ(object.GetPath()[1].lon, 2.439114375049919);
    CSceneryObject unrotated;
    unrotated.SetReference("N35d40m12.3s", "E139d45m0s");
    unrotated.SetScale(1.0);
    unrotated.MoveTo(100, 0, 0);
    // The vertex placed before RotatedCall stays where it was; only the draw after it is turned.
    EXPECT_EQ(object.GetPath()[0].lon, unrotated.GetPath()[0].lon);
}

TEST_F(SceneryFormat, ANulEndsTheTextOfItsLine)
{
    // The length 27 is needed because a string built from the literal alone would stop at the NUL:
    // 14 characters for the first line and 13 for the second. Operands after the NUL read as 0,
    // yet the rest of that line is skipped and not taken as a line of its own.
    ASSERT_TRUE(Read(std::string(kRef) + std::string("MoveTo 5\0 6 7\nDrawTo 1 0 1\n", 27)));
    ExpectPath(Object(0), {{5, 0, 0, 0}, {1, 1, 0, 1}});
    EXPECT_EQ(m_contents.GetLinesRead(), 3);
}

TEST_F(SceneryFormat, ControlZEndsTheData)
{
    ASSERT_TRUE(Read(std::string(kRef) + "MoveTo 1 0 1\x1a\nDrawTo 2 0 2\n"));
    // The text before the Ctrl-Z is still obeyed as a line although no line feed ends it.
    ExpectPath(Object(0), {{1, 1, 0, 0}});
    EXPECT_EQ(m_contents.GetLinesRead(), 2);
}

// The worked example, then lines that go through the line buffer rather than
// the file's own: CR LF line ends, an index line longer than a command line and
// a command line longer than its limit, read as two.
std::string FirstText()
{
    std::string text = WorkedExample();
    // The worked example must end in a line feed for this RefPoint to start a line. With base 1
    // the three points are numbered 1 to 3, the numbers used in the index line and in the DrawToPt
    // below.
    text += "RefPoint N35d40m20s E139d45m20s 0 1.5\r\nPoints 1\r\n0 0 0\r\n10 0 10\r\n-20 3 5\r\n/\r\n";
    text += "3DPoly\n";
    for (int i = 0; i < 150; ++i)
        text += "1 2 3 ";
    text += "/\nMoveToPt 2\nDrawTo 5 0 5 " + std::string(300, 'x') + "\nDrawToPt 3\n";
    return text;
}

// Many short blocks of every other kind of command, more commands than the first
// text has lines.
std::string SecondText()
{
    // Two extent lines and seven commands in each of 20 blocks give 142 commands. They must
    // outnumber the first text's lines, because the alternating test expects a command left for
    // each of those.
    std::string text = "MaxNorth N35d42m0s\nMinEast E139d44m0s\n";
    for (int block = 0; block < 20; ++block) {
        text += "RefPoint N35d41m" + std::to_string(block) + "s E139d44m30s 0 " + std::to_string(block + 1) + "\n";
        text += "RotatedCall 0 0 " + std::to_string(block * 17) + "\n";
        text += "Building 0 0 0 0 " + std::to_string(10 + block) + " 21\n";
        text += "DotLine 0 0 0 40 0 -" + std::to_string(block) + "\n";
        text += "MoveTo -7 1 3\nLineTo 12\tx 9\nDrawTo 5 0 5\n\n";
    }
    return text;
}

// Reads one command of another read at every line of this one.
class StepAnotherRead : public CReadProgress {
public:
    explicit StepAnotherRead(CSceneryReader& other) : m_other(other) {}

    void OnReadStarted() override {}
    void OnReadProgress(std::uint64_t, std::uint64_t) override
    {
        ++reports;
        // Not counted once the other read is at its end, so the two counters differ if the second
        // text is too short.
        if (m_other.ReadCommand())
            ++commandsRead;
    }
    void OnReadEnded() override {}

    int reports = 0;
    int commandsRead = 0;

private:
    CSceneryReader& m_other;
};

TEST(SceneryReader, TwoFilesReadAlternatelyGiveWhatEachGivesAlone)
{
    const ScratchFile first(FirstText(), "first.txt");
    const ScratchFile second(SecondText(), "second.txt");
    // Each file is first read on its own to give the results that the alternating reads are
    // compared with.
    CDaltrixDoc firstAlone, secondAlone;
    ASSERT_TRUE(firstAlone.OnOpenDocument(first.Path()));
    ASSERT_TRUE(secondAlone.OnOpenDocument(second.Path()));

    CDaltrixDoc firstDoc;
    CSceneryContents secondRead;
    CSceneryReader secondReader(secondRead);
    std::error_code error;
    ASSERT_TRUE(secondReader.Open(second.Path(), error));
    StepAnotherRead stepper(secondReader);
    // With 1 here a report comes at every line, including lines inside blocks, which the equality
    // of reports and lines read below confirms.
    firstDoc.SetReadProgress(&stepper, 1);
    ASSERT_TRUE(firstDoc.OnOpenDocument(first.Path()));
    // Every line of the first file was followed by a command of the second.
    EXPECT_EQ(stepper.reports, firstAlone.GetLinesRead());
    EXPECT_EQ(stepper.commandsRead, firstAlone.GetLinesRead());
    secondReader.ReadToEnd();

    // The comparison gives an empty text when nothing differs, so a failure prints what does.
    EXPECT_EQ(DifferenceBetween(firstDoc.GetContents(), firstAlone.GetContents()), "");
    EXPECT_EQ(DifferenceBetween(secondRead, secondAlone.GetContents()), "");
}

TEST(SceneryReader, ACommandStepReadsTheBlockItOpens)
{
    const ScratchFile file(WorkedExample());
    CSceneryContents contents;
    CSceneryReader reader(contents);
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    // The stamp is already there after Open, before any command is read.
    EXPECT_EQ(contents.GetFileStamp(), StampOfFile(file.Path()));
    // The four extent lines and the RefPoint line, one a step.
    for (int line = 1; line <= 5; ++line) {
        ASSERT_TRUE(reader.ReadCommand());
        EXPECT_EQ(contents.GetLinesRead(), line);
    }
    ASSERT_EQ(contents.GetObjects().size(), 1u);
    // Points 0 and its block up to the "/" on line 11.
    ASSERT_TRUE(reader.ReadCommand());
    EXPECT_EQ(contents.GetLinesRead(), 11);
    EXPECT_EQ(contents.GetObjects()[0]->GetPointCount(), 4);
    // 3DPoly and its index line, closed back to the first index.
    ASSERT_TRUE(reader.ReadCommand());
    EXPECT_EQ(contents.GetLinesRead(), 13);
    EXPECT_EQ(contents.GetObjects()[0]->GetVertexCount(), 5);

    reader.ReadToEnd();
    EXPECT_EQ(contents.GetLinesRead(), 18);
    // At the end of the data a step returns false without a read error, so GetReadError is what
    // tells the end from a failure.
    EXPECT_FALSE(reader.ReadCommand());
    EXPECT_FALSE(reader.GetReadError());
}

TEST(SceneryReader, AFileThatDoesNotOpenReadsNothing)
{
    CSceneryContents contents;
    // A count other than zero shows that neither the failed Open nor the ReadCommand after it
    // touches the contents.
    SceneryContentsFixture::SetLinesRead(contents, 7);
    CSceneryReader reader(contents);
    std::error_code error;
    EXPECT_FALSE(reader.Open("/nonexistent/daltrix/scenery.txt", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(reader.ReadCommand());
    EXPECT_EQ(contents.GetLinesRead(), 7);
}

struct LongLineCase {
    const char* name;
    std::string text;
    // The editor's line of each RefPoint line, in order.
    std::vector<int> editorLines;
};

// googletest finds this by argument lookup, so it must stay in the namespace of LongLineCase. A
// failure then names the case instead of printing hundreds of filler characters.
void PrintTo(const LongLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorLinesOfARead : public testing::TestWithParam<LongLineCase> {};

// A command line holds 254 characters and its line feed, an index line 1022.
TEST_P(EditorLinesOfARead, RefPointLinesHaveTheirEditorsNumbers)
{
    const ScratchFile file(GetParam().text);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    std::vector<int> editorLines;
    for (const auto& object : doc.GetObjects()) {
        const int line = doc.GetEditorLines().EditorLine(object->GetLineNumber());
        editorLines.push_back(line);
        EXPECT_EQ(doc.GetEditorLines().ReaderLine(line), object->GetLineNumber());
    }
    EXPECT_EQ(editorLines, GetParam().editorLines);
}

const std::string kBlock = "RefPoint N35d40m0s E139d45m0s 0 1\n";

INSTANTIATE_TEST_SUITE_P(
    LongLines, EditorLinesOfARead,
    testing::Values(
        LongLineCase{"no long line", kBlock + "DrawTo 1 0 1\n" + kBlock, {1, 3}},
        LongLineCase{"254 characters and the line feed fit", kBlock + std::string(254, 'x') + "\n" + kBlock, {1, 3}},
        LongLineCase{"255 characters read as two", kBlock + std::string(255, 'x') + "\n" + kBlock, {1, 3}},
        LongLineCase{"300 characters without a line feed at the end", kBlock + std::string(300, 'x'), {1}},
        LongLineCase{"600 characters read as three", std::string(600, 'x') + "\n" + kBlock + kBlock, {2, 3}},
        LongLineCase{"an index line of 1022 characters fits",
                     kBlock + "3DPoly\n" + std::string(1022, ' ') + "\n/\n" + kBlock,
                     {1, 5}},
        LongLineCase{"an index line of 1023 characters read as two",
                     kBlock + "3DPoly\n" + std::string(1023, ' ') + "\n/\n" + kBlock,
                     {1, 5}},
        LongLineCase{"CR LF line ends", kBlock + std::string(300, 'x') + "\r\n" + kBlock, {1, 3}}),
    CaseName());

} // namespace

namespace {

// The text of an editor, read from memory, gives what the same bytes give as a
// file: the lines, the problems and each object, bit for bit.
void ExpectTextReadsAsFile(const std::string& bytes)
{
    const ScratchFile file(bytes);
    CSceneryContents fromFile;
    ASSERT_FALSE(ReadSplitAt(file.Path(), {}, fromFile));
    CSceneryContents fromText;
    CSceneryReader reader(fromText);
    reader.OpenText(bytes);
    ReadToEndInParts(reader, fromText, {});
    EXPECT_EQ(fromText.GetLinesRead(), fromFile.GetLinesRead());
    EXPECT_EQ(fromText.GetProblems(), fromFile.GetProblems());
    // Both lists are indexed together below, so their sizes must agree first.
    ASSERT_EQ(fromText.GetObjects().size(), fromFile.GetObjects().size());
    for (std::size_t i = 0; i < fromFile.GetObjects().size(); ++i)
        EXPECT_EQ(DifferenceBetween(*fromText.GetObjects()[i], *fromFile.GetObjects()[i]), "") << i;
}

} // namespace

TEST(SceneryReaderText, ReadsAsTheSameBytesInAFile)
{
    ExpectTextReadsAsFile(WorkedExample());
    // Carriage returns, a line feed at a block's edge, a NUL, a long line and a
    // Ctrl-Z with text after it.
    std::string awkward = "RefPoint N1d0m0s E1d0m0s 0 1\r\nMoveTo 1 2 3\rDrawTo 4 5 6\r\n";
    // Longer than 64 KiB, and cut into 275 pieces of at most 255 characters.
    awkward += std::string(70000, 'x') + "\n";
    awkward += std::string("DrawTo 1\0 2 3\n", 14);
    // The literal is broken after \x1a because the D of DrawTo is a hexadecimal digit and would be
    // taken into the escape. DrawToPt 9 names a point that the block of one point does not have.
    awkward.append("Points\n1 2 3\n/\nMoveToPt 0\nDrawToPt 9\n\x1a"
                   "DrawTo 1 1 1\n");
    ExpectTextReadsAsFile(awkward);
    // So many carriage returns put one at the 64 KiB edges, where the next byte is needed to tell
    // a lone one from a CR LF. The last line also lacks its line feed.
    ExpectTextReadsAsFile(std::string(200000, '\r') + "RefPoint N1d0m0s E1d0m0s 0 1\nDrawTo 1 1 1");
}
