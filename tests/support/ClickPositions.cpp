/*
 * Makes a repeatable list of map positions from a document and a seed. One pass gathers the
 * objects that have vertices and their common extent; a loop then draws all positions from a
 * single random sequence.
 */
#include "tests/support/ClickPositions.h"

#include <algorithm>
#include <limits>

#include "model/document/DaltrixDoc.h"
#include "tests/support/SeededSequence.h"

std::vector<GeoPosition> ClickPositions(const CDaltrixDoc& doc, int count, std::uint64_t seed)
{
    std::vector<const CSceneryObject*> drawn;
    GeoBounds extent;
    for (const auto& object : doc.GetObjects()) {
        // Keeps objects without vertices out of drawn, since the vertex pick below would index an
        // empty path.
        if (object->GetVertexCount() == 0)
            continue;
        drawn.push_back(object.get());
        const GeoBounds& bounds = object->GetBounds();
        extent.south = std::min(extent.south, bounds.south);
        extent.north = std::max(extent.north, bounds.north);
        extent.west = std::min(extent.west, bounds.west);
        extent.east = std::max(extent.east, bounds.east);
    }
    std::vector<GeoPosition> clicks;
    if (drawn.empty())
        return clicks;

    SeededSequence random(seed);
    for (int i = 0; i < count; ++i) {
        GeoPosition click;
        if (i % 2 == 0) {
            // Needs Fraction() to stay below 1: with 4 objects, 0.75 picks index 3, but 1.0 would
            // index past the end.
            const CSceneryObject& object = *drawn[static_cast<std::size_t>(random.Fraction() * drawn.size())];
            const PathVertex& vertex =
                object.GetPath()[static_cast<std::size_t>(random.Fraction() * object.GetVertexCount())];
            // Centres each offset on the vertex: a fraction of 0.9 gives 1200, one of 0 gives
            // -1500.
            OffsetToGeo(vertex.lat, vertex.lon, (random.Fraction() - 0.5) * 3000, (random.Fraction() - 0.5) * 3000,
                        click.lat, click.lon);
        } else {
            click.lat = extent.south + random.Fraction() * (extent.north - extent.south);
            click.lon = extent.west + random.Fraction() * (extent.east - extent.west);
        }
        clicks.push_back(click);
    }
    return clicks;
}
