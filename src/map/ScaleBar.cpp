#include "map/ScaleBar.h"

#include <cmath>

#include "map/LengthText.h"
#include "map/MapPlacement.h"
#include "model/scenery/Geo.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kHalo = RGB(255, 255, 255);
// The bar's left end and its lowest row stand this far from the surface's edges.
constexpr int kMargin = 10;
constexpr int kBarThickness = 2;
constexpr int kTickHeight = 8;
constexpr int kTickWidth = 2;
constexpr int kTextHeight = 12;
constexpr int kTextGap = 6;
// The ground is measured over this many pixels east of the centre.
constexpr double kMeasuredPixels = 100.0;

// The largest of 1, 2 and 5 times a power of ten that is not above the limit. The
// three steps differ by at most 2.5, the ratio of the longest bar to the shortest,
// so it is never below a 2.5th of the limit.
double RoundLengthNotAbove(double limit, int& exponent)
{
    exponent = static_cast<int>(std::floor(std::log10(limit)));
    // The logarithm may round across a power of ten.
    if (std::pow(10.0, exponent) > limit)
        --exponent;
    else if (std::pow(10.0, exponent + 1) <= limit)
        ++exponent;
    const double power = std::pow(10.0, exponent);
    for (const double step : {5.0, 2.0}) {
        if (step * power <= limit)
            return step * power;
    }
    return power;
}

} // namespace

std::optional<CScaleBar> CScaleBar::For(const CMapPlacement& placement, CSize surface)
{
    const double centreX = surface.cx / 2.0;
    const double centreY = surface.cy / 2.0;
    const GeoPosition centre = placement.PixelToGeo(centreX, centreY);
    const GeoPosition east = placement.PixelToGeo(centreX + kMeasuredPixels, centreY);
    double north, metres;
    GeoToOffset(centre.lat, centre.lon, east.lat, east.lon, north, metres);
    // Beyond a pole the drawing is mirrored east-west; the length is what counts.
    const double metresPerPixel = std::fabs(metres) / kMeasuredPixels;
    if (!std::isfinite(kLongest * metresPerPixel) || !(metresPerPixel > 0.0))
        return std::nullopt;
    int exponent;
    const double length = RoundLengthNotAbove(kLongest * metresPerPixel, exponent);
    CScaleBar bar;
    bar.m_metres = length;
    bar.m_pixels = static_cast<int>(std::lround(length / metresPerPixel));
    bar.m_label = LengthText(length, std::pow(10.0, exponent));
    return bar;
}

void CScaleBar::Draw(CDC& dc) const
{
    const int left = kMargin;
    const int right = left + m_pixels;
    const int bottom = dc.GetSize().cy - kMargin;
    const struct {
        int x, y, cx, cy;
    } parts[] = {
        {left, bottom - kBarThickness, m_pixels, kBarThickness},
        {left, bottom - kTickHeight, kTickWidth, kTickHeight},
        {right - kTickWidth, bottom - kTickHeight, kTickWidth, kTickHeight},
    };
    for (const auto& part : parts)
        dc.FillSolidRect(part.x - 1, part.y - 1, part.cx + 2, part.cy + 2, kHalo);
    for (const auto& part : parts)
        dc.FillSolidRect(part.x, part.y, part.cx, part.cy, kInk);
    dc.DrawHaloText(right + kTextGap, bottom, kTextHeight, m_label, kInk, kHalo);
}
