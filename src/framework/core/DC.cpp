#include "DC.h"

#include "LineClip.h"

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
