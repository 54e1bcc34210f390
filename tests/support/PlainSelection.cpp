/*
 * Measures the squared distance in metres from a position to the segments of each object and keeps
 * the object with the smallest.
 */
#include "tests/support/PlainSelection.h"

#include <cmath>

#include "model/scenery/Geo.h"
#include "model/scenery/SceneryContents.h"

namespace {

double PlainDistanceSquared(const CSceneryObject& object, double lat, double lon)
{
    double best = 1e8;
    double previousNorth = 0.0, previousEast = 0.0;
    for (int i = 0; i < object.GetVertexCount(); ++i) {
        double north, east;
        GeoToOffset(lat, lon, object.GetPath()[i].lat, object.GetPath()[i].lon, north, east);
        if (i > 0) {
            const double dN = previousNorth - north;
            const double dE = previousEast - east;
            const double length = std::sqrt(dN * dN + dE * dE);
            const double uN = dN / length;
            const double uE = dE / length;
            // Metres from this vertex towards the previous one to the foot of the perpendicular.
            // Vertex 3 north, 4 west and previous 3 north, 6 east give t = 4 and d = 9. A segment
            // of no length makes t NaN, which fails the test below.
            const double t = uE * -east + uN * -north;
            if (t > 0.0 && t < length) {
                const double d = (uN * t + north) * (uN * t + north) + (uE * t + east) * (uE * t + east);
                if (d < best)
                    best = d;
            }
        }
        previousNorth = north;
        previousEast = east;
    }
    return best;
}

} // namespace

const CSceneryObject* PlainSelectNearest(const CSceneryContents& contents, double lat, double lon)
{
    const CSceneryObject* selected = nullptr;
    // The square of 1000 metres; the strict comparison leaves a tie with the earlier object.
    double best = 1e6;
    for (const auto& object : contents.GetObjects()) {
        const double d = PlainDistanceSquared(*object, lat, lon);
        if (d < best) {
            selected = object.get();
            best = d;
        }
    }
    return selected;
}
