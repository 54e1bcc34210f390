#pragma once

#include <cmath>

#include "map/MapPlacement.h"
#include "model/scenery/Geo.h"

// Where geographic positions fall on a north-up map: metres north and east of
// the placement's origin, divided by the ground distance of a pixel, y growing
// southwards. One cosine of the origin's latitude serves every position. This is
// the one way the program takes the ground to the surface.
class MapProjection {
public:
    explicit MapProjection(const CMapPlacement& placement)
        : m_originLat(placement.m_originLat), m_originLon(placement.m_originLon),
          m_cosOriginLat(std::cos(placement.m_originLat)), m_metresPerPixel(placement.m_metresPerPixel)
    {
    }

    void operator()(double lat, double lon, double& x, double& y) const
    {
        double north, east;
        GeoToOffset(m_originLat, m_originLon, m_cosOriginLat, lat, lon, north, east);
        x = east / m_metresPerPixel;
        y = -(north / m_metresPerPixel);
    }

private:
    double m_originLat;
    double m_originLon;
    double m_cosOriginLat;
    double m_metresPerPixel;
};
