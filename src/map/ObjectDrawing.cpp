#include "map/ObjectDrawing.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/DC.h"
#include "map/MapProjection.h"
#include "model/scenery/SceneryObject.h"

namespace {

// Asks the processor to fetch into its caches, while the device context draws a
// run, the memory that lies as far beyond the run as the run is long: the path
// of the next run or, as the reader's arenas keep paths one after another, of
// the next objects. A fetch from memory that is no path does no harm. Reading
// the vertices otherwise waits for memory at the start of every run.
void RequestAhead(const PathVertex* run, int count)
{
#if defined(__GNUC__)
    constexpr int kCacheLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(run + count);
    const auto bytes = static_cast<std::uintptr_t>(count) * sizeof(PathVertex);
    for (std::uintptr_t offset = 0; offset < bytes; offset += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
#else
    (void)run;
    (void)count;
#endif
}

// Whether a line between two vertices of the object's path can show on the surface.
bool MayShowOn(const CDC& dc, const CSceneryObject& object, const MapProjection& project)
{
    const GeoBounds& bounds = object.GetBounds();
    if (!(bounds.south <= bounds.north))
        return false; // no vertex has a position, and lines without one draw nothing
    // Rounding is monotonic, so every vertex projects into the rectangle of the
    // projected corners, whatever the signs of the cosine and the scale.
    double x1, y1, x2, y2;
    project(bounds.south, bounds.west, x1, y1);
    project(bounds.north, bounds.east, x2, y2);
    return dc.MayDrawWithin(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

} // namespace

void DrawSceneryObject(CDC& dc, const CSceneryObject& object, const CMapPlacement& placement, bool highlight)
{
    CPen pen(PS_SOLID, 0, highlight ? RGB(255, 0, 0) : RGB(0, 0, 0));
    CPen* previousPen = dc.SelectObject(&pen);
    const MapProjection project(placement);
    const PathVertex* path = object.GetPath().begin();
    const int vertexCount = object.GetVertexCount();
    if (vertexCount == 0 || MayShowOn(dc, object, project)) {
        // The vertices are projected a run at a time, in a loop of arithmetic
        // alone, which the compiler turns into instructions that each project
        // several; each vertex is computed exactly as project computes it.
        constexpr int kRun = 128;
        double xs[kRun], ys[kRun];
        bool lineTo[kRun];
        for (int start = 0; start < vertexCount; start += kRun) {
            const int count = std::min(kRun, vertexCount - start);
            const PathVertex* run = path + start;
            RequestAhead(run, count);
            for (int i = 0; i < count; ++i)
                project(run[i].lat, run[i].lon, xs[i], ys[i]);
            for (int i = 0; i < count; ++i)
                lineTo[i] = run[i].penDown != 0;
            dc.PolyDraw(xs, ys, lineTo, count);
        }
    } else {
        // Only a first vertex that draws can reach beyond the path's bounds, from
        // wherever the object before left the position; of the rest only the
        // position they would leave matters.
        double x, y;
        if (object.BeginsDrawing()) {
            project(path[0].lat, path[0].lon, x, y);
            dc.LineTo(x, y);
        }
        const GeoPosition last = object.GetLastPosition();
        project(last.lat, last.lon, x, y);
        dc.MoveTo(x, y);
    }
    dc.SelectObject(previousPen);
}

bool EndPositionOf(const CSceneryObject& object, const CMapPlacement& placement, double& x, double& y)
{
    if (object.GetVertexCount() == 0)
        return false;
    const MapProjection project(placement);
    const GeoPosition last = object.GetLastPosition();
    project(last.lat, last.lon, x, y);
    return true;
}
