#include "framework/core/DC.h"

#include "framework/core/LineClip.h"

// Devices that show nothing but the lines of a map, as the plain ones that
// tests and benchmarks compare with, leave rectangles, text and images out.
void CDC::FillSolidRect(int, int, int, int, COLORREF) {}

void CDC::DrawHaloText(int, int, int, std::string_view, COLORREF, COLORREF) {}

void CDC::DrawImage(int, int, int, int, const std::uint32_t*) {}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    m_pen = pen;
    OnPenSelected(*m_pen);
    return previous;
}

void CDC::ClipAndDraw(double x1, double y1, double x2, double y2)
{
    if (!ClipLine(x1, y1, x2, y2, Surface()))
        return;
    // The clipped ends are all within int range.
    DrawPixelLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}

// The walk of LineTo and MoveTo with the position in local variables and a copy
// of the rasterizer: its pixel writes cannot change them, so the compiler keeps
// them in registers instead of reading them after each pixel.
template <class Rasterizer>
void CDC::PolyDrawInto(Rasterizer rasterizer, const double* xs, const double* ys, const bool* lineTo, int count)
{
    const double right = m_size.cx, bottom = m_size.cy;
    double x1 = m_x, y1 = m_y;
    bool onSurface1 = m_onSurface;
    int pixelX1 = m_pixelX, pixelY1 = m_pixelY;
    for (int i = 0; i < count; ++i) {
        const double x2 = xs[i], y2 = ys[i];
        const bool onSurface2 = x2 >= -1.0 && x2 <= right && y2 >= -1.0 && y2 <= bottom;
        const int pixelX2 = onSurface2 ? static_cast<int>(x2) : pixelX1;
        const int pixelY2 = onSurface2 ? static_cast<int>(y2) : pixelY1;
        if (lineTo[i]) {
            if (onSurface1 && onSurface2)
                rasterizer.DrawLine(pixelX1, pixelY1, pixelX2, pixelY2);
            else
                ClipAndDraw(x1, y1, x2, y2);
        }
        x1 = x2;
        y1 = y2;
        onSurface1 = onSurface2;
        pixelX1 = pixelX2;
        pixelY1 = pixelY2;
    }
    m_x = x1;
    m_y = y1;
    m_onSurface = onSurface1;
    m_pixelX = pixelX1;
    m_pixelY = pixelY1;
}

void CDC::PolyDraw(const double* xs, const double* ys, const bool* lineTo, int count)
{
    if (m_rasterizer) {
        PolyDrawInto(*m_rasterizer, xs, ys, lineTo, count);
        return;
    }
    if (m_planeRasterizer) {
        PolyDrawInto(*m_planeRasterizer, xs, ys, lineTo, count);
        return;
    }
    for (int i = 0; i < count; ++i)
        lineTo[i] ? LineTo(xs[i], ys[i]) : MoveTo(xs[i], ys[i]);
}

bool CDC::MayDrawWithin(double left, double top, double right, double bottom) const
{
    // The clipping drops every line whose ends both lie beyond one edge.
    const ClipRect surface = Surface();
    return !(right < surface.left || left > surface.right || bottom < surface.top || top > surface.bottom);
}

ClipRect CDC::Surface() const
{
    return {-1.0, -1.0, static_cast<double>(m_size.cx), static_cast<double>(m_size.cy)};
}
