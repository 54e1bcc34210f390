#pragma once

#include <cmath>

#include "Geo.h"

// Where geographic positions fall on a north-up map: metres north and east of
// the origin, divided by the ground distance of a pixel, y growing southwards.
// One cosine of the origin's latitude serves every position.
class MapProjection {
public:
    MapProjection(double originLat, double originLon, double metresPerPixel)
        : m_originLat(originLat), m_originLon(originLon), m_cosOriginLat(std::cos(originLat)),
          m_metresPerPixel(metresPerPixel)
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
