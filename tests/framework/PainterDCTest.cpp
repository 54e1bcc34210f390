#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "PainterDC.h"

namespace {

// Draws on a white image and gives back what landed there.
template <typename Drawing>
QImage DrawOnImage(QSize size, Drawing draw, qreal scale = 1.0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scale is set before the device context is made on the painter; the size passed on stays
    // that of the image in pixels.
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
        // Takes the red pen out of use before it goes out of scope. The position is kept across
        // the change of pen, so the next line runs from (30, 17), where the red one ended, up to
        // (30, 2).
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
    // Columns 2 to 30 make 29 pixels, and 28 are left if the black line paints over the shared end
    // at (30, 17). Rows 2 to 17 make 16, and the lower bound of 14 leaves room for ends that are
    // not painted.
    EXPECT_LE(red, 29);
    EXPECT_GE(black, 14);
    EXPECT_LE(black, 16);
    EXPECT_EQ(image.pixelColor(2, 3), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::black));
}

TEST(PainterDCTest, TheLineStaysOneDeviceUnitWideUnderAScaledPainter)
{
    const QImage image = DrawOnImage({40, 40}, [](CDC& dc) {
        dc.MoveTo(1, 5);
        dc.LineTo(9, 5);
    }, 4.0);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 19), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 21), QColor(Qt::white));
}

} // namespace
