#include "DC.h"

#include "LineClip.h"

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    m_pen = pen;
    OnPenSelected(*m_pen);
    return previous;
}

void CDC::MoveTo(double x, double y)
{
    m_x = x;
    m_y = y;
}

void CDC::LineTo(double x, double y)
{
    double x1 = m_x, y1 = m_y, x2 = x, y2 = y;
    m_x = x;
    m_y = y;
    // Clipping leaves ends within the surface as they are; most lines of a map
    // lie wholly within it and need no more than this test.
    const ClipRect surface = Surface();
    const auto within = [&surface](double px, double py) {
        return px >= surface.left && px <= surface.right && py >= surface.top && py <= surface.bottom;
    };
    if (!(within(x1, y1) && within(x2, y2)) && !ClipLine(x1, y1, x2, y2, surface))
        return;
    // Conversion truncates toward zero; the clipped ends are all within int range.
    DrawLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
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
