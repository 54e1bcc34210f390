/*
 * PlainDraw walks the objects in the document's order and turns each path into MoveTo and LineTo
 * calls, the selected object in red. A CPlainPainterDC passes the lines it gets to the QPainter in
 * the pen last selected. WholeExtent and CentredAt join the bounds of all objects and give the
 * placement whose origin falls on pixel (0, 0).
 */
#include "tests/support/PlainDrawing.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"

CPlainPainterDC::CPlainPainterDC(QPainter& painter, CSize size) : CDC(size), m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // A base class constructor cannot reach this override, so the starting pen is handed to the
    // painter here; lines drawn before any selection would otherwise use the painter's own.
    OnPenSelected(GetCurrentPen());
}

void CPlainPainterDC::DrawLine(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}

void CPlainPainterDC::OnPenSelected(const CPen& pen)
{
    const COLORREF colour = pen.GetColour();
    QPen qtPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    qtPen.setWidth(pen.GetWidth());
    qtPen.setCosmetic(true);
    m_painter.setPen(qtPen);
}

namespace {

// The ground-to-pixel arithmetic of MapProjection written out again, with the
// cosine computed for each vertex: the plain drawing is the paint benchmark's
// baseline, whose cost must stay what it is whatever the product's projection
// does, and the reference the tests hold the fast drawing's pixels to.
void PlainGeoToPixel(const CMapPlacement& placement, double lat, double lon, double& x, double& y)
{
    double north, east;
    GeoToOffset(placement.m_originLat, placement.m_originLon, lat, lon, north, east);
    x = east / placement.m_metresPerPixel;
    // Rows grow downwards: at 10 metres per pixel a vertex 200 metres south of the origin gets y =
    // 20.
    y = -(north / placement.m_metresPerPixel);
}

} // namespace

void PlainDraw(const CDaltrixDoc& doc, CDC& dc, const CMapPlacement& placement)
{
    for (const auto& object : doc.GetObjects()) {
        CPen pen(PS_SOLID, 0, object.get() == doc.GetSelected() ? RGB(255, 0, 0) : RGB(0, 0, 0));
        CPen* previous = dc.SelectObject(&pen);
        for (int i = 0; i < object->GetVertexCount(); ++i) {
            const PathVertex& vertex = object->GetPath()[i];
            double x, y;
            PlainGeoToPixel(placement, vertex.lat, vertex.lon, x, y);
            if (vertex.penDown == 0)
                dc.MoveTo(x, y);
            else
                dc.LineTo(x, y);
        }
        // The pen lives for one turn of the loop, so it must leave the device context before it is
        // destroyed.
        dc.SelectObject(previous);
    }
}

namespace {

GeoBounds ExtentOf(const CDaltrixDoc& doc)
{
    GeoBounds extent;
    for (const auto& object : doc.GetObjects()) {
        const GeoBounds& bounds = object->GetBounds();
        extent.south = std::min(extent.south, bounds.south);
        extent.north = std::max(extent.north, bounds.north);
        extent.west = std::min(extent.west, bounds.west);
        extent.east = std::max(extent.east, bounds.east);
    }
    return extent;
}

} // namespace

CMapPlacement WholeExtent(const CDaltrixDoc& doc, CSize size)
{
    const GeoBounds extent = ExtentOf(doc);
    double north, east;
    GeoToOffset(extent.north, extent.west, extent.south, extent.east, north, east);
    // North is negative here, measured from the top edge down. The larger scale fits both ways:
    // 3000 metres wide by 2000 high on 200 by 100 pixels needs 15 and 20, so 20.
    const double metresPerPixel = std::max(-north / size.cy, east / size.cx);
    return {extent.north, extent.west, metresPerPixel};
}

CMapPlacement CentredAt(const CDaltrixDoc& doc, CSize size, double metresPerPixel)
{
    const GeoBounds extent = ExtentOf(doc);
    CMapPlacement placement{0.0, 0.0, metresPerPixel};
    // The origin lies half a picture north and west of the middle: 500 and 1000 metres for 200 by
    // 100 pixels at 10 metres.
    OffsetToGeo((extent.north + extent.south) / 2, (extent.west + extent.east) / 2, size.cy / 2.0 * metresPerPixel,
                -size.cx / 2.0 * metresPerPixel, placement.m_originLat, placement.m_originLon);
    return placement;
}
