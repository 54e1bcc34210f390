#pragma once

#include <QLine>
#include <QPoint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/DC.h"
#include "framework/core/LayerSource.h"
#include "framework/core/LineRasterizer.h"

class QImage;
class QPainter;

// A device context over a QPainter, whatever it paints on: a widget, an image, a
// printer or a PDF file. One device unit is one pixel or dot of that device. A pen
// of width 0 draws a cosmetic line one unit wide; nothing is antialiased, so thin
// lines stay crisp.
//
// Lines reach the painter in batches, one batch per pen: each selection of a pen
// sends the lines drawn so far, and so does the destructor. When the painter
// paints untransformed on a 32-bit image, lines of a width-0 pen skip the painter
// and go straight into the image's memory, pixel for pixel as the painter would
// draw them (see CLineRasterizer). Such a device context gives layers, so that a
// drawing may go in two parts at once; any other gives none.
class CPainterDC : public CDC, public CLayerSource {
public:
    // The painter must be active; size is the surface in device units.
    CPainterDC(QPainter& painter, CSize size);
    ~CPainterDC() override;
    CPainterDC(const CPainterDC&) = delete;
    CPainterDC& operator=(const CPainterDC&) = delete;

    // The image the painter paints on when thin lines may go straight into it:
    // a 32-bit image of sides up to CLineRasterizer::kMaxSide, no device pixel
    // ratio, painted by the raster engine untransformed, unclipped, opaque and
    // in source-over mode. Otherwise nullptr.
    static QImage* RasterTargetOf(QPainter& painter);

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) override;
    // Antialiased, unlike the lines, so that small letters read well.
    void DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo) override;
    void DrawImage(int x, int y, int width, int height, const std::uint32_t* pixels) override;

    CLayerSource* GetLayerSource() override { return this; }
    std::unique_ptr<CLayerDC> CreateLayer() override;
    void DrawLayer(const CLayerDC& layer) override;

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    // Sends the lines of the batch to the painter.
    void FlushLines();

    QPainter& m_painter;
    // The image's memory, when thin lines go straight into it.
    std::optional<PixelBuffer> m_image;
    std::optional<CLineRasterizer> m_rasterizer;
    bool m_hasPen = false;
    COLORREF m_colour = 0;
    int m_width = 0;
    std::vector<QLine> m_lines;
    // A line that starts and ends on one pixel paints that pixel alone. When the
    // line before it, in the same pen, painted its end on that pixel, it is
    // painted already; with the raster engine the rasterizer tells when it did.
    bool m_knowsEndPixels;
    bool m_hasLastEnd = false;
    QPoint m_lastEnd;
};
