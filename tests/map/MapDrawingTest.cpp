#include "map/MapDrawing.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "map/ScaleBar.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/CaseName.h"
#include "tests/support/LayerCountingDC.h"
#include "tests/support/PixelPaths.h"
#include "tests/support/RecordingDC.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr std::int64_t kOnePartAlways = std::numeric_limits<std::int64_t>::max();

// Each object over those before it, the selected one in red. A device context
// without layers draws in one part however many the vertices, and the extras
// go on top only when asked for.
TEST(MapDrawing, DrawsTheObjectsInOrderWithTheSelectedInRedAndTheExtrasWhenAsked)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    AddPixelPath(contents, {{15.5, 5.5, 0}, {15.5, 15.5, 1}});
    AddPixelPath(contents, {{30.5, 30.5, 1}});
    CDaltrixDoc doc;
    doc.SetContents(std::move(contents));
    doc.SelectLine(2);
    const CMapPlacement placement{0.0, 0.0, 1000.0};
    const std::vector<RecordedLine> lines = {{10, 10, 20, 10, kBlack}, {15, 5, 15, 15, kRed}, {15, 15, 30, 30, kBlack}};
    for (const std::int64_t twoPartVertices : {kOnePartAlways, std::int64_t{1}}) {
        for (const bool scaleBar : {false, true}) {
            MapDrawing drawing = DrawingOf(doc, placement, {.scaleBar = scaleBar});
            drawing.twoParts = true;
            drawing.twoPartVertices = twoPartVertices;
            CRecordingDC dc({800, 600});
            DrawMap(dc, drawing);
            EXPECT_EQ(dc.GetLines(), lines) << twoPartVertices;
            EXPECT_EQ(dc.GetPenSelections(), (std::vector<COLORREF>{kBlack, kBlack, kRed, kBlack, kBlack, kBlack}));

            CRecordingDC barAlone({800, 600});
            if (scaleBar)
                CScaleBar::For(placement, barAlone.GetSize())->Draw(barAlone);
            EXPECT_EQ(dc.GetRects(), barAlone.GetRects()) << scaleBar;
            EXPECT_EQ(dc.GetTexts(), barAlone.GetTexts()) << scaleBar;
        }
    }
}

// Whether a drawing goes on two threads is its caller's choice: a surface with
// layers is asked for one only when the drawing may go in two parts and has
// the vertices for it.
TEST(MapDrawing, AsksTheSurfaceForALayerOnlyWhenItsCallerLetsItGoInTwoParts)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    AddPixelPath(contents, {{15.5, 5.5, 0}, {15.5, 15.5, 1}});
    CDaltrixDoc doc;
    doc.SetContents(std::move(contents));
    const struct {
        bool twoParts;
        std::int64_t twoPartVertices;
        int layersAskedFor;
    } cases[] = {{false, 1, 0}, {true, 1, 1}, {true, 5, 0}, {false, MapDrawing::kTwoPartVertices, 0}};
    for (const auto& c : cases) {
        MapDrawing drawing = DrawingOf(doc, {0.0, 0.0, 1000.0});
        drawing.twoParts = c.twoParts;
        drawing.twoPartVertices = c.twoPartVertices;
        CLayerCountingDC dc({800, 600});
        DrawMap(dc, drawing);
        EXPECT_EQ(dc.layersAskedFor, c.layersAskedFor) << c.twoParts << " from " << c.twoPartVertices;
        EXPECT_EQ(dc.GetLines().size(), 2u);
    }
}

TEST(MapDrawing, WithoutADocumentDrawsTheExtrasAlone)
{
    const CMapPlacement placement{0.0, 0.0, 1000.0};
    CRecordingDC dc({800, 600});
    DrawMap(dc, {.objects = {}, .placement = placement, .extras = {.scaleBar = true}});
    EXPECT_TRUE(dc.GetLines().empty());
    ASSERT_EQ(dc.GetTexts().size(), 1u);
    EXPECT_EQ(dc.GetTexts()[0].text, "100 km");
}

