/*
 * Compares two reading results field by field and names the first mismatch, or gives an empty
 * string. The contents' overload checks the values of the whole file first, then goes through the
 * objects in pairs with the objects' overload and puts the object's index before its answer.
 * Counts are compared ahead of the elements, so that one index serves both sides.
 */
#include "tests/support/ReadingDifference.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "model/scenery/SceneryContents.h"
#include "model/scenery/SceneryObject.h"

namespace {

bool Same(double a, double b)
{
    // Compares the bits, not the values: 0.0 and -0.0 differ, while a NaN equals a NaN of the same
    // bits, which == would deny.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const std::optional<double>& a, const std::optional<double>& b)
{
    // Both empty counts as the same; the test of a keeps an empty optional from being
    // dereferenced.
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
    // Must come before the loop, which takes its limit from a alone and indexes b with it.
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
    // Indexes in the answers count from 0, so "vertex 5" is the sixth.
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
    if (a.GetLinesRead() != b.GetLinesRead())
        return "lines read";
    if (!Same(a.GetMaxNorth(), b.GetMaxNorth()) || !Same(a.GetMinNorth(), b.GetMinNorth())
        || !Same(a.GetMaxEast(), b.GetMaxEast()) || !Same(a.GetMinEast(), b.GetMinEast()))
        return "extent";
    if (a.GetFileStamp() != b.GetFileStamp())
        return "file stamp";
    if (a.GetEditorLines() != b.GetEditorLines())
        return "editor lines";
    if (a.GetProblems() != b.GetProblems())
        return "problems";
    if (a.GetObjects().size() != b.GetObjects().size())
        return "object count";
    for (std::size_t n = 0; n < a.GetObjects().size(); ++n) {
        // The answers nest: "object 2: point 5" is the sixth point of the third object.
        if (std::string difference = DifferenceBetween(*a.GetObjects()[n], *b.GetObjects()[n]); !difference.empty())
            return "object " + std::to_string(n) + ": " + difference;
    }
    return {};
}
