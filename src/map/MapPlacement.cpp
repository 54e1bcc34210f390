#include "map/MapPlacement.h"

#include <algorithm>

#include "map/MapProjection.h"

GeoPosition CMapPlacement::PixelToGeo(double x, double y) const
{
    GeoPosition position;
    OffsetToGeo(m_originLat, m_originLon, -y * m_metresPerPixel, x * m_metresPerPixel, position.lat, position.lon);
    return position;
}

void CMapPlacement::GeoToPixel(double lat, double lon, double& x, double& y) const
{
    const MapProjection project(*this);
    project(lat, lon, x, y);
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
    const GeoPosition clicked = PixelToGeo(x, y);
    const int halfWidth = surface.cx / 2;
    const int halfHeight = surface.cy / 2;
    OffsetToGeo(clicked.lat, clicked.lon, metresPerPixel * halfHeight, metresPerPixel * -halfWidth, m_originLat,
                m_originLon);
    m_metresPerPixel = metresPerPixel;
}

double CMapPlacement::FittingScale(const GeoBounds& range, CSize surface, double from)
{
    CMapPlacement trial{0.0, 0.0, kFinestMetresPerPixel};
    for (; trial.m_metresPerPixel < kCoarsestMetresPerPixel; trial.m_metresPerPixel *= 2.0) {
        if (trial.m_metresPerPixel < from)
            continue;
        // The cosine of the origin's latitude sets the width, so each scale is
        // tried where it would place the range.
        trial.CentreOn(range, surface);
        if (trial.Shows(range, surface))
            return trial.m_metresPerPixel;
    }
    return kCoarsestMetresPerPixel;
}

void CMapPlacement::PlaceAt(GeoPosition ground, double x, double y)
{
    double unused;
    OffsetToGeo(ground.lat, ground.lon, y * m_metresPerPixel, 0.0, m_originLat, unused);
    OffsetToGeo(m_originLat, ground.lon, 0.0, -x * m_metresPerPixel, unused, m_originLon);
}

void CMapPlacement::ZoomAbout(double x, double y, double metresPerPixel)
{
    const GeoPosition ground = PixelToGeo(x, y);
    m_metresPerPixel = metresPerPixel;
    PlaceAt(ground, x, y);
}

void CMapPlacement::Pan(double fromX, double fromY, double toX, double toY)
{
    PlaceAt(PixelToGeo(fromX, fromY), toX, toY);
}

void CMapPlacement::CentreOn(const GeoBounds& range, CSize surface)
{
    PlaceAt(range.Middle(), surface.cx / 2.0, surface.cy / 2.0);
}

void CMapPlacement::ShowWhole(const GeoBounds& range, CSize surface, double fromMetresPerPixel)
{
    m_metresPerPixel = FittingScale(range, surface, fromMetresPerPixel);
    CentreOn(range, surface);
}

bool CMapPlacement::Shows(const GeoBounds& range, CSize surface) const
{
    // A longitude falls on the same column, a latitude on the same row,
    // wherever the other lies: two corners tell where all four edges fall.
    // Beyond a pole the cosine turns negative and east falls left of west.
    double westX, northY, eastX, southY;
    GeoToPixel(range.north, range.west, westX, northY);
    GeoToPixel(range.south, range.east, eastX, southY);
    return std::min(westX, eastX) >= 0.0 && northY >= 0.0 && std::max(westX, eastX) < surface.cx && southY < surface.cy;
}
