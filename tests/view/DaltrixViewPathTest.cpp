/*
 * Runs each row of a table through the view: its vertices become one scenery object in the
 * document, the fixture's view draws onto a recording device context of the row's size, and the
 * recorded lines must match in order. Nothing is rasterised, so the end points themselves are
 * compared.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "PixelPaths.h"
#include "RecordingDC.h"
#include "ViewFixtures.h"

namespace {

struct PathCase {
    const char* name;
    CSize surface;
    // Coordinates drop their fraction toward zero: 2999.9 is expected as 2999, and -0.5 as 0
    // rather than -1.
    std::vector<PixelVertex> path;
    // Clipped ends lie one pixel outside the surface: the diagonal from (10, 20) ends at row 600,
    // where x is 10 + 580 = 590, and a line entering from the left starts at -1.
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

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case.
void PrintTo(const PathCase& path, std::ostream* out)
{
    *out << path.name << ": " << path.surface.cx << 'x' << path.surface.cy << ',';
    for (const PixelVertex& vertex : path.path)
        *out << (vertex.penDown ? " to " : " move ") << '(' << vertex.x << ", " << vertex.y << ')';
}

class DaltrixViewPathTest : public DaltrixViewTest, public testing::WithParamInterface<PathCase> {};

TEST_P(DaltrixViewPathTest, DrawsTheClippedPolyline)
{
    const PathCase& path = GetParam();
    CSceneryContents contents;
    AddPixelPath(contents, path.path);
    doc.SetContents(std::move(contents));
    EXPECT_EQ(Paint(path.surface).GetLines(), path.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, DaltrixViewPathTest, testing::ValuesIn(kPathCases), CaseName());

} // namespace
