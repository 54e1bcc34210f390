#pragma once

#include "framework/core/DC.h"
#include "map/MapPlacement.h"

class CDaltrixDoc;
class QPainter;

// A device context that hands every line to the painter at once with a drawLine
// of its own: the plain way to draw on a QPainter.
class CPlainPainterDC : public CDC {
public:
    CPlainPainterDC(QPainter& painter, CSize size);

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    QPainter& m_painter;
};

// The draw walk done the plain way: every vertex of every object projected on
// its own, a cosine of its own each, and sent to the device context, nothing
// left out. The fast drawing must put every pixel where this puts it.
void PlainDraw(const CDaltrixDoc& doc, CDC& dc, const CMapPlacement& placement);

// The placement that shows the extent of every vertex of the document whole.
CMapPlacement WholeExtent(const CDaltrixDoc& doc, CSize size);
// The placement at the given scale centred on the middle of the document's extent.
CMapPlacement CentredAt(const CDaltrixDoc& doc, CSize size, double metresPerPixel);