// The later part holds about 55% of the vertices; the object that holds the
// dividing vertex goes to the part whose share it leaves nearer to that. A
// drawing below the threshold, of no vertices, or that would leave one part
// empty goes in one.
TEST(MapDrawing, TheLaterPartStartsWhereItHoldsAbout55PercentOfTheVertices)
{
    const struct {
        std::vector<int> vertices;
        std::int64_t twoPartVertices;
        std::size_t laterStart;
    } cases[] = {
        {{2, 3}, kOnePartAlways, 2},
        {{2, 3}, 6, 2},
        {{2, 3}, 5, 1},
        {{50, 49}, 100, 2},
        {{50, 49}, 99, 1},
        {{0, 0, 0}, 1, 3},
        {{}, 0, 0},
        {{10}, 1, 1},
        {{10, 1, 1}, 1, 3},
        {{1, 10, 1}, 1, 1},
        {{2, 10, 8}, 1, 2},
        {{0, 2, 0, 10, 0, 8, 0}, 1, 4},
        {{4, 0, 4, 0, 4, 0, 4}, 1, 3},
    };
    for (const auto& c : cases) {
        CSceneryContents contents;
        for (const int count : c.vertices)
            AddPixelPath(contents, std::vector<PixelVertex>(count, {1.5, 1.5, 1}));
        CDaltrixDoc doc;
        doc.SetContents(std::move(contents));
        MapDrawing drawing = DrawingOf(doc, {});
        drawing.twoPartVertices = c.twoPartVertices;
        EXPECT_EQ(LaterPartStart(drawing), c.laterStart)
            << testing::PrintToString(c.vertices) << " from " << c.twoPartVertices;
    }
}

struct PathCase {
    const char* name;
    CSize surface;
    std::vector<PixelVertex> path;
    std::vector<RecordedLine> expected;
};

// Every move vertex sets the position wherever it lies; every draw vertex draws
// from it; the device context clips to the surface.
const PathCase kPathCases[] = {
    {"move vertex just inside the old window",
     {4000, 3000},
     {{2999.9, -0.5, 0}, {2999.9, 50.2, 1}},
     {{2999, 0, 2999, 50, kBlack}}},
    {"move vertex beyond 3000 units on a wide page",
     {4000, 3000},
     {{3000.5, 10.5, 0}, {3500.5, 10.5, 1}},
     {{3000, 10, 3500, 10, kBlack}}},
    {"polyline starting far outside",
     {800, 600},
     {{-5000.5, 100.5, 0}, {100.5, 100.5, 1}, {100.5, 200.5, 1}},
     {{-1, 100, 100, 100, kBlack}, {100, 100, 100, 200, kBlack}}},
    {"draw vertex far outside", {800, 600}, {{10.5, 20.5, 0}, {100000.5, 100010.5, 1}}, {{10, 20, 590, 600, kBlack}}},
    {"path starting with a draw vertex", {800, 600}, {{50.5, 60.5, 1}}, {{0, 0, 50, 60, kBlack}}},
    {"no vertices", {800, 600}, {}, {}},
};

void PrintTo(const PathCase& path, std::ostream* out)
{
    *out << path.name << ": " << path.surface.cx << 'x' << path.surface.cy << ',';
    for (const PixelVertex& vertex : path.path)
        *out << (vertex.penDown ? " to " : " move ") << '(' << vertex.x << ", " << vertex.y << ')';
}

class MapDrawingPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(MapDrawingPathTest, DrawsTheClippedPolyline)
{
    const PathCase& path = GetParam();
    CSceneryContents contents;
    AddPixelPath(contents, path.path);
    CDaltrixDoc doc;
    doc.SetContents(std::move(contents));
    CRecordingDC dc(path.surface);
    DrawMap(dc, DrawingOf(doc, {}));
    EXPECT_EQ(dc.GetLines(), path.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, MapDrawingPathTest, testing::ValuesIn(kPathCases), CaseName());

} // namespace
