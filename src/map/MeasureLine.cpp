/*
 * Measures a list of points leg by leg on the sphere and paints it on the map. The lengths and the
 * bearing come from the geographic positions alone, so zooming or panning does not change them.
 * Only drawing needs the placement: it projects the points twice, first for the legs and then for
 * the squares, which therefore lie over the line.
 */
#include "map/MeasureLine.h"

#include "framework/core/DC.h"
#include "map/GreatCircle.h"
#include "map/MapPlacement.h"

namespace {

constexpr COLORREF kMeasureColour = RGB(0, 112, 255);
constexpr int kMeasureLineWidth = 2;
// Each point of the line is a square this many pixels across.
constexpr int kMeasurePointSize = 5;

} // namespace

double CMeasureLine::TotalMetres() const
{
    double metres = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        metres += GreatCircleMetres(m_points[i - 1], m_points[i]);
    return metres;
}

double CMeasureLine::LastLegMetres() const
{
    // The size is unsigned, so without this test size() - 2 would wrap round for an empty line or
    // a single point.
    if (m_points.size() < 2)
        return 0.0;
    return GreatCircleMetres(m_points[m_points.size() - 2], m_points.back());
}

double CMeasureLine::LastLegBearingDegrees() const
{
    if (m_points.size() < 2)
        return 0.0;
    return InitialBearingDegrees(m_points[m_points.size() - 2], m_points.back());
}

void CMeasureLine::Draw(CDC& dc, const CMapPlacement& placement) const
{
    if (m_points.empty())
        return;
    CPen pen(PS_SOLID, kMeasureLineWidth, kMeasureColour);
    CPen* previousPen = dc.SelectObject(&pen);
    // A single point only moves the position here; its square is all that shows.
    bool first = true;
    for (const GeoPosition& point : m_points) {
        double x, y;
        placement.GeoToPixel(point.lat, point.lon, x, y);
        if (first)
            dc.MoveTo(x, y);
        else
            dc.LineTo(x, y);
        first = false;
    }
    dc.SelectObject(previousPen);
    const CSize size = dc.GetSize();
    for (const GeoPosition& point : m_points) {
        double x, y;
        // A NaN coordinate fails the comparisons below, so its point is skipped as well.
        placement.GeoToPixel(point.lat, point.lon, x, y);
        // A point off the map has no square on it, and none of its coordinates
        // ever becomes an integer.
        if (!(x > -kMeasurePointSize && x < size.cx + kMeasurePointSize && y > -kMeasurePointSize
              && y < size.cy + kMeasurePointSize))
            continue;
        // Half is 5 / 2 = 2: a point at x = 100.7 truncates to 100, and its square covers columns
        // 98 to 102.
        const int half = kMeasurePointSize / 2;
        dc.FillSolidRect(static_cast<int>(x) - half, static_cast<int>(y) - half, kMeasurePointSize, kMeasurePointSize,
                         kMeasureColour);
    }
}
