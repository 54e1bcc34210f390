#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/core/LineRasterizer.h"
#include "tests/support/SeededSequence.h"

namespace {

struct Line {
    int x1, y1, x2, y2;
};

constexpr QRgb kGround = 0xffffffffu;

// Draws lines the plain way, one QPainter::drawLine each, with the pen the
// device contexts give a width-0 pen.
void PaintWithQt(QImage& image, QRgb colour, const std::vector<Line>& lines)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor(colour)};
    pen.setWidth(0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const Line& line : lines)
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void PaintWithRasterizer(QImage& image, QRgb colour, const std::vector<Line>& lines)
{
    CLineRasterizer rasterizer(PixelBuffer{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine(),
                                           image.width(), image.height()});
    rasterizer.SetPixelValue(colour);
    for (const Line& line : lines)
        rasterizer.DrawLine(line.x1, line.y1, line.x2, line.y2);
}

// Compares the two images within the line's box, one pixel wider all round, and
// paints the box back to the ground in both, ready for the next line.
void ExpectSameAndClear(QImage& qt, QImage& ours, const Line& line)
{
    const int left = std::max(0, std::min(line.x1, line.x2) - 1);
    const int right = std::min(qt.width() - 1, std::max(line.x1, line.x2) + 1);
    const int top = std::max(0, std::min(line.y1, line.y2) - 1);
    const int bottom = std::min(qt.height() - 1, std::max(line.y1, line.y2) + 1);
    for (int y = top; y <= bottom; ++y) {
        const auto* qtRow = reinterpret_cast<const QRgb*>(qt.constScanLine(y));
        auto* ourRow = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        for (int x = left; x <= right; ++x)
            ASSERT_EQ(ourRow[x], qtRow[x])
                << "pixel " << x << ',' << y << " of the line (" << line.x1 << ',' << line.y1 << ")-(" << line.x2 << ','
                << line.y2 << ") on " << qt.width() << 'x' << qt.height();
    }
    for (QImage* image : {&qt, &ours})
        for (int y = top; y <= bottom; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image->scanLine(y)) + left, right - left + 1, kGround);
}

