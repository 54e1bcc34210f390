/*
 * Checks how an object is found from a position on the map or from a line of the file. The
 * DistanceSquared tests measure one object from points given in metres north and east of a common
 * reference position. The SelectNearest tests click at such points in a document read from a
 * scratch file, and the SelectLine tests ask by line number. A recording observer shows which line
 * is reported and how often, since a click that misses reports again while a line outside the
 * blocks reports nothing.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/RecordingSelectionObserver.h"
#include "tests/support/ScratchFile.h"

namespace {

// The reference texts in MakeSegment and kSegmentBlock name this same position and have to change
// with it, or the offsets below would no longer be metres from the object's own reference point.
const double kRefLat = DmsToRadians("N35d40m12.3s");
const double kRefLon = DmsToRadians("E139d45m0s");

// A segment 200 metres long running east-west through the reference position.
CSceneryObject MakeSegment()
{
    CSceneryObject object;
    object.SetReference("N35d40m12.3s", "E139d45m0s");
    object.SetScale(1.0);
    object.MoveTo(-100, 0, 0);
    object.DrawTo(100, 0, 0);
    return object;
}

// Takes metres from the reference position and gives square metres, so a point 30 m beside a
// segment gives 900.
double DistanceAt(const CSceneryObject& object, double north, double east)
{
    double lat, lon;
    OffsetToGeo(kRefLat, kRefLon, north, east, lat, lon);
    return object.DistanceSquared(lat, lon);
}

TEST(DistanceSquared, OnlyTheInsideOfASegmentCounts)
{
    const CSceneryObject segment = MakeSegment();
    // The expected values are squares, such as 999 * 999 = 998001. The tolerance leaves room for
    // rounding in the conversion to angles, and is 0 where the start value has to come back
    // untouched.
    const struct {
        double north, east, distance, tolerance;
    } cases[] = {
        {30, 50, 900, 1e-3},
        {0, 0, 0, 1e-12},
        {999, 0, 998001, 1e-2},
        {1001, 0, 1002001, 1e-2},
        // Beyond an end, or exactly on an end vertex, a segment gives nothing.
        {30, 150, 1e8, 0},
        {0, 100, 1e8, 0},
        {0, -100, 1e8, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DistanceAt(segment, c.north, c.east), c.distance, c.tolerance) << c.north << ',' << c.east;
}

TEST(DistanceSquared, TheJumpBetweenPolylinesCountsAsASegment)
{
    CSceneryObject object = MakeSegment();
    // The jump runs along east 100 from north 0 to 200. The point at north 100, east 130 lies 30 m
    // beside it, which gives 900, and past the ends of both drawn lines, which would leave 1e8.
    object.MoveTo(100, 200, 0);
    object.DrawTo(-100, 200, 0);
    EXPECT_NEAR(DistanceAt(object, 100, 130), 900, 0.1);
}

TEST(DistanceSquared, PathsWithoutASegmentGiveTheStartValue)
{
    CSceneryObject object;
    object.SetReference("N35d40m12.3s", "E139d45m0s");
    object.SetScale(1.0);
    // With no segment to measure, the start value comes back exactly: 1e8, the square of 10 km. No
    // vertex, one vertex and two equal ones all end here.
    EXPECT_EQ(DistanceAt(object, 0, 0), 1e8);
    object.MoveTo(0, 0, 0);
    EXPECT_EQ(DistanceAt(object, 0, 0), 1e8);
    // Two coincident vertices make a segment without a direction.
    object.DrawTo(0, 0, 0);
    EXPECT_EQ(DistanceAt(object, 0, 0), 1e8);
}

class SelectNearest : public testing::Test {
protected:
    // The observer is attached before the file is read, yet the lists expected below hold the
    // clicks alone, so a first open must report nothing. The return type is void because
    // ASSERT_TRUE requires it.
    void Open(const std::string& text)
    {
        m_file = std::make_unique<ScratchFile>(text);
        m_doc.SetSelectionObserver(&m_observer);
        ASSERT_TRUE(m_doc.OnOpenDocument(m_file->Path()));
    }
    void SelectAt(double north, double east)
    {
        double lat, lon;
        OffsetToGeo(kRefLat, kRefLon, north, east, lat, lon);
        m_doc.SelectNearest(lat, lon);
    }

    // A pointer, because the text is known only when the test calls Open.
    std::unique_ptr<ScratchFile> m_file;
    CDaltrixDoc m_doc;
    RecordingSelectionObserver m_observer;
};

constexpr const char* kSegmentBlock = "RefPoint N35d40m12.3s E139d45m0s 0 1.0\nMoveTo -100 0 0\nDrawTo 100 0 0\n";

TEST_F(SelectNearest, SelectsWithinTheThresholdAndReportsTheLine)
{
    Open(std::string("; two objects\n") + kSegmentBlock
         + "RefPoint N35d41m0s E139d45m0s 0 1.0\nDotLine -50 0 0 50 0 0\n");
    SelectAt(30, 50);
    EXPECT_EQ(m_doc.GetSelected(), m_doc.GetObjects()[0].get());
    EXPECT_EQ(m_doc.GetSelectedLine(), 2);
    EXPECT_EQ(m_observer.lines, std::vector<int>{2});
}

TEST_F(SelectNearest, AFarClickKeepsTheSelectionAndReportsItAgain)
{
    Open(kSegmentBlock);
    SelectAt(5000, 0);
    EXPECT_EQ(m_doc.GetSelected(), nullptr);
    EXPECT_EQ(m_observer.lines, std::vector<int>{-1});

    SelectAt(999, 0);
    SelectAt(1001, 0);
    EXPECT_EQ(m_doc.GetSelected(), m_doc.GetObjects()[0].get());
    EXPECT_EQ(m_observer.lines, (std::vector<int>{-1, 1, 1}));
}

TEST_F(SelectNearest, TheEarlierOfEqualObjectsWins)
{
    // Both copies are 10 m from the click, so a later object may take over only if it is strictly
    // nearer. The second click checks that the choice does not move on to the other copy.
    Open(std::string(kSegmentBlock) + kSegmentBlock);
    SelectAt(10, 0);
    SelectAt(10, 0);
    EXPECT_EQ(m_doc.GetSelected(), m_doc.GetObjects()[0].get());
    EXPECT_EQ(m_observer.lines, (std::vector<int>{1, 1}));
}

TEST_F(SelectNearest, ANearerLaterObjectTakesTheSelection)
{
    // The last number of a path line is metres north, so the second object runs 20 m north of the
    // first. The click at 15 m is 15 m from the first and 5 m from the second, 225 against 25.
    Open(std::string(kSegmentBlock) + "RefPoint N35d40m12.3s E139d45m0s 0 1.0\nMoveTo -100 0 20\nDrawTo 100 0 20\n");
    SelectAt(15, 0);
    EXPECT_EQ(m_doc.GetSelected(), m_doc.GetObjects()[1].get());
    EXPECT_EQ(m_doc.GetSelectedLine(), 4);
}

TEST_F(SelectNearest, AnEmptyDocumentReportsNothing)
{
    // Without objects the observer is not called at all, while a miss in a document that has some
    // reports -1.
    Open("");
    SelectAt(0, 0);
    EXPECT_TRUE(m_observer.lines.empty());
    EXPECT_EQ(m_doc.GetSelectedLine(), -1);
}

TEST_F(SelectNearest, OpeningAnotherFileClearsTheSelection)
{
    Open(kSegmentBlock);
    SelectAt(0, 0);
    ASSERT_NE(m_doc.GetSelected(), nullptr);
    // The text is the same, so an object on the same line exists again, yet opening drops the
    // selection that a Reload would keep.
    const ScratchFile other(kSegmentBlock);
    ASSERT_TRUE(m_doc.OnOpenDocument(other.Path()));
    EXPECT_EQ(m_doc.GetSelected(), nullptr);
    EXPECT_EQ(m_doc.GetSelectedLine(), -1);
}

// The block that holds a line is the one whose RefPoint line is the last one
// not after it. worked-example.txt declares its extent on lines 1 to 4, opens
// blocks on lines 5 and 15 and ends with a comment on line 18.
TEST(SelectLine, SelectsTheBlockThatHoldsTheLineAndReportsItsRefPointLine)
{
    const struct {
        int line;
        int selectedLine;
    } cases[] = {
        {5, 5},
        {6, 5},
        {14, 5},
        {15, 15},
        {16, 15},
        {18, 15},
        // Past the end the last block holds it; the viewer asks only within the file.
        {1000, 15},
    };
    for (const auto& c : cases) {
        // A new document and observer for each line, so exactly one report is expected.
        CDaltrixDoc doc;
        RecordingSelectionObserver observer;
        doc.SetSelectionObserver(&observer);
        ASSERT_TRUE(doc.OnOpenDocument(DALTRIX_TEST_DATA "/worked-example.txt"));
        const CSceneryObject* selected = doc.SelectLine(c.line);
        ASSERT_NE(selected, nullptr) << c.line;
        EXPECT_EQ(selected->GetLineNumber(), c.selectedLine) << c.line;
        EXPECT_EQ(doc.GetSelected(), selected) << c.line;
        EXPECT_EQ(doc.GetSelectedLine(), c.selectedLine) << c.line;
        EXPECT_EQ(observer.lines, std::vector<int>{c.selectedLine}) << c.line;
    }
}

TEST(SelectLine, ALineBeforeTheFirstRefPointLineChangesNothing)
{
    CDaltrixDoc doc;
    RecordingSelectionObserver observer;
    doc.SetSelectionObserver(&observer);
    ASSERT_TRUE(doc.OnOpenDocument(DALTRIX_TEST_DATA "/worked-example.txt"));
    for (const int line : {1, 4, 0, -7})
        EXPECT_EQ(doc.SelectLine(line), nullptr) << line;
    EXPECT_EQ(doc.GetSelected(), nullptr);
    EXPECT_EQ(doc.GetSelectedLine(), -1);

    ASSERT_NE(doc.SelectLine(16), nullptr);
    EXPECT_EQ(doc.SelectLine(2), nullptr);
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[1].get());
    EXPECT_EQ(doc.GetSelectedLine(), 15);
    EXPECT_EQ(observer.lines, std::vector<int>{15});

    CDaltrixDoc empty;
    EXPECT_EQ(empty.SelectLine(1), nullptr);
}

} // namespace
