/*
 * Compares what a device context paints through a QPainter with the pixels expected, mostly
 * against images that QPainter draws itself. DrawOnImage runs a drawing on a white image, and
 * DrawPlainly gives the reference for a list of lines. Other tests cover layers, which are begun
 * from a device context, drawn on their own and then put over it, and the conditions under which a
 * painter offers its image as a raster target. Coordinates are often fractional, so that the
 * rounding is tested along with the lines.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <initializer_list>
#include <memory>

#include "framework/core/LayerDC.h"
#include "framework/qt/PainterDC.h"

namespace {

// Draws on a white image and gives back what landed there.
template <typename Drawing>
QImage DrawOnImage(QSize size, Drawing draw, qreal scale = 1.0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaled before the device context is made, so that it meets the painter already transformed.
    painter.scale(scale, scale);
    CPainterDC dc(painter, {size.width(), size.height()});
    draw(dc);
    return image;
}

TEST(PainterDCTest, AWidthZeroPenDrawsOneCrispPixelWideLineInItsColour)
{
    const QImage image = DrawOnImage({40, 20}, [](CDC& dc) {
        CPen red(PS_SOLID, 0, RGB(255, 0, 0));
        CPen* previous = dc.SelectObject(&red);
        dc.MoveTo(2, 3);
        dc.LineTo(30, 17);
        // Black takes over at (30, 17), where the red line ended. The old pen also has to be back
        // before red goes out of scope.
        dc.SelectObject(previous);
        dc.LineTo(30, 2);
    });

    int red = 0, black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // No antialiasing: every pixel is the ground or exactly a pen's colour.
            ASSERT_TRUE(colour == Qt::white || colour == Qt::red || colour == Qt::black) << x << ',' << y;
            red += colour == Qt::red;
            black += colour == Qt::black;
        }
    }
    // One pixel per column of the red diagonal, one per row of the black vertical.
    EXPECT_GE(red, 28);
    // Columns 2 to 30 make 29 pixels, or 28 when the black line covers the shared corner (30, 17).
    EXPECT_LE(red, 29);
    EXPECT_GE(black, 14);
    // Rows 2 to 17 make 16 pixels; the lower bound leaves room for two fewer.
    EXPECT_LE(black, 16);
    EXPECT_EQ(image.pixelColor(2, 3), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::black));
}

// The plain drawing of the same lines: one QPainter::drawLine each.
QImage DrawPlainly(QSize size, std::initializer_list<QLine> lines)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(Qt::black);
    // Width 0 and cosmetic: one pixel wide whatever the transform.
    pen.setWidth(0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const QLine& line : lines)
        painter.drawLine(line);
    return image;
}

TEST(PainterDCTest, ADotWhereALongShallowLineFellShortOfItsEndIsDrawn)
{
    // The raster engine ends the line from (0, 0) to (190, 1) on (190, 0): the
    // dot on (190, 1) after it paints a pixel of its own, whether the lines go
    // to the rasterizer or, under a clip, to the painter.
    const QImage plain = DrawPlainly({200, 3}, {QLine(0, 0, 190, 1), QLine(190, 1, 190, 1)});
    // Without this dot in the reference, the comparisons below would not show that the device
    // context draws it.
    ASSERT_EQ(plain.pixelColor(190, 1), QColor(Qt::black));
    for (const bool clipped : {false, true}) {
        QImage image(200, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the device context and then the painter before the image is
            // compared.
            QPainter painter(&image);
            // The clip is the whole image: it cuts nothing off and only changes the route the
            // lines take.
            if (clipped)
                painter.setClipRect(0, 0, 200, 3);
            CPainterDC dc(painter, {200, 3});
            dc.MoveTo(0, 0);
            dc.LineTo(190, 1);
            // A line to the current position, which has no length but must still paint its pixel.
            dc.LineTo(190, 1);
        }
        EXPECT_EQ(image, plain) << (clipped ? "through the painter" : "through the rasterizer");
    }
}

TEST(PainterDCTest, ThePixelsOfARasterizedDrawingAreThoseOfThePlainOne)
{
    const QImage plain = DrawPlainly(
        {40, 30},
        {QLine(-1, 5, 40, 20), QLine(40, 20, 3, 29), QLine(3, 29, 3, 29), QLine(10, 10, 10, 10), QLine(10, 10, 30, 0)});
    // Ends are truncated toward zero: -0.5 becomes 0.
    const QImage image = DrawOnImage({40, 30}, [](CDC& dc) {
        // Starts left of the image and runs to x = 40, one past the last column, so lines that
        // leave the image are compared too.
        dc.MoveTo(-1, 5);
        dc.LineTo(40, 20);
        dc.LineTo(3.9, 29.9);
        // Both (3.9, 29.9) and (3.2, 29.1) truncate to (3, 29), so this is a dot. The same goes
        // for the pair at (10, 10) below.
        dc.LineTo(3.2, 29.1);
        dc.MoveTo(10.5, 10.5);
        dc.LineTo(10.2, 10.7);
        dc.LineTo(30.5, -0.5);
    });
    EXPECT_EQ(image, plain);
}

TEST(PainterDCTest, TheLineStaysOneDeviceUnitWideUnderAScaledPainter)
{
    const QImage image = DrawOnImage(
        {40, 40},
        [](CDC& dc) {
            dc.MoveTo(1, 5);
            dc.LineTo(9, 5);
        },
        4.0);
    // At scale 4, y = 5 falls on row 20 and x from 1 to 9 on columns 4 to 36. A pen that scaled
    // along would be four pixels wide and colour a neighbouring row.
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 19), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 21), QColor(Qt::white));
}

// A layer starts where the device context's position is when it is made, goes
// over whatever the device context draws meanwhile, and hands its position back.
TEST(PainterDCTest, ALayerGoesOverWhatIsDrawnMeanwhileAndCarriesThePosition)
{
    const QImage image = DrawOnImage({40, 30}, [](CPainterDC& dc) {
        dc.MoveTo(5.5, 5.5);
        dc.LineTo(20.5, 5.5);
        // The position is (20.5, 5.5) here, and the layer's first line starts from it without a
        // MoveTo.
        const std::unique_ptr<CLayerDC> layer = dc.CreateLayer();
        // A failure leaves only the lambda; DrawOnImage still returns its image.
        ASSERT_NE(layer, nullptr);
        CPen red(PS_SOLID, 0, RGB(255, 0, 0));
        layer->SelectObject(&red);
        layer->LineTo(20.5, 25.5);
        // Moves the device context away from the layer's position, so the last line can start at
        // (20.5, 25.5) only if DrawLayer hands that back.
        dc.MoveTo(0.5, 15.5);
        dc.LineTo(39.5, 15.5);
        dc.DrawLayer(*layer);
        dc.LineTo(30.5, 25.5);
    });

    // Painted in the order the result must show: both black lines, the red layer over them, then
    // the black line drawn after it.
    QImage expected(40, 30, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(5, 5, 20, 5);
    painter.drawLine(0, 15, 39, 15);
    painter.setPen(QPen(Qt::red, 0));
    painter.drawLine(20, 5, 20, 25);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(20, 25, 30, 25);
    painter.end();
    EXPECT_EQ(image, expected);
    // The black line crossed this pixel after the red one was drawn, yet the layer lies on top.
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::red));
}

TEST(PainterDCTest, OnlyADeviceContextThatDrawsIntoImageMemoryGivesALayer)
{
    DrawOnImage({40, 30}, [](CPainterDC& dc) { EXPECT_NE(dc.CreateLayer(), nullptr); });
    // Under a scaled painter there is no layer, so callers must be ready for null.
    DrawOnImage(
        {40, 30}, [](CPainterDC& dc) { EXPECT_EQ(dc.CreateLayer(), nullptr); }, 2.0);
}

TEST(PainterDCTest, OnlyAnUntransformedUnclippedPainterOnA32BitImageIsATarget)
{
    QImage image(20, 10, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        EXPECT_EQ(CPainterDC::RasterTargetOf(painter), &image);
        painter.scale(2, 2);
        EXPECT_EQ(CPainterDC::RasterTargetOf(painter), nullptr);
        // Each obstacle is taken away before the next is set, so every null has a single cause.
        painter.resetTransform();
        painter.setClipRect(0, 0, 5, 5);
        EXPECT_EQ(CPainterDC::RasterTargetOf(painter), nullptr);
        painter.setClipping(false);
        painter.setOpacity(0.5);
        EXPECT_EQ(CPainterDC::RasterTargetOf(painter), nullptr);
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_Xor);
        EXPECT_EQ(CPainterDC::RasterTargetOf(painter), nullptr);
    }
    // Formats of 16, 24 and 8 bits per pixel.
    for (const QImage::Format format : {QImage::Format_RGB16, QImage::Format_RGB888, QImage::Format_Grayscale8}) {
        QImage other(20, 10, format);
        QPainter painter(&other);
        EXPECT_EQ(CPainterDC::RasterTargetOf(painter), nullptr) << format;
    }
    QImage sharp(20, 10, QImage::Format_RGB32);
    // The format alone would do; the pixel ratio, set before the painter begins, is what rules
    // this image out.
    sharp.setDevicePixelRatio(2.0);
    QPainter painter(&sharp);
    EXPECT_EQ(CPainterDC::RasterTargetOf(painter), nullptr);
}

} // namespace
