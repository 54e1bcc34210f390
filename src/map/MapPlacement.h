#pragma once

#include "framework/core/DC.h"
#include "model/scenery/Geo.h"

// Where the map lies on a drawing surface: the ground position of the top-left
// pixel and the ground distance that one pixel stands for, across and down
// alike. A pixel (x, y), x to the right and y downwards, lies -y * scale metres
// north and x * scale metres east of the origin. The view, the printout and
// daltrix-render all place the map this way.
class CMapPlacement {
public:
    // The zoom ladder. The scale starts at 1000 metres per pixel, and a click
    // halves it only while it is above kZoomInLimit and doubles it only while it
    // is below kZoomOutLimit, so it takes the values 1000 * 2^k for k from -14
    // to 4 and no others.
    static constexpr double kStartMetresPerPixel = 1000.0;
    static constexpr double kZoomInLimit = 0.1;
    static constexpr double kZoomOutLimit = 10000.0;
    static constexpr double kFinestMetresPerPixel = 0.06103515625;
    static constexpr double kCoarsestMetresPerPixel = 16000.0;

    // The ground position of the pixel, or of any point of the surface: the
    // pixel (x, y) covers the points from (x, y) to (x + 1, y + 1), not included.
    GeoPosition PixelToGeo(double x, double y) const;
    // Where the ground position falls on the surface, before any truncation to
    // a pixel: the drawing's projection of a vertex (MapProjection).
    void GeoToPixel(double lat, double lon, double& x, double& y) const;

    // The next scale of the ladder, finer or coarser; at its end the scale stays.
    double FinerScale() const;
    double CoarserScale() const;
    // The smallest scale of the ladder, not below the given one, at which the
    // range, centred, shows whole on the surface; the coarsest when none does.
    static double FittingScale(const GeoBounds& range, CSize surface, double from = kFinestMetresPerPixel);

    // Moves the origin so that the ground position falls on the point (x, y) of
    // the surface at the present scale. The step west is taken with the cosine of
    // the new origin's latitude, as the drawing projects with it, so that the
    // drawing puts the position there to a millionth of a pixel.
    void PlaceAt(GeoPosition ground, double x, double y);
    // Changes the scale and keeps the ground under the point (x, y) where it is.
    void ZoomAbout(double x, double y, double metresPerPixel);
    // Moves the ground under the point (fromX, fromY) to (toX, toY).
    void Pan(double fromX, double fromY, double toX, double toY);
    // Places the middle of the range on the middle of the surface.
    void CentreOn(const GeoBounds& range, CSize surface);
    // Centres the range at its fitting scale, the smallest of the ladder not below
    // the given one at which it shows whole.
    void ShowWhole(const GeoBounds& range, CSize surface, double fromMetresPerPixel = kFinestMetresPerPixel);
    // Whether every position of the range falls on a pixel of the surface, the
    // pixels of its edges included.
    bool Shows(const GeoBounds& range, CSize surface) const;

    // Moves the ground position of the pixel to the centre of a surface of the
    // given size, at the new scale. The centre drops the half pixel of an odd
    // size. The step west is taken with the cosine of the pixel's latitude, the
    // drawing with that of the new origin's, so the point lands a fraction of a
    // pixel off the centre column.
    void ZoomAt(int x, int y, CSize surface, double metresPerPixel);

    bool operator==(const CMapPlacement&) const = default;

    double m_originLat = 0.0;
    double m_originLon = 0.0;
    double m_metresPerPixel = kStartMetresPerPixel;
};

static_assert(CMapPlacement::kFinestMetresPerPixel == CMapPlacement::kStartMetresPerPixel / (1 << 14)
                  && CMapPlacement::kFinestMetresPerPixel <= CMapPlacement::kZoomInLimit
                  && CMapPlacement::kFinestMetresPerPixel * 2 > CMapPlacement::kZoomInLimit,
              "halving ends at 1000 / 2^14");
static_assert(CMapPlacement::kCoarsestMetresPerPixel == CMapPlacement::kStartMetresPerPixel * (1 << 4)
                  && CMapPlacement::kCoarsestMetresPerPixel >= CMapPlacement::kZoomOutLimit
                  && CMapPlacement::kCoarsestMetresPerPixel / 2 < CMapPlacement::kZoomOutLimit,
              "doubling ends at 1000 * 2^4");
