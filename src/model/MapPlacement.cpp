/*
 * Converts between surface pixels and geographic positions and moves the origin for a zoom. Pixel
 * rows grow southwards, so y changes sign on its way to metres north.
 */
#include "MapPlacement.h"

#include "MapProjection.h"

GeoPosition CMapPlacement::PixelToGeo(int x, int y) const
{
    GeoPosition position;
    OffsetToGeo(m_originLat, m_originLon, -y * m_metresPerPixel, x * m_metresPerPixel, position.lat, position.lon);
    return position;
}

void CMapPlacement::GeoToPixel(double lat, double lon, double& x, double& y) const
{
    MapProjection(m_originLat, m_originLon, m_metresPerPixel)(lat, lon, x, y);
}

double CMapPlacement::FinerScale() const
{
    return m_metresPerPixel > kZoomInLimit ? m_metresPerPixel * 0.5 : m_metresPerPixel;
}

double CMapPlacement::CoarserScale() const
{
    return m_metresPerPixel < kZoomOutLimit ? m_metresPerPixel * 2.0 : m_metresPerPixel;
}

void CMapPlacement::ZoomAt(int x, int y, CSize surface, double metresPerPixel)
{
    // Taken before the origin and scale change. The new origin lies half a surface north and west
    // of this place: for 800 by 600 pixels at 2 metres each, 600 metres north and 800 west.
    const GeoPosition clicked = PixelToGeo(x, y);
    const int halfWidth = surface.cx / 2;
    const int halfHeight = surface.cy / 2;
    OffsetToGeo(clicked.lat, clicked.lon, metresPerPixel * halfHeight, metresPerPixel * -halfWidth, m_originLat,
                m_originLon);
    m_metresPerPixel = metresPerPixel;
}
