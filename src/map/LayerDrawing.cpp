/*
 * Paints reference layers in list order, so that a later layer covers an earlier one. A layer that
 * offers shapes is stroked with a pen; any other is resampled into a pixel buffer as large as the
 * surface and drawn as an image. Both ways place the ground through the drawing's placement. A
 * raster that cannot be read does not stop the layers after it: its reason goes to the drawing's
 * error list when there is one.
 */
#include "map/LayerDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/core/DC.h"
#include "layers/ReferenceLayer.h"
#include "map/MapProjection.h"

namespace {

// Muted beside the scenery's black and the selection's red, and apart from
// each other; the layers take them in turn.
constexpr std::array kLayerColours{RGB(86, 132, 170), RGB(176, 122, 88), RGB(106, 150, 98), RGB(150, 112, 162)};
// Half the side of a point's mark, in pixels.
constexpr double kMarkHalf = 2.0;

void DrawShapes(CDC& dc, const LayerShapes& shapes, const CMapPlacement& placement, COLORREF colour)
{
    CPen pen(PS_SOLID, 0, colour);
    CPen* before = dc.SelectObject(&pen);
    const MapProjection project(placement);
    const std::size_t runs = shapes.runStarts.size();
    for (std::size_t run = 0; run < runs; ++run) {
        // A run ends where the next starts, the last one at the end of the vertices: starts 0 and
        // 4 with 9 vertices give runs 0 to 3 and 4 to 8.
        const std::size_t end = run + 1 < runs ? shapes.runStarts[run + 1] : shapes.vertices.size();
        for (std::size_t i = shapes.runStarts[run]; i < end; ++i) {
            double x, y;
            project(shapes.vertices[i].lat, shapes.vertices[i].lon, x, y);
            if (i == shapes.runStarts[run])
                dc.MoveTo(x, y);
            else
                dc.LineTo(x, y);
        }
    }
    for (const GeoPosition& point : shapes.points) {
        double x, y;
        project(point.lat, point.lon, x, y);
        dc.MoveTo(x - kMarkHalf, y);
        dc.LineTo(x + kMarkHalf + 1, y);
        dc.MoveTo(x, y - kMarkHalf);
        dc.LineTo(x, y + kMarkHalf + 1);
    }
    // The pen is local, so the earlier one goes back before it is destroyed.
    dc.SelectObject(before);
}

// False with the reason when the raster cannot be read.
bool DrawRaster(CDC& dc, const CReferenceLayer& layer, const CMapPlacement& placement, double opacity,
                LayerReason& reason)
{
    const CSize size = dc.GetSize();
    RasterSurface surface{.width = size.cx,
                          .height = size.cy,
                          .metresPerPixel = placement.m_metresPerPixel,
                          .pixelToGeo = [&placement](double x, double y) { return placement.PixelToGeo(x, y); }};
    std::vector<std::uint32_t> pixels;
    if (!layer.Resample(surface, pixels, reason))
        return false;
    const double cover = std::clamp(opacity, 0.0, 1.0);
    if (cover < 1.0) {
        for (std::uint32_t& pixel : pixels) {
            // Only the top byte, the alpha, is scaled: at opacity 0.5 an alpha of 255 becomes 128,
            // and the colour bits stay.
            const auto alpha = static_cast<std::uint32_t>(std::lround((pixel >> 24) * cover));
            pixel = alpha << 24 | (pixel & 0xffffffu);
        }
    }
    dc.DrawImage(0, 0, size.cx, size.cy, pixels.data());
    return true;
}

} // namespace

void DrawLayers(CDC& dc, const MapDrawing& drawing)
{
    if (drawing.layers.empty())
        return;
    // Shapes move the current position, and DrawMap draws the objects next on this same context.
    double x, y;
    dc.GetCurrentPosition(x, y);
    for (std::size_t i = 0; i < drawing.layers.size(); ++i) {
        const LayerDrawing& shown = drawing.layers[i];
        if (!shown.visible || !shown.layer)
            continue;
        LayerReason reason;
        // The colour follows the place in the list, hidden layers and rasters counted, so hiding
        // one layer leaves the others' colours alone; index 5 takes colour 1.
        if (const LayerShapes* shapes = shown.layer->GetShapes())
            DrawShapes(dc, *shapes, drawing.placement, kLayerColours[i % kLayerColours.size()]);
        else if (!DrawRaster(dc, *shown.layer, drawing.placement, shown.opacity, reason) && drawing.layerErrors) {
            reason.subject = shown.layer->GetName();
            drawing.layerErrors->push_back(std::move(reason));
        }
    }
    dc.MoveTo(x, y);
}
