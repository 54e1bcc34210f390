/*
 * Draws the map on a surface that suits the format and writes the result to a device. The three
 * formats take their drawing from one helper, which adds the reference layers to what the document
 * gives. PNG and PDF then share a painter's path with a white ground, while SVG is drawn on a
 * surface of its own and written as text. WriteMapPicture chooses among them and puts a stream in
 * front of the device for SVG.
 */
#include "export/MapExport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "export/DeviceStreamBuffer.h"
#include "framework/core/SvgDC.h"
#include "framework/qt/PainterDC.h"
#include "map/MapDrawing.h"

namespace {

// A PDF point is 1/72 inch: at this resolution one device unit is one point.
constexpr int kPdfUnitsPerInch = 72;

MapDrawing PictureDrawing(const CDaltrixDoc& doc, const CMapPlacement& placement, bool scaleBar,
                          const PictureLayers& layers)
{
    MapDrawing drawing = DrawingOf(doc, placement, {.scaleBar = scaleBar});
    drawing.layers = layers.shown;
    drawing.layerErrors = layers.errors;
    return drawing;
}

void PaintOnWhite(QPainter& painter, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
                  const PictureLayers& layers)
{
    painter.fillRect(0, 0, size.cx, size.cy, Qt::white);
    CPainterDC dc(painter, size);
    // A picture is written as soon as it is drawn: the drawing may go in two
    // parts at once where the surface is an image.
    MapDrawing drawing = PictureDrawing(doc, placement, scaleBar, layers);
    drawing.twoParts = true;
    DrawMap(dc, drawing);
}

} // namespace

std::optional<PictureFormat> PictureFormatNamed(const QString& name)
{
    static const std::pair<QString, PictureFormat> formats[] = {
        {QStringLiteral("svg"), PictureFormat::Svg},
        {QStringLiteral("png"), PictureFormat::Png},
        {QStringLiteral("pdf"), PictureFormat::Pdf},
    };
    for (const auto& [formatName, format] : formats) {
        if (name.compare(formatName, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

void WriteSvg(std::ostream& out, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
              const PictureLayers& layers)
{
    CSvgDC dc(size);
    DrawMap(dc, PictureDrawing(doc, placement, scaleBar, layers));
    dc.Write(out);
}

bool WritePng(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
              const PictureLayers& layers)
{
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    // An image is null when a side is not positive or its memory cannot be had; there is nothing
    // to paint on then.
    if (image.isNull())
        return false;
    QPainter painter(&image);
    PaintOnWhite(painter, doc, placement, size, scaleBar, layers);
    // The painter lets go of the image before its pixels are read for saving.
    painter.end();
    return image.save(&device, "PNG");
}

bool WritePdf(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
              const PictureLayers& layers)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("daltrix-render"));
    // Ties the painter's units to the page size below: a map 720 units wide fills a page of 720
    // points, which is 10 inches.
    writer.setResolution(kPdfUnitsPerInch);
    // ExactMatch keeps Qt from taking a standard size that is only close, such as A4 (595 by 842
    // points) for a map of 596 by 843. The empty margins put the painter's origin at the page's
    // corner.
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(size.cx, size.cy), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintOnWhite(painter, doc, placement, size, scaleBar, layers);
    // Ending the painter finishes the document, so its result counts as part of the writing.
    return painter.end();
}

bool WriteMapPicture(QIODevice& device, PictureFormat format, const CDaltrixDoc& doc, const CMapPlacement& placement,
                     CSize size, bool scaleBar, const PictureLayers& layers)
{
    switch (format) {
    case PictureFormat::Svg: {
        DeviceStreamBuffer buffer(device);
        std::ostream out(&buffer);
        WriteSvg(out, doc, placement, size, scaleBar, layers);
        // Text still in the buffer must reach the device before the state is asked for; a failure
        // during the drawing stays set in the stream until then.
        out.flush();
        return out.good();
    }
    case PictureFormat::Png:
        return WritePng(device, doc, placement, size, scaleBar, layers);
    case PictureFormat::Pdf:
        return WritePdf(device, doc, placement, size, scaleBar, layers);
    }
    return false;
}
