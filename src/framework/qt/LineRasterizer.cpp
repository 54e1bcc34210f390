#include "LineRasterizer.h"

#include <QPaintEngine>
#include <QPainter>

const CLineRasterizer::StepTable CLineRasterizer::kShortSteps = CLineRasterizer::MakeShortSteps();

namespace {

bool IsLinearRgb32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage* CLineRasterizer::TargetOf(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (!IsLinearRgb32(image->format()) || image->width() > kMaxSide || image->height() > kMaxSide
        || image->devicePixelRatio() != 1.0)
        return nullptr;
    if (!painter.deviceTransform().isIdentity() || painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

CLineRasterizer::CLineRasterizer(QImage& image)
    : m_bits(image.bits()), m_bytesPerLine(image.bytesPerLine()), m_width(static_cast<unsigned>(image.width())),
      m_height(static_cast<unsigned>(image.height()))
{
}

bool CLineRasterizer::PaintsSecondEnd(int x1, int y1, int x2, int y2)
{
    // The first pixel drawn is always the first end's, and the raster engine
    // draws in increasing order of the longer axis: only a second end that comes
    // last may be missed, when a positive step falls short of it.
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        if (x1 >= x2)
            return true;
        const int step = StepOf(y2 - y1, x2 - x1);
        return (FirstMinor(y1, step) + (x2 - x1) * step) >> 16 == y2;
    }
    if (y1 > y2)
        return true;
    const int step = StepOf(x2 - x1, y2 - y1);
    return (FirstMinor(x1, step) + (y2 - y1) * step) >> 16 == x2;
}
