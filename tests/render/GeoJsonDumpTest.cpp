/*
 * Runs WriteGeoJson, parses its text back with Qt and checks the features found there. One test
 * loads the worked example and compares its features with the model's paths; the other builds
 * one-object documents from pen codes to show where a path is cut. Expected coordinates are
 * compared exactly, so they must go through the same conversion arithmetic as the written ones.
 */
#include "tools/render/GeoJsonDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <utility>

#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/SceneryContentsFixture.h"

namespace {

// A parse error is recorded as a failure but does not stop the test: the caller then gets an empty
// object and its own checks fail too.
QJsonObject Dump(const CDaltrixDoc& doc)
{
    std::ostringstream out;
    WriteGeoJson(out, doc);
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return parsed.object();
}

// GeoJSON puts longitude before latitude, the reverse of the order in which AddVertex takes them.
QJsonArray Position(const PathVertex& vertex)
{
    return {vertex.lon * geo::kRadiansToDegrees, vertex.lat * geo::kRadiansToDegrees};
}

TEST(GeoJsonDump, WritesOneFeaturePerObjectInDegrees)
{
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DALTRIX_TEST_DATA "/worked-example.txt"));
    const QJsonObject dump = Dump(doc);
    EXPECT_EQ(dump["type"], "FeatureCollection");
    const QJsonArray features = dump["features"].toArray();
    // Fatal, because the loop below indexes both features and the document's objects up to 1.
    ASSERT_EQ(features.size(), 2);

    // Object B's building and its dot line are two polylines.
    const int lines[] = {5, 15};
    const std::vector<std::vector<int>> polylines[] = {{{0, 1, 2, 3, 4}}, {{0, 1, 2, 3, 4}, {5, 6}}};
    for (int i = 0; i < 2; ++i) {
        const CSceneryObject& object = *doc.GetObjects()[i];
        const QJsonObject feature = features[i].toObject();
        EXPECT_EQ(feature["type"], "Feature");
        // Compares the whole object, so an additional property would fail as well as a wrong line.
        EXPECT_EQ(feature["properties"].toObject(), QJsonObject({{"line", lines[i]}}));
        EXPECT_EQ(feature["geometry"]["type"], "MultiLineString");
        QJsonArray expected;
        for (const auto& polyline : polylines[i]) {
            QJsonArray positions;
            for (const int v : polyline)
                positions.append(Position(object.GetPath()[v]));
            expected.append(positions);
        }
        EXPECT_EQ(feature["geometry"]["coordinates"].toArray(), expected) << "feature " << i;
    }
    // N35d40m30s, E139d45m30s: the first position of object A.
    EXPECT_DOUBLE_EQ(features[0]["geometry"]["coordinates"][0][0][0].toDouble(), 139.0 + 45.5 / 60.0);
    EXPECT_DOUBLE_EQ(features[0]["geometry"]["coordinates"][0][0][1].toDouble(), 35.0 + 40.5 / 60.0);
}

// Each path vertex v lies at longitude v degrees, so that a position tells its vertex.
struct SplitCase {
    const char* name;
    std::vector<int> pens; // 0 move, 1 draw, -1 a draw vertex at a position that is not finite
    std::vector<std::vector<int>> polylines; // vertex numbers; none: a null geometry
};

// Builds a document with a single object, whose vertices follow the pen codes, and returns the
// geometry of its only feature.
QJsonValue Geometry(const std::vector<int>& pens)
{
    CSceneryContents contents;
    auto object = std::make_unique<CSceneryObject>();
    for (std::size_t v = 0; v < pens.size(); ++v) {
        // Infinity stands in the longitude alone; the latitude stays 0, so one bad coordinate is
        // enough to make the position not finite.
        const double lon = pens[v] < 0 ? std::numeric_limits<double>::infinity() : v * geo::kDegreesToRadians;
        object->AddVertex(0.0, lon, 0.0, pens[v] == 0 ? 0 : 1);
    }
    SceneryContentsFixture::AddObject(contents, std::move(object));
    CDaltrixDoc doc;
    doc.SetContents(std::move(contents));
    return Dump(doc)["features"][0]["geometry"];
}

TEST(GeoJsonDump, CutsPathsIntoTheDrawnPolylines)
{
    // In the case {0, 1, -1, 1, 1}, vertex 2 is dropped and vertex 3, though a draw vertex, begins
    // the second polyline: {0, 1} and {3, 4}.
    const SplitCase cases[] = {
        {"one polyline", {0, 1, 1}, {{0, 1, 2}}},
        {"a move vertex starts a new polyline", {0, 1, 1, 0, 1}, {{0, 1, 2}, {3, 4}}},
        {"a move with no draw after it is left out", {0, 0, 1, 0}, {{1, 2}}},
        {"a leading draw vertex starts the first polyline", {1, 1, 0, 1}, {{0, 1}, {2, 3}}},
        {"a position that is not finite ends its polyline", {0, 1, -1, 1, 1}, {{0, 1}, {3, 4}}},
        {"a lone move vertex draws nothing", {0}, {}},
        {"moves only draw nothing", {0, 0, 0}, {}},
        {"an empty path draws nothing", {}, {}},
    };
    for (const SplitCase& c : cases) {
        const QJsonValue geometry = Geometry(c.pens);
        if (c.polylines.empty()) {
            // A missing key would read as undefined, not null, so this also proves that the key is
            // written.
            EXPECT_TRUE(geometry.isNull()) << c.name;
            continue;
        }
        QJsonArray expected;
        for (const auto& polyline : c.polylines) {
            QJsonArray positions;
            // Going to radians and back may not give v exactly; repeating the round trip here
            // gives the same rounding as the dump.
            for (const int v : polyline)
                positions.append(QJsonArray{v * geo::kDegreesToRadians * geo::kRadiansToDegrees, 0.0});
            expected.append(positions);
        }
        EXPECT_EQ(geometry["type"], "MultiLineString") << c.name;
        EXPECT_EQ(geometry["coordinates"].toArray(), expected) << c.name;
    }
}

} // namespace
