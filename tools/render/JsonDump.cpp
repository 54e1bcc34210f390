#include "JsonDump.h"

#include "DaltrixDoc.h"
#include "JsonWriter.h"
#include "ProblemReport.h"

namespace {

void WriteExtent(std::ostream& out, const CDaltrixDoc& doc)
{
    out << "{\"maxNorth\":" << Json(doc.m_maxNorth) << ",\"minNorth\":" << Json(doc.m_minNorth)
        << ",\"maxEast\":" << Json(doc.m_maxEast) << ",\"minEast\":" << Json(doc.m_minEast) << '}';
}

void WriteObject(std::ostream& out, const CSceneryObject& object)
{
    out << "{\"line\":" << Json(object.GetLineNumber()) << ",\"refLat\":" << Json(object.m_refLat)
        << ",\"refLon\":" << Json(object.m_refLon) << ",\"scale\":" << Json(object.m_scale)
        << ",\"rotation\":" << Json(object.m_rotation) << ",\"pointBase\":" << Json(object.m_pointBase)
        << ",\"points\":";
    // Only the valid entries: a table's length is its capacity.
    WriteJsonArray(out, object.m_pointCount, [&](std::size_t i) {
        const LocalPoint& point = object.m_points[i];
        out << '[' << Json(point.east) << ',' << Json(point.north) << ',' << Json(point.alt) << ']';
    });
    out << ",\"path\":";
    WriteJsonArray(out, object.m_vertexCount, [&](std::size_t i) {
        const PathVertex& vertex = object.m_path[i];
        out << '[' << Json(vertex.lat) << ',' << Json(vertex.lon) << ',' << Json(vertex.alt) << ','
            << Json(vertex.penDown) << ']';
    });
    out << '}';
}

} // namespace

void WriteJson(std::ostream& out, const CDaltrixDoc& doc)
{
    out << "{\"linesRead\":" << Json(doc.m_linesRead) << ",\"extent\":";
    WriteExtent(out, doc);
    out << ",\"selectedLine\":" << Json(doc.m_selectedLine) << ",\"objects\":";
    // One object a line, so that line tools can take the dump apart too.
    WriteJsonArray(
        out, doc.m_objects.size(), [&](std::size_t i) { WriteObject(out, *doc.m_objects[i]); }, ",\n");
    // After the keys that scripts read in their order.
    out << ",\n\"problems\":";
    WriteJsonProblems(out, doc.GetProblems());
    out << "}\n";
}
