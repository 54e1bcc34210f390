#include "map/DrawingBounds.h"

#include <cmath>
#include <utility>

#include "map/MapPlacement.h"
#include "model/scenery/SceneryContents.h"
#include "model/scenery/SceneryObject.h"

namespace {

// One axis of the declared extent: the range between the values declared, or
// 0.0 when neither is. A value that is no finite angle counts as undeclared.
bool DeclaredRange(const std::optional<double>& high, const std::optional<double>& low, double& from, double& to)
{
    const bool hasHigh = high && std::isfinite(*high);
    const bool hasLow = low && std::isfinite(*low);
    from = hasLow ? *low : hasHigh ? *high : 0.0;
    to = hasHigh ? *high : from;
    if (from > to)
        std::swap(from, to);
    return hasHigh || hasLow;
}

std::optional<GeoBounds> DeclaredBoundsOf(const CSceneryContents& contents)
{
    GeoBounds bounds;
    const bool latitudes = DeclaredRange(contents.GetMaxNorth(), contents.GetMinNorth(), bounds.south, bounds.north);
    const bool longitudes = DeclaredRange(contents.GetMaxEast(), contents.GetMinEast(), bounds.west, bounds.east);
    if (!latitudes && !longitudes)
        return std::nullopt;
    return bounds;
}

} // namespace

GeoBounds FiniteBoundsOf(const CSceneryObject& object)
{
    GeoBounds bounds;
    // The object's own range leaves out only what is no number, each coordinate
    // on its own; when it is empty, no vertex has a position.
    if (object.GetBounds().IsEmpty())
        return bounds;
    for (int i = 0; i < object.GetVertexCount(); ++i) {
        const PathVertex& vertex = object.GetPath()[i];
        if (std::isfinite(vertex.lat) && std::isfinite(vertex.lon))
            bounds.Include(vertex.lat, vertex.lon);
    }
    return bounds;
}

std::optional<GeoBounds> DrawingBoundsOf(const CSceneryContents& contents)
{
    GeoBounds bounds;
    for (const auto& object : contents.GetObjects())
        bounds.Include(FiniteBoundsOf(*object));
    if (!bounds.IsEmpty())
        return bounds;
    return DeclaredBoundsOf(contents);
}

bool ShowWholeDrawing(const CSceneryContents& contents, CMapPlacement& placement, CSize surface)
{
    const std::optional<GeoBounds> drawing = DrawingBoundsOf(contents);
    if (!drawing)
        return false;
    placement.ShowWhole(*drawing, surface);
    return true;
}
