#pragma once

#include <cstddef>
#include <cstdint>

// The memory of an image, rows top to bottom, each row's pixels left to right.
template <class Pixel>
struct BasicPixelBuffer {
    Pixel* bits;
    std::ptrdiff_t bytesPerLine;
    int width;
    int height;
};
// An image of 32-bit pixels, 0xAARRGGBB.
using PixelBuffer = BasicPixelBuffer<std::uint32_t>;

// Draws one-pixel lines straight into the memory of an image, setting exactly
// the pixels that QPainter's raster engine (Qt 6) sets for drawLine with an
// opaque cosmetic pen of width 0 and the default square cap, no antialiasing
// and no transformation, for integer ends. It spares Qt's per-line overhead,
// which dominates a map of millions of short lines.
//
// The rules, found by drawing every line between ends in small images and many
// random ones in large images with QPainter: the ends are taken in 26.6 fixed
// point and the lines run along the longer axis (x when the two are equal), in
// increasing order of that axis, pixel by pixel from the first end's to the
// second end's inclusive; the other coordinate steps by the 16.16 quotient of the
// two differences, truncated toward zero, starting half a step on when the step
// is positive and on the first end itself otherwise, and the pixel is its
// integer part. A line of length zero sets the one pixel of its end.
//
// So the first pixel is always the first end's, but the last pixel of a line is
// not always its end's: from (0, 0) to (190, 1) the steps fall short of the end's
// row and the last pixel is (190, 0). Every pixel lies between the ends' rows and
// columns.
//
// The pixels are of any size: a 32-bit image's, or a byte each where a plane of
// bytes stands for an image (see CLayerDC).
template <class Pixel>
class CBasicLineRasterizer {
public:
    // The image's largest side; beyond it the raster engine's fixed-point
    // arithmetic is not known to be the one followed here.
    static constexpr int kMaxSide = 16384;

    // The image must be at most kMaxSide on each side and outlive the rasterizer.
    explicit CBasicLineRasterizer(const BasicPixelBuffer<Pixel>& image)
        : m_bits(reinterpret_cast<unsigned char*>(image.bits)), m_bytesPerLine(image.bytesPerLine),
          m_width(static_cast<unsigned>(image.width)), m_height(static_cast<unsigned>(image.height))
    {
    }

    // The value every pixel of a line gets.
    void SetPixelValue(Pixel value) { m_pixel = value; }

    // A line between integer ends within kMaxSide of the origin; the pixels
    // outside the image are left out.
    void DrawLine(int x1, int y1, int x2, int y2)
    {
        // A line to the same or a neighbouring pixel, the commonest on a map,
        // sets its end pixels and no more.
        if (static_cast<unsigned>(x2 - x1 + 1) <= 2 && static_cast<unsigned>(y2 - y1 + 1) <= 2) {
            SetPixel(x1, y1);
            SetPixel(x2, y2);
            return;
        }
        DrawLongLine(x1, y1, x2, y2);
    }

    // Whether the raster engine, and so the rasterizer, sets the pixel of the
    // second end when it draws the line, for ends within kMaxSide of the origin.
    static bool PaintsSecondEnd(int x1, int y1, int x2, int y2);

private:
    void DrawLongLine(int x1, int y1, int x2, int y2);

    void SetPixel(int x, int y)
    {
        if (static_cast<unsigned>(x) < m_width && static_cast<unsigned>(y) < m_height)
            reinterpret_cast<Pixel*>(m_bits + y * m_bytesPerLine)[x] = m_pixel;
    }

    unsigned char* m_bits;
    std::ptrdiff_t m_bytesPerLine;
    unsigned m_width;
    unsigned m_height;
    Pixel m_pixel{};
};

// The rasterizer of a 32-bit image: its pixel value is an opaque colour, 0xffRRGGBB.
using CLineRasterizer = CBasicLineRasterizer<std::uint32_t>;
