#include "tools/render/JsonDump.h"

#include "model/document/DaltrixDoc.h"
#include "tools/render/JsonWriter.h"
#include "tools/render/ProblemReport.h"

namespace {

// An extent that the file does not declare is 0.0, as the map's first origin takes it.
void WriteExtent(std::ostream& out, const CSceneryContents& contents)
{
    out << "{\"maxNorth\":" << Json(contents.GetMaxNorth().value_or(0.0))
        << ",\"minNorth\":" << Json(contents.GetMinNorth().value_or(0.0))
        << ",\"maxEast\":" << Json(contents.GetMaxEast().value_or(0.0))
        << ",\"minEast\":" << Json(contents.GetMinEast().value_or(0.0)) << '}';
}

void WriteObject(std::ostream& out, const CSceneryObject& object)
{
    out << "{\"line\":" << Json(object.GetLineNumber()) << ",\"refLat\":" << Json(object.GetRefLat())
        << ",\"refLon\":" << Json(object.GetRefLon()) << ",\"scale\":" << Json(object.GetScale())
        << ",\"rotation\":" << Json(object.GetRotation()) << ",\"pointBase\":" << Json(object.GetPointBase())
        << ",\"points\":";
    // Only the valid entries: a table's length is its capacity.
    WriteJsonArray(out, object.GetPointCount(), [&](std::size_t i) {
        const LocalPoint& point = object.GetPoints()[i];
        out << '[' << Json(point.east) << ',' << Json(point.north) << ',' << Json(point.alt) << ']';
    });
    out << ",\"path\":";
    WriteJsonArray(out, object.GetVertexCount(), [&](std::size_t i) {
        const PathVertex& vertex = object.GetPath()[i];
        out << '[' << Json(vertex.lat) << ',' << Json(vertex.lon) << ',' << Json(vertex.alt) << ','
            << Json(vertex.penDown) << ']';
    });
    out << '}';
}

} // namespace

void WriteJson(std::ostream& out, const CDaltrixDoc& doc)
{
    out << "{\"linesRead\":" << Json(doc.GetLinesRead()) << ",\"extent\":";
    WriteExtent(out, doc.GetContents());
    out << ",\"selectedLine\":" << Json(doc.GetSelectedLine()) << ",\"objects\":";
    // One object a line, so that line tools can take the dump apart too.
    const auto& objects = doc.GetObjects();
    WriteJsonArray(
        out, objects.size(), [&](std::size_t i) { WriteObject(out, *objects[i]); }, ",\n");
    // After the keys that scripts read in their order.
    out << ",\n\"problems\":";
    WriteJsonProblems(out, doc.GetProblems());
    out << "}\n";
}
