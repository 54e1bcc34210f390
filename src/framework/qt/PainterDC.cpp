#include "PainterDC.h"

#include <QColor>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

namespace {
constexpr std::size_t kBatchLines = 4096;
} // namespace

// Only the raster engine, untransformed, is known to paint the end pixel of
// every line it draws with a one-pixel pen.
CPainterDC::CPainterDC(QPainter& painter, CSize size)
    : CDC(size), m_painter(painter),
      m_paintsEndPixels(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
                        && painter.transform().isIdentity())
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    OnPenSelected(GetCurrentPen());
}

CPainterDC::~CPainterDC()
{
    Flush();
}

void CPainterDC::Flush()
{
    if (!m_lines.empty())
        m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_lines.clear();
}

void CPainterDC::OnPenSelected(const CPen& pen)
{
    Flush();
    // Every object selects a pen of its own, mostly one like the last; making
    // and setting a painter's pen costs more than drawing an object's lines.
    const COLORREF colour = pen.GetColour();
    if (m_hasPen && colour == m_colour && pen.GetWidth() == m_width)
        return;
    m_hasPen = true;
    m_colour = colour;
    m_width = pen.GetWidth();
    m_hasLastEnd = false;
    QPen qtPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    qtPen.setWidth(m_width);
    qtPen.setCosmetic(true);
    m_painter.setPen(qtPen);
}

void CPainterDC::DrawLine(int x1, int y1, int x2, int y2)
{
    const QPoint end(x2, y2);
    if (m_paintsEndPixels && m_hasLastEnd && x1 == x2 && y1 == y2 && end == m_lastEnd)
        return;
    m_lines.emplace_back(x1, y1, x2, y2);
    m_lastEnd = end;
    m_hasLastEnd = true;
    if (m_lines.size() == kBatchLines)
        Flush();
}
