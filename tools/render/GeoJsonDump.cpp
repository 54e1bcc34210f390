#include "tools/render/GeoJsonDump.h"

#include <cmath>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tools/render/JsonWriter.h"

namespace {

struct Position {
    double lon;
    double lat;
};

using Polyline = std::vector<Position>;

// Degrees with the conversion factor the format's own angles are written in.
Position InDegrees(const PathVertex& vertex)
{
    return {vertex.lon * geo::kRadiansToDegrees, vertex.lat * geo::kRadiansToDegrees};
}

bool IsFinite(const Position& position)
{
    return std::isfinite(position.lon) && std::isfinite(position.lat);
}

// The path cut into the polylines that draw something. The first vertex starts a
// polyline even when it is a draw vertex: a feature stands alone, while the map
// would draw that line from wherever the previous object ended.
std::vector<Polyline> DrawnPolylines(const CSceneryObject& object)
{
    std::vector<Polyline> polylines;
    Polyline current;
    const auto finish = [&] {
        if (current.size() >= 2)
            polylines.push_back(std::move(current));
        current.clear();
    };
    for (int i = 0; i < object.GetVertexCount(); ++i) {
        const PathVertex& vertex = object.GetPath()[i];
        const Position position = InDegrees(vertex);
        if (!IsFinite(position)) {
            finish();
            continue;
        }
        if (vertex.penDown == 0)
            finish();
        current.push_back(position);
    }
    finish();
    return polylines;
}

void WriteGeometry(std::ostream& out, const std::vector<Polyline>& polylines)
{
    if (polylines.empty()) {
        out << "null";
        return;
    }
    out << "{\"type\":\"MultiLineString\",\"coordinates\":";
    WriteJsonArray(out, polylines.size(), [&](std::size_t i) {
        WriteJsonArray(out, polylines[i].size(), [&](std::size_t j) {
            out << '[' << Json(polylines[i][j].lon) << ',' << Json(polylines[i][j].lat) << ']';
        });
    });
    out << '}';
}

void WriteFeature(std::ostream& out, const CSceneryObject& object)
{
    out << "{\"type\":\"Feature\",\"properties\":{\"line\":" << Json(object.GetLineNumber()) << "},\"geometry\":";
    WriteGeometry(out, DrawnPolylines(object));
    out << '}';
}

} // namespace

void WriteGeoJson(std::ostream& out, const CDaltrixDoc& doc)
{
    out << "{\"type\":\"FeatureCollection\",\"features\":";
    // One feature a line, so that line tools can take the file apart too.
    const auto& objects = doc.GetObjects();
    WriteJsonArray(
        out, objects.size(), [&](std::size_t i) { WriteFeature(out, *objects[i]); }, ",\n");
    out << "}\n";
}