// Draws every line alone both ways and compares each.
void ExpectSamePixels(QSize size, const std::vector<Line>& lines, QImage::Format format = QImage::Format_RGB32,
                      QRgb colour = 0xff000000u)
{
    QImage qt(size, format);
    QImage ours(size, format);
    qt.fill(kGround);
    ours.fill(kGround);
    for (const Line& line : lines) {
        PaintWithQt(qt, colour, {line});
        PaintWithRasterizer(ours, colour, {line});
        if (qt.rect().contains(line.x2, line.y2)) {
            ASSERT_EQ(CLineRasterizer::PaintsSecondEnd(line.x1, line.y1, line.x2, line.y2),
                      qt.pixel(line.x2, line.y2) == colour)
                << "the second end of (" << line.x1 << ',' << line.y1 << ")-(" << line.x2 << ',' << line.y2 << ')';
        }
        ExpectSameAndClear(qt, ours, line);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// Every line between two ends in [-1, width] x [-1, height], as the device
// context gives them: every octant, every length up to the image's, zero length,
// along and across every edge, in both directions.
std::vector<Line> EveryLine(QSize size)
{
    std::vector<Line> lines;
    for (int x1 = -1; x1 <= size.width(); ++x1)
        for (int y1 = -1; y1 <= size.height(); ++y1)
            for (int x2 = -1; x2 <= size.width(); ++x2)
                for (int y2 = -1; y2 <= size.height(); ++y2)
                    lines.push_back({x1, y1, x2, y2});
    return lines;
}

// Random lines whose ends fall often on the edges and the pixels beside them,
// some long, some short around an end, and some of length zero.
std::vector<Line> RandomLines(QSize size, int count, unsigned seed)
{
    SeededSequence random(seed);
    const auto coordinate = [&random](int side) {
        switch (random.Below(8)) {
        case 0:
            return -1;
        case 1:
            return 0;
        case 2:
            return side - 1;
        case 3:
            return side;
        default:
            return static_cast<int>(random.Below(static_cast<unsigned>(side + 2))) - 1;
        }
    };
    const auto near = [&random](int c, int side, int reach) {
        return std::clamp(c + static_cast<int>(random.Below(static_cast<unsigned>(2 * reach + 1))) - reach, -1, side);
    };
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        Line line{coordinate(size.width()), coordinate(size.height()), coordinate(size.width()),
                  coordinate(size.height())};
        switch (i % 4) {
        case 0:
            line.x2 = near(line.x1, size.width(), 3);
            line.y2 = near(line.y1, size.height(), 3);
            break;
        case 1:
            line.x2 = near(line.x1, size.width(), 40);
            line.y2 = near(line.y1, size.height(), 40);
            break;
        default:
            break;
        }
        if (i % 97 == 0) {
            line.x2 = line.x1;
            line.y2 = line.y1;
        }
        lines.push_back(line);
    }
    return lines;
}

// Lines from every pixel of the border, and the one beyond it, to every other
// such pixel: the longest lines of each slope and the sharpest crossings of the
// edges.
std::vector<Line> BorderToBorder(QSize size, int stride)
{
    std::vector<QPoint> border;
    for (const int inset : {-1, 0}) {
        const int left = inset, top = inset;
        const int right = size.width() - 1 - inset, bottom = size.height() - 1 - inset;
        for (int x = left; x <= right; x += stride) {
            border.emplace_back(x, top);
            border.emplace_back(x, bottom);
        }
        for (int y = top; y <= bottom; y += stride) {
            border.emplace_back(left, y);
            border.emplace_back(right, y);
        }
        border.emplace_back(right, bottom);
    }
    std::vector<Line> lines;
    for (const QPoint& from : border)
        for (const QPoint& to : border)
            lines.push_back({from.x(), from.y(), to.x(), to.y()});
    return lines;
}

TEST(LineRasterizerTest, EveryLineInSmallImagesSetsThePainterPixels)
{
    for (const QSize size : {QSize(1, 1), QSize(2, 1), QSize(1, 3), QSize(7, 3), QSize(9, 7), QSize(16, 16)})
        ExpectSamePixels(size, EveryLine(size));
}

TEST(LineRasterizerTest, RandomLinesInLargeImagesSetThePainterPixels)
{
    ExpectSamePixels({1920, 1080}, RandomLines({1920, 1080}, 3000, 1));
    ExpectSamePixels({641, 479}, RandomLines({641, 479}, 20000, 2));
    ExpectSamePixels({300, 2000}, RandomLines({300, 2000}, 3000, 3));
}

TEST(LineRasterizerTest, LinesFromEdgeToEdgeSetThePainterPixels)
{
    ExpectSamePixels({200, 150}, BorderToBorder({200, 150}, 13));
    ExpectSamePixels({61, 203}, BorderToBorder({61, 203}, 5));
}

TEST(LineRasterizerTest, TheLongestLinesOfTheLargestImageSetThePainterPixels)
{
    // The longest lines accumulate the most rounding in the fixed-point steps.
    const int side = CLineRasterizer::kMaxSide;
    for (const QSize size : {QSize(side, 3), QSize(2, side)})
        ExpectSamePixels(size, RandomLines(size, 400, 4));
    std::vector<Line> lines;
    for (int minor = -1; minor <= 3; ++minor)
        for (int shift = 0; shift <= 7; ++shift)
            lines.push_back({-1, minor, side - shift, 3 - minor});
    ExpectSamePixels({side, 3}, lines);
}

TEST(LineRasterizerTest, EveryThirtyTwoBitFormatAndColourGetsThePainterPixels)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QRgb colour : {0xff000000u, 0xffff0000u, 0xff123456u})
            ExpectSamePixels({33, 21}, RandomLines({33, 21}, 500, 5), format, colour);
}

TEST(LineRasterizerTest, ManyLinesTogetherMakeThePainterDrawing)
{
    // drawLines as the device context batches them, against the rasterizer.
    const QSize size(400, 300);
    const std::vector<Line> lines = RandomLines(size, 20000, 6);
    QImage qt(size, QImage::Format_RGB32);
    qt.fill(kGround);
    {
        QPainter painter(&qt);
        QPen pen{QColor(Qt::black)};
        pen.setWidth(0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        std::vector<QLine> qtLines;
        for (const Line& line : lines)
            qtLines.emplace_back(line.x1, line.y1, line.x2, line.y2);
        painter.drawLines(qtLines.data(), static_cast<int>(qtLines.size()));
    }
    QImage ours(size, QImage::Format_RGB32);
    ours.fill(kGround);
    PaintWithRasterizer(ours, 0xff000000u, lines);
    EXPECT_EQ(ours, qt);
}

} // namespace
