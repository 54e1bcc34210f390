/*
 * Makes seeded click positions for a loaded document, alternating between spots near drawn
 * vertices and spots anywhere in the drawing's extent. One pass over the objects gathers both the
 * candidates and the extent; a second loop draws numbers from the generator, whose state moves on
 * with each number taken.
 */
#include "ClickPositions.h"

#include <algorithm>
#include <limits>

#include "DaltrixDoc.h"
#include "Geo.h"

namespace {

// A 64-bit linear congruential generator: the same numbers everywhere.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : m_state(seed) {}

    // A number from 0 up to but not including 1.
    double Next()
    {
        // Unsigned arithmetic wraps modulo 2^64, which is the generator's modulus.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and a product
        // with a count stays below that count.
        return static_cast<double>(m_state >> 11) * 0x1p-53;
    }

private:
    std::uint64_t m_state;
};

} // namespace

std::vector<GeoPosition> ClickPositions(const CDaltrixDoc& doc, int count, std::uint64_t seed)
{
    std::vector<const CSceneryObject*> drawn;
    GeoBounds extent;
    for (const auto& object : doc.m_objects) {
        // An object without vertices has no path entry to pick from below and must not widen the
        // extent.
        if (object->m_vertexCount == 0)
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

    Sequence random(seed);
    for (int i = 0; i < count; ++i) {
        GeoPosition click;
        if (i % 2 == 0) {
            // Truncation turns the fraction into a valid index: 0.75 with 10 objects picks index
            // 7. Each object is equally likely, however many vertices it has.
            const CSceneryObject& object = *drawn[static_cast<std::size_t>(random.Next() * drawn.size())];
            const PathVertex& vertex = object.m_path[static_cast<std::size_t>(random.Next() * object.m_vertexCount)];
            // Each offset runs from -1500 up to, but not including, 1500.
            OffsetToGeo(vertex.lat, vertex.lon, (random.Next() - 0.5) * 3000, (random.Next() - 0.5) * 3000, click.lat,
                        click.lon);
        } else {
            click.lat = extent.south + random.Next() * (extent.north - extent.south);
            click.lon = extent.west + random.Next() * (extent.east - extent.west);
        }
        clicks.push_back(click);
    }
    return clicks;
}
