/*
 * Checks how the range of a drawing is found and shown: from the finite vertices of its objects,
 * failing these from the extent lines its file declares, and failing both not at all. The vertex
 * tests build contents in memory through AddObject, while those of the declared extent write a
 * scratch file and let a CDaltrixDoc read it, so that the reading of the extent lines is tested
 * along with DrawingBoundsOf. Some documents open a second file or read theirs again, to show that
 * nothing of the earlier text is left. Last, ShowWholeDrawing is held to the FittingScale of that
 * same range.
 */
#include "map/DrawingBounds.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "model/scenery/SceneryContents.h"
#include "tests/support/CaseName.h"
#include "tests/support/SceneryContentsFixture.h"
#include "tests/support/ScratchFile.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The comparison is exact, with no tolerance: an expected value has to come out as the very same
// double as the bound it is held to.
void ExpectBounds(const GeoBounds& bounds, double south, double north, double west, double east)
{
    EXPECT_EQ(bounds.south, south);
    EXPECT_EQ(bounds.north, north);
    EXPECT_EQ(bounds.west, west);
    EXPECT_EQ(bounds.east, east);
}

CSceneryObject& AddObject(CSceneryContents& contents, const std::vector<GeoPosition>& vertices)
{
    CSceneryObject& object = SceneryContentsFixture::AddObject(contents, std::make_unique<CSceneryObject>());
    for (const GeoPosition& vertex : vertices)
        object.AddVertex(vertex.lat, vertex.lon, 0.0, 1);
    return object;
}

// A vertex with a coordinate that is infinite or no number lies nowhere: it
// widens neither coordinate's range.
TEST(DrawingBounds, OnlyFiniteVerticesCount)
{
    CSceneryContents contents;
    const CSceneryObject& object = AddObject(contents,
                                             {{0.1, 0.2},
                                              {kInfinity, 0.5},
                                              {0.3, -kInfinity},
                                              {kNaN, 0.9},
                                              {-0.9, kNaN},
                                              {0.2, 0.1},
                                              {-kInfinity, kInfinity}});
    // Only the first vertex and {0.2, 0.1} are finite in both coordinates. If the good half of the
    // others counted, the 0.9 beside a NaN would move the east edge and the -0.9 the south.
    ExpectBounds(FiniteBoundsOf(object), 0.1, 0.2, 0.1, 0.2);
    AddObject(contents, {});
    AddObject(contents, {{kNaN, kNaN}, {kInfinity, kInfinity}});
    AddObject(contents, {{-0.05, 0.15}});
    const std::optional<GeoBounds> drawing = DrawingBoundsOf(contents);
    ASSERT_TRUE(drawing);
    ExpectBounds(*drawing, -0.05, 0.2, 0.1, 0.2);
    EXPECT_TRUE(FiniteBoundsOf(*contents.GetObjects()[2]).IsEmpty());
}

struct DeclaredCase {
    const char* name;
    const char* file;
    // All four are DMS tokens, "" for 0.0; an empty south means no range at all.
    const char* south;
    const char* north;
    const char* west;
    const char* east;
};

void PrintTo(const DeclaredCase& c, std::ostream* out)
{
    *out << c.name;
}

double Angle(const char* token)
{
    return *token == '\0' ? 0.0 : DmsToRadians(token);
}

// The two lines of an axis are put in order by value, so MaxNorth N1 with MinNorth N2 gives a
// south of N1 and a north of N2. One line alone makes both edges. Seconds of 1e400 overflow a
// double to infinity, and that line is then passed over: the N5 beside it is left as both edges.
const DeclaredCase kDeclaredCases[] = {
    {"all four", "MaxNorth N38d43m0s\nMinNorth N38d42m0s\nMaxEast E150d2m0s\nMinEast E150d0m0s\n", "N38d42m0s",
     "N38d43m0s", "E150d0m0s", "E150d2m0s"},
    {"north below south", "MaxNorth N1d0m0s\nMinNorth N2d0m0s\nMaxEast E3d0m0s\nMinEast E4d0m0s\n", "N1d0m0s",
     "N2d0m0s", "E3d0m0s", "E4d0m0s"},
    {"the north-west corner only", "MaxNorth S33d50m0s\nMinEast E151d10m0s\n", "S33d50m0s", "S33d50m0s", "E151d10m0s",
     "E151d10m0s"},
    {"one latitude", "MinNorth N10d0m0s\n", "N10d0m0s", "N10d0m0s", "", ""},
    {"an angle that is no finite number", "MaxNorth N0d0m1e400s\nMinNorth N5d0m0s\n", "N5d0m0s", "N5d0m0s", "", ""},
    {"blocks without a vertex", "MaxEast W1d0m0s\nRefPoint N0d0m0s E0d0m0s 0 1.0\nRefPoint N1d0m0s E1d0m0s 0 1.0\n", "",
     "", "W1d0m0s", "W1d0m0s"},
    {"nothing declared", "RefPoint N1d0m0s E1d0m0s 0 1.0\n; nothing else\n", nullptr, nullptr, nullptr, nullptr},
    {"infinite only", "MaxNorth N0d0m1e400s\n", nullptr, nullptr, nullptr, nullptr},
};

