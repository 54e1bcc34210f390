#include "ReadingDifference.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "SceneryContents.h"
#include "SceneryObject.h"

namespace {

bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

} // namespace

std::string DifferenceBetween(const CSceneryObject& a, const CSceneryObject& b)
{
    if (a.GetLineNumber() != b.GetLineNumber())
        return "line number";
    if (!Same(a.GetRefLat(), b.GetRefLat()) || !Same(a.GetRefLon(), b.GetRefLon()))
        return "reference";
    if (!Same(a.GetScale(), b.GetScale()) || !Same(a.GetRotation(), b.GetRotation()))
        return "scale or rotation";
    if (a.GetPointBase() != b.GetPointBase() || a.GetPointCount() != b.GetPointCount()
        || a.GetPoints().size() != b.GetPoints().size())
        return "point table";
    for (int i = 0; i < a.GetPointCount(); ++i) {
        const LocalPoint& p = std::as_const(a.GetPoints())[static_cast<std::size_t>(i)];
        const LocalPoint& q = std::as_const(b.GetPoints())[static_cast<std::size_t>(i)];
        if (!Same(p.east, q.east) || !Same(p.north, q.north) || !Same(p.alt, q.alt))
            return "point " + std::to_string(i);
    }
    if (a.GetVertexCount() != b.GetVertexCount() || a.GetPath().size() != b.GetPath().size())
        return "path length";
    for (int i = 0; i < a.GetVertexCount(); ++i) {
        const PathVertex& v = std::as_const(a.GetPath())[static_cast<std::size_t>(i)];
        const PathVertex& w = std::as_const(b.GetPath())[static_cast<std::size_t>(i)];
        if (!Same(v.lat, w.lat) || !Same(v.lon, w.lon) || !Same(v.alt, w.alt) || v.penDown != w.penDown)
            return "vertex " + std::to_string(i);
    }
    const GeoBounds& s = a.GetBounds();
    const GeoBounds& t = b.GetBounds();
    if (!Same(s.south, t.south) || !Same(s.north, t.north) || !Same(s.west, t.west) || !Same(s.east, t.east))
        return "bounds";
    return {};
}

std::string DifferenceBetween(const CSceneryContents& a, const CSceneryContents& b)
{
    if (a.m_linesRead != b.m_linesRead)
        return "lines read";
    if (!Same(a.m_maxNorth, b.m_maxNorth) || !Same(a.m_minNorth, b.m_minNorth) || !Same(a.m_maxEast, b.m_maxEast)
        || !Same(a.m_minEast, b.m_minEast))
        return "extent";
    if (a.m_fileStamp != b.m_fileStamp)
        return "file stamp";
    if (a.m_editorLines != b.m_editorLines)
        return "editor lines";
    if (a.m_problems != b.m_problems)
        return "problems";
    if (a.m_objects.size() != b.m_objects.size())
        return "object count";
    for (std::size_t n = 0; n < a.m_objects.size(); ++n) {
        if (std::string difference = DifferenceBetween(*a.m_objects[n], *b.m_objects[n]); !difference.empty())
            return "object " + std::to_string(n) + ": " + difference;
    }
    return {};
}
