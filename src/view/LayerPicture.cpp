/*
 * Draws the reference layers on a worker thread and keeps the last finished picture for the window
 * to lay down. Request runs one drawing at a time and leaves at most one frame waiting. Finished,
 * called through the watcher's signal, takes the result, emits Ready and then turns to the waiting
 * frame. DrawOn uses just the finished picture, so it never waits.
 */
#include "view/LayerPicture.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "framework/core/DC.h"
#include "framework/qt/PainterDC.h"

namespace {

// A picture scaled past this many times the window's side is left out until
// its successor is ready rather than blown up to a size that waits.
constexpr double kMostEnlargement = 4.0;

// Takes everything by value, since it runs beside the window's thread and must not read the
// object's members.
QImage DrawLayers(std::vector<LayerDrawing> layers, CMapPlacement placement, CSize size)
{
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        CPainterDC dc(painter, size);
        DrawMap(dc, MapDrawing{.objects = {}, .placement = placement, .extras = {}, .layers = layers});
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

CLayerPicture::CLayerPicture()
{
    connect(&m_drawing, &QFutureWatcher<QImage>::finished, this, &CLayerPicture::Finished);
}

CLayerPicture::~CLayerPicture()
{
    m_drawing.waitForFinished();
}

void CLayerPicture::SetLayers(std::vector<LayerDrawing> layers)
{
    m_drawing.waitForFinished();
    m_layers = std::move(layers);
    m_picture = QImage();
    m_next.reset();
    // The picture of the layers before is of no use; the next repaint asks again.
    m_pictured = {};
}

void CLayerPicture::Request(const CMapPlacement& placement, CSize size)
{
    if (m_layers.empty() || size.cx <= 0 || size.cy <= 0)
        return;
    const Frame frame{placement, size};
    // With A being drawn and B waiting, a request for C replaces B, and one for A again drops B.
    if (m_drawing.isRunning()) {
        if (frame == m_drawn)
            m_next.reset();
        else
            m_next = frame;
        return;
    }
    if (!m_picture.isNull() && frame == m_pictured)
        return;
    Start(frame);
}

void CLayerPicture::Start(const Frame& frame)
{
    m_drawn = frame;
    m_next.reset();
    m_drawing.setFuture(QtConcurrent::run(DrawLayers, m_layers, frame.placement, frame.size));
}

void CLayerPicture::Finished()
{
    // The signal can arrive after SetLayers has emptied the list; the old picture must not come
    // back then.
    if (m_drawing.future().resultCount() > 0 && !m_layers.empty()) {
        m_picture = m_drawing.result();
        m_pictured = m_drawn;
        emit Ready();
    }
    if (m_next)
        Start(*m_next);
}

void CLayerPicture::DrawOn(CDC& dc, const CMapPlacement& shown, CSize size) const
{
    if (m_picture.isNull())
        return;
    // Where the picture's corners lie on the placement shown.
    double left = 0, top = 0, right = 0, bottom = 0;
    const GeoPosition topLeft = m_pictured.placement.PixelToGeo(0, 0);
    // The corner one past the last pixel, so that the difference is the full width and height.
    const GeoPosition bottomRight = m_pictured.placement.PixelToGeo(m_pictured.size.cx, m_pictured.size.cy);
    shown.GeoToPixel(topLeft.lat, topLeft.lon, left, top);
    shown.GeoToPixel(bottomRight.lat, bottomRight.lon, right, bottom);
    const int width = static_cast<int>(std::lround(right - left));
    const int height = static_cast<int>(std::lround(bottom - top));
    // In a window 800 wide, a picture stretched to 1600 is drawn, one stretched to 4000 exceeds
    // 3200 and is left out.
    if (width <= 0 || height <= 0 || width > kMostEnlargement * size.cx || height > kMostEnlargement * size.cy)
        return;
    const QImage placed = width == m_picture.width() && height == m_picture.height()
        ? m_picture
        : m_picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // At four bytes a pixel the rows have no padding, so width and height describe the buffer.
    dc.DrawImage(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), placed.width(),
                 placed.height(), reinterpret_cast<const std::uint32_t*>(placed.constBits()));
}
