#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <span>

#include "framework/qt/PainterDC.h"
#include "map/MapDrawing.h"
#include "map/MapPlacement.h"

// Where a position in degrees falls on the map, worked out here from the
// sphere's definition (10,000,000 metres from the equator to a pole, pi as
// 3.141592654) apart from the program's projection.
struct ExpectedPixel {
    double x;
    double y;
};

inline ExpectedPixel ExpectedAt(const CMapPlacement& placement, double lonDegrees, double latDegrees)
{
    const double pi = 3.141592654;
    const double metresPerRadian = 10'000'000.0 / (pi / 2);
    const double lat = latDegrees * pi / 180, lon = lonDegrees * pi / 180;
    return {(lon - placement.m_originLon) * std::cos(placement.m_originLat) * metresPerRadian
                / placement.m_metresPerPixel,
            (placement.m_originLat - lat) * metresPerRadian / placement.m_metresPerPixel};
}

inline double Radians(double degrees)
{
    return degrees * 3.141592654 / 180;
}

// The map of no scenery with the layers, on white, as the window and the
// pictures draw it.
inline QImage DrawnLayers(std::span<const LayerDrawing> layers, const CMapPlacement& placement, QSize size = {300, 300},
                          std::vector<LayerReason>* errors = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        CPainterDC dc(painter, {size.width(), size.height()});
        MapDrawing drawing;
        drawing.placement = placement;
        drawing.layers = layers;
        drawing.layerErrors = errors;
        DrawMap(dc, drawing);
    }
    painter.end();
    return image;
}

inline QRgb PixelAt(const QImage& image, double x, double y)
{
    return image.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}