class DeclaredExtent : public testing::TestWithParam<DeclaredCase> {};

// Without a vertex, the extent lines the file holds make the range; an axis
// without one lies at 0.0, where the map's first origin puts it.
TEST_P(DeclaredExtent, MakesTheRangeOfADocumentWithoutVertices)
{
    const DeclaredCase& c = GetParam();
    const ScratchFile file(c.file);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    const std::optional<GeoBounds> drawing = DrawingBoundsOf(doc.GetContents());
    // This has to return before the calls of Angle below, which read through the pointer.
    if (c.south == nullptr) {
        EXPECT_FALSE(drawing);
        return;
    }
    ASSERT_TRUE(drawing);
    ExpectBounds(*drawing, Angle(c.south), Angle(c.north), Angle(c.west), Angle(c.east));
}

INSTANTIATE_TEST_SUITE_P(Files, DeclaredExtent, testing::ValuesIn(kDeclaredCases), CaseName());

TEST(DrawingBounds, VerticesTakePrecedenceOverTheDeclaredExtent)
{
    const ScratchFile file("MaxNorth N10d0m0s\nMinEast E10d0m0s\nRefPoint N0d0m0s E0d0m0s 0 1.0\n"
                           "MoveTo 0 0 0\nDrawTo 100 0 -50\n");
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    const std::optional<GeoBounds> drawing = DrawingBoundsOf(doc.GetContents());
    ASSERT_TRUE(drawing);
    // The reference point is at zero, so the offsets are the bounds: 100 metres east, and -50 in
    // the third number for south. Had the declared lines counted as well, north and east would lie
    // at 10 degrees.
    ExpectBounds(*drawing, -50 * geo::kMetresToRadians, 0.0, 0.0, 100 * geo::kMetresToRadians);

    // Opening another file forgets which lines the last one declared.
    const ScratchFile bare("; no extent\n");
    ASSERT_TRUE(doc.OnOpenDocument(bare.Path()));
    EXPECT_FALSE(DrawingBoundsOf(doc.GetContents()));
}

// A file read again declares what its new text declares, and no more.
TEST(DrawingBounds, AReadAgainTakesTheExtentItsFileNowDeclares)
{
    const ScratchFile file("; no extent yet\n");
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    // Reload takes no path, so the document is given the file's before the first call.
    doc.SetPathName(file.Path());
    ASSERT_FALSE(DrawingBoundsOf(doc.GetContents()));
    // The stream is a temporary, closed at the end of the statement, so the new text is in the
    // file before Reload reads it.
    const auto rewrite = [&](const char* text) { std::ofstream(file.Path(), std::ios::binary) << text; };

    rewrite("MaxNorth N1d0m0s\nMinEast E2d0m0s\n");
    ASSERT_TRUE(doc.Reload());
    const std::optional<GeoBounds> declared = DrawingBoundsOf(doc.GetContents());
    ASSERT_TRUE(declared);
    ExpectBounds(*declared, Angle("N1d0m0s"), Angle("N1d0m0s"), Angle("E2d0m0s"), Angle("E2d0m0s"));

    rewrite("; the extent is gone\n");
    ASSERT_TRUE(doc.Reload());
    EXPECT_FALSE(DrawingBoundsOf(doc.GetContents()));
}

TEST(DrawingBounds, TheWholeDrawingIsPlacedOnlyWhenThereIsOne)
{
    CSceneryContents contents;
    CMapPlacement placement{0.5, 0.25, 1000.0};
    EXPECT_FALSE(ShowWholeDrawing(contents, placement, {800, 600}));
    EXPECT_EQ(placement.m_originLat, 0.5);
    EXPECT_EQ(placement.m_originLon, 0.25);
    EXPECT_EQ(placement.m_metresPerPixel, 1000.0);

    // The range is 0.0001 radians, about 637 metres, from south to north. Over 600 pixels that
    // needs more than 1.06 metres per pixel, so the scale has to change from 1000.
    AddObject(contents, {{0.6, 0.3}, {0.6001, 0.3001}});
    ASSERT_TRUE(ShowWholeDrawing(contents, placement, {800, 600}));
    const GeoBounds drawing = *DrawingBoundsOf(contents);
    EXPECT_EQ(placement.m_metresPerPixel, CMapPlacement::FittingScale(drawing, {800, 600}));
    EXPECT_TRUE(placement.Shows(drawing, {800, 600}));
}

} // namespace
