#include "PainterDC.h"

#include <QColor>
#include <QPainter>
#include <QPen>

CPainterDC::CPainterDC(QPainter& painter, CSize size) : CDC(size), m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    OnPenSelected(GetCurrentPen());
}

void CPainterDC::OnPenSelected(const CPen& pen)
{
    const COLORREF colour = pen.GetColour();
    QPen qtPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    qtPen.setWidth(pen.GetWidth());
    qtPen.setCosmetic(true);
    m_painter.setPen(qtPen);
}

void CPainterDC::DrawLine(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}
