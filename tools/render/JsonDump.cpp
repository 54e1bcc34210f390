#include "JsonDump.h"

#include "DaltrixDoc.h"
#include "JsonNumber.h"

namespace {

void WriteExtent(std::ostream& out, const CDaltrixDoc& doc)
{
    out << "{\"maxNorth\":";
    WriteJsonNumber(out, doc.m_maxNorth);
    out << ",\"minNorth\":";
    WriteJsonNumber(out, doc.m_minNorth);
    out << ",\"maxEast\":";
    WriteJsonNumber(out, doc.m_maxEast);
    out << ",\"minEast\":";
    WriteJsonNumber(out, doc.m_minEast);
    out << '}';
}

// Only the valid entries: the table's length is its capacity.
void WritePoints(std::ostream& out, const CSceneryObject& object)
{
    out << '[';
    for (int i = 0; i < object.m_pointCount; ++i) {
        const LocalPoint& point = object.m_points[i];
        out << (i ? ",[" : "[");
        WriteJsonNumber(out, point.east);
        out << ',';
        WriteJsonNumber(out, point.north);
        out << ',';
        WriteJsonNumber(out, point.alt);
        out << ']';
    }
    out << ']';
}

void WritePath(std::ostream& out, const CSceneryObject& object)
{
    out << '[';
    for (int i = 0; i < object.m_vertexCount; ++i) {
        const PathVertex& vertex = object.m_path[i];
        out << (i ? ",[" : "[");
        WriteJsonNumber(out, vertex.lat);
        out << ',';
        WriteJsonNumber(out, vertex.lon);
        out << ',';
        WriteJsonNumber(out, vertex.alt);
        out << ',';
        WriteJsonNumber(out, vertex.penDown);
        out << ']';
    }
    out << ']';
}

void WriteObject(std::ostream& out, const CSceneryObject& object)
{
    out << "{\"line\":";
    WriteJsonNumber(out, object.GetLineNumber());
    out << ",\"refLat\":";
    WriteJsonNumber(out, object.m_refLat);
    out << ",\"refLon\":";
    WriteJsonNumber(out, object.m_refLon);
    out << ",\"scale\":";
    WriteJsonNumber(out, object.m_scale);
    out << ",\"rotation\":";
    WriteJsonNumber(out, object.m_rotation);
    out << ",\"pointBase\":";
    WriteJsonNumber(out, object.m_pointBase);
    out << ",\"points\":";
    WritePoints(out, object);
    out << ",\"path\":";
    WritePath(out, object);
    out << '}';
}

} // namespace

void WriteJson(std::ostream& out, const CDaltrixDoc& doc)
{
    out << "{\"linesRead\":";
    WriteJsonNumber(out, doc.m_linesRead);
    out << ",\"extent\":";
    WriteExtent(out, doc);
    out << ",\"selectedLine\":";
    WriteJsonNumber(out, doc.m_selectedLine);
    out << ",\"objects\":[";
    // One object a line, so that line tools can take the dump apart too.
    const char* separator = "\n";
    for (const auto& object : doc.m_objects) {
        out << separator;
        WriteObject(out, *object);
        separator = ",\n";
    }
    out << "\n]}\n";
}
