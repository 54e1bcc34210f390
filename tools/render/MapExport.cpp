/*
 * Draws the document's map at a given placement onto one of three surfaces. SVG output is
 * collected in its own device context and written at the end, while PNG and PDF share one painter
 * path that lays a white ground first.
 */
#include "MapExport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "DaltrixDoc.h"
#include "PainterDC.h"
#include "SvgDC.h"

namespace {

// A PDF point is 1/72 inch: at this resolution one device unit is one point.
constexpr int kPdfUnitsPerInch = 72;

void Draw(CDC& dc, const CDaltrixDoc& doc, const MapPlacement& placement)
{
    doc.Draw(&dc, placement.originLat, placement.originLon, placement.metresPerPixel);
}

void PaintOnWhite(QPainter& painter, const CDaltrixDoc& doc, const MapPlacement& placement)
{
    // A new QImage holds uninitialised pixels, so the fill has to come before the map.
    painter.fillRect(0, 0, placement.size.cx, placement.size.cy, Qt::white);
    CPainterDC dc(painter, placement.size);
    Draw(dc, doc, placement);
}

} // namespace

void WriteSvg(std::ostream& out, const CDaltrixDoc& doc, const MapPlacement& placement)
{
    CSvgDC dc(placement.size);
    Draw(dc, doc, placement);
    dc.Write(out);
}

bool WritePng(QIODevice& device, const CDaltrixDoc& doc, const MapPlacement& placement)
{
    // The image is null when its memory cannot be had.
    QImage image(placement.size.cx, placement.size.cy, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    QPainter painter(&image);
    PaintOnWhite(painter, doc, placement);
    painter.end();
    return image.save(&device, "PNG");
}

bool WritePdf(QIODevice& device, const CDaltrixDoc& doc, const MapPlacement& placement)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("daltrix-render"));
    writer.setResolution(kPdfUnitsPerInch);
    // ExactMatch keeps Qt from snapping to a similar standard page. Portrait leaves the sides as
    // given, so an 800x600 map gets a page 800 points wide.
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(placement.size.cx, placement.size.cy), QPageSize::Point,
                                               QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintOnWhite(painter, doc, placement);
    // Ending the painter finishes the PDF, so its result counts too.
    return painter.end();
}
