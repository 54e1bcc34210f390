#include "model/document/DaltrixDoc.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/scenery/Geo.h"

namespace {

// The file's lines as they stand, so that an object's line number can be looked up.
std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Metres north and east from one vertex of an object's path to another, measured
// on the object's own flat projection about its reference point.
void Step(const CSceneryObject& object, int from, int to, double& north, double& east)
{
    double fromNorth, fromEast, toNorth, toEast;
    GeoToOffset(object.GetRefLat(), object.GetRefLon(), object.GetPath()[from].lat, object.GetPath()[from].lon,
                fromNorth, fromEast);
    GeoToOffset(object.GetRefLat(), object.GetRefLon(), object.GetPath()[to].lat, object.GetPath()[to].lon, toNorth,
                toEast);
    north = toNorth - fromNorth;
    east = toEast - fromEast;
}

// Metres across the declared extent, east to west, at its northern edge.
double ExtentWidth(const CSceneryContents& contents)
{
    double north, east;
    GeoToOffset(contents.GetMaxNorth().value(), contents.GetMinEast().value(), contents.GetMaxNorth().value(),
                contents.GetMaxEast().value(), north, east);
    return east;
}

struct Example {
    const char* file;
    std::size_t objects;
    // A fact that only this example shows.
    std::function<void(const CDaltrixDoc&)> check;
};

void PrintTo(const Example& example, std::ostream* out)
{
    *out << example.file;
}

class Examples : public testing::TestWithParam<Example> {
protected:
    void SetUp() override
    {
        m_path = std::string(DALTRIX_EXAMPLES) + "/" + GetParam().file;
        ASSERT_TRUE(m_doc.OnOpenDocument(m_path)) << m_path;
    }

    std::string m_path;
    CDaltrixDoc m_doc;
};

TEST_P(Examples, ReadsIntoTheExpectedObjects)
{
    EXPECT_EQ(m_doc.GetObjects().size(), GetParam().objects);
    // Every line fits the reader's limit, so line numbers are positions in the file.
    EXPECT_EQ(m_doc.GetLinesRead(), static_cast<int>(LinesOf(m_path).size()));
}

TEST_P(Examples, EveryObjectIsFoundAtItsRefPointLine)
{
    const std::vector<std::string> lines = LinesOf(m_path);
    for (const auto& object : m_doc.GetObjects()) {
        const int line = object->GetLineNumber();
        ASSERT_GE(line, 1);
        ASSERT_LE(line, static_cast<int>(lines.size()));
        EXPECT_TRUE(lines[line - 1].starts_with("RefPoint ")) << "line " << line;
    }
}

TEST_P(Examples, EveryPathStartsWithAMoveAndDrawsSomething)
{
    for (const auto& object : m_doc.GetObjects()) {
        ASSERT_GE(object->GetVertexCount(), 2) << "object of line " << object->GetLineNumber();
        EXPECT_EQ(object->GetPath()[0].penDown, 0) << "object of line " << object->GetLineNumber();
    }
}

TEST_P(Examples, TheDrawingLiesWithinTheDeclaredExtent)
{
    const CSceneryContents& contents = m_doc.GetContents();
    ASSERT_TRUE(contents.GetMinNorth() && contents.GetMaxNorth() && contents.GetMinEast() && contents.GetMaxEast());
    const double south = *contents.GetMinNorth(), north = *contents.GetMaxNorth();
    const double west = *contents.GetMinEast(), east = *contents.GetMaxEast();
    ASSERT_LT(south, north);
    ASSERT_LT(west, east);
    for (const auto& object : m_doc.GetObjects()) {
        for (int i = 0; i < object->GetVertexCount(); ++i) {
            const PathVertex& v = object->GetPath()[i];
            EXPECT_TRUE(v.lat >= south && v.lat <= north && v.lon >= west && v.lon <= east)
                << "vertex " << i << " of the object of line " << object->GetLineNumber() << " at "
                << RadiansToDms(v.lat, 1) << " " << RadiansToDms(v.lon, 0);
        }
    }
}

TEST_P(Examples, ShowsItsOwnFeature)
{
    GetParam().check(m_doc);
}

// The three piers are Building outlines of 40 m by 320 m.
void PiersAreFortyByThreeHundredTwenty(const CDaltrixDoc& doc)
{
    int piers = 0;
    for (const auto& object : doc.GetObjects()) {
        if (object->GetVertexCount() != 5)
            continue;
        double north, east;
        Step(*object, 0, 1, north, east);
        if (std::abs(north - 320.0) > 1e-6)
            continue;
        ++piers;
        Step(*object, 1, 2, north, east);
        EXPECT_NEAR(east, 40.0, 1e-6);
        Step(*object, 0, 4, north, east);
        EXPECT_NEAR(std::hypot(north, east), 0.0, 1e-6) << "the outline closes";
    }
    EXPECT_EQ(piers, 3);
}

// Every block of the street grid runs 23 degrees east of north: the first side of
// a rotated Building outline is its western one, 140 m long.
void BlocksAreTurnedTwentyThreeDegrees(const CDaltrixDoc& doc)
{
    int blocks = 0;
    for (const auto& object : doc.GetObjects()) {
        if (object->GetRotation() == 0.0 || object->GetVertexCount() != 5)
            continue;
        double north, east;
        Step(*object, 0, 1, north, east);
        if (std::abs(std::hypot(north, east) - 140.0) > 1e-3)
            continue;
        ++blocks;
        EXPECT_NEAR(std::atan2(east, north) * geo::kRadiansToDegrees, 23.0, 1e-6);
    }
    EXPECT_EQ(blocks, 8);
}

// The coast runs across nearly the whole width of the extent, which is wider than
// a window at the opening scale of 1000 metres per pixel.
void CoastCrossesTheView(const CDaltrixDoc& doc)
{
    const CSceneryContents& contents = doc.GetContents();
    double west = contents.GetMaxEast().value();
    double east = contents.GetMinEast().value();
    for (const auto& object : contents.GetObjects()) {
        for (int i = 0; i < object->GetVertexCount(); ++i) {
            west = std::min(west, object->GetPath()[i].lon);
            east = std::max(east, object->GetPath()[i].lon);
        }
    }
    EXPECT_GT(ExtentWidth(contents), 800000.0);
    EXPECT_GT((east - west) / (*contents.GetMaxEast() - *contents.GetMinEast()), 0.95);
}

INSTANTIATE_TEST_SUITE_P(AllExamples, Examples,
                         testing::Values(Example{"harbour.txt", 28, PiersAreFortyByThreeHundredTwenty},
                                         Example{"town-block.txt", 17, BlocksAreTurnedTwentyThreeDegrees},
                                         Example{"coastline.txt", 14, CoastCrossesTheView}),
                         [](const testing::TestParamInfo<Example>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
