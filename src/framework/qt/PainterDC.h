#pragma once

#include "DC.h"

class QPainter;

// A device context over a QPainter, whatever it paints on: a widget, an image, a
// printer or a PDF file. One device unit is one pixel or dot of that device. A pen
// of width 0 draws a cosmetic line one unit wide; nothing is antialiased, so thin
// lines stay crisp.
class CPainterDC : public CDC {
public:
    // The painter must be active; size is the surface in device units.
    CPainterDC(QPainter& painter, CSize size);

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    QPainter& m_painter;
};
