#include "framework/qt/PainterDC.h"

#include <QColor>
#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cstdint>

#include "framework/core/LayerDC.h"

namespace {

constexpr std::size_t kBatchLines = 4096;
// The width of the outline around letters, half of it outside them.
constexpr int kHaloWidth = 3;

QColor ColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool IsLinearRgb32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage* CPainterDC::RasterTargetOf(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (!IsLinearRgb32(image->format()) || image->width() > CLineRasterizer::kMaxSide
        || image->height() > CLineRasterizer::kMaxSide || image->devicePixelRatio() != 1.0)
        return nullptr;
    if (!painter.deviceTransform().isIdentity() || painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

// Only the raster engine, untransformed, is known to draw a one-pixel pen's
// lines as the rasterizer does, and so to paint the end pixels that it tells.
CPainterDC::CPainterDC(QPainter& painter, CSize size)
    : CDC(size), m_painter(painter),
      m_knowsEndPixels(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
                       && painter.deviceTransform().isIdentity() && size.cx <= CLineRasterizer::kMaxSide
                       && size.cy <= CLineRasterizer::kMaxSide)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // The ends of lines lie within the size given, which may exceed the image's
    // and must be within the rasterizer's reach too.
    if (QImage* image = RasterTargetOf(painter); image && m_knowsEndPixels) {
        m_image = PixelBuffer{reinterpret_cast<std::uint32_t*>(image->bits()), image->bytesPerLine(), image->width(),
                              image->height()};
        m_rasterizer.emplace(*m_image);
    }
    OnPenSelected(GetCurrentPen());
}

CPainterDC::~CPainterDC()
{
    FlushLines();
}

std::unique_ptr<CLayerDC> CPainterDC::CreateLayer()
{
    if (!m_image)
        return nullptr;
    auto layer = std::make_unique<CLayerDC>(GetSize(), *m_image);
    double x, y;
    GetCurrentPosition(x, y);
    layer->MoveTo(x, y);
    return layer;
}

void CPainterDC::DrawLayer(const CLayerDC& layer)
{
    // The lines of the batch lie beneath the layer's.
    FlushLines();
    layer.LayOver();
    double x, y;
    layer.GetCurrentPosition(x, y);
    MoveTo(x, y);
}

void CPainterDC::FlushLines()
{
    if (!m_lines.empty())
        m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_lines.clear();
}

void CPainterDC::OnPenSelected(const CPen& pen)
{
    FlushLines();
    // Every object selects a pen of its own, mostly one like the last; making
    // and setting a painter's pen costs more than drawing an object's lines.
    const COLORREF colour = pen.GetColour();
    if (m_hasPen && colour == m_colour && pen.GetWidth() == m_width)
        return;
    m_hasPen = true;
    m_colour = colour;
    m_width = pen.GetWidth();
    m_hasLastEnd = false;
    // The lines of a one-pixel pen go straight into the image, a dot at the
    // last end included: setting a pixel again costs less than the test.
    const bool rasterizes = m_rasterizer && m_width == 0;
    if (rasterizes)
        m_rasterizer->SetPixelValue(OpaquePixelOf(colour));
    DrawLinesInto(rasterizes ? &*m_rasterizer : nullptr);
    QPen qtPen(ColourOf(colour));
    qtPen.setWidth(m_width);
    qtPen.setCosmetic(true);
    m_painter.setPen(qtPen);
}

void CPainterDC::DrawLine(int x1, int y1, int x2, int y2)
{
    const QPoint end(x2, y2);
    if (m_hasLastEnd && x1 == x2 && y1 == y2 && end == m_lastEnd)
        return;
    m_lastEnd = end;
    // Only with a one-pixel pen does the end pixel hold the whole of a dot.
    m_hasLastEnd = m_knowsEndPixels && m_width == 0 && CLineRasterizer::PaintsSecondEnd(x1, y1, x2, y2);
    m_lines.emplace_back(x1, y1, x2, y2);
    if (m_lines.size() == kBatchLines)
        FlushLines();
}

void CPainterDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    // What was drawn before lies beneath, and a dot drawn next is drawn anew.
    FlushLines();
    m_hasLastEnd = false;
    m_painter.fillRect(x, y, cx, cy, ColourOf(colour));
}

void CPainterDC::DrawImage(int x, int y, int width, int height, const std::uint32_t* pixels)
{
    FlushLines();
    m_hasLastEnd = false;
    // The pixels are QImage's 32-bit ARGB, not premultiplied, as they stand.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
    m_painter.drawImage(x, y, image);
}

void CPainterDC::DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo)
{
    FlushLines();
    m_hasLastEnd = false;
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(height);
    QPainterPath letters;
    letters.addText(x, y, font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.strokePath(letters, QPen(ColourOf(halo), kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.fillPath(letters, ColourOf(colour));
    m_painter.restore();
}
