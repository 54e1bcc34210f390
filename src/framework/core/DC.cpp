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
    const ClipRect surface{-1.0, -1.0, static_cast<double>(m_size.cx), static_cast<double>(m_size.cy)};
    if (!ClipLine(x1, y1, x2, y2, surface))
        return;
    // Conversion truncates toward zero; the clipped ends are all within int range.
    DrawLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}
