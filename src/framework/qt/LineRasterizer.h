#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdlib>
#include <utility>

class QPainter;

// Draws one-pixel lines straight into the memory of a 32-bit image, setting
// exactly the pixels that QPainter's raster engine sets for drawLine with an
// opaque cosmetic pen of width 0 and the default square cap, no antialiasing and
// no transformation, for integer ends. It spares Qt's per-line overhead, which
// dominates a map of millions of short lines.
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
// So the last pixel of a line is not always its end's: from (0, 0) to (190, 1)
// the steps fall short of the end's row and the last pixel is (190, 0).
class CLineRasterizer {
public:
    // The image's largest side; beyond it the raster engine's fixed-point
    // arithmetic is not known to be the one followed here.
    static constexpr int kMaxSide = 16384;

    // The image the painter paints on when lines may go straight into it: a
    // 32-bit image of sides up to kMaxSide, no device pixel ratio, painted by the
    // raster engine untransformed, unclipped, opaque and in source-over mode.
    // Otherwise nullptr.
    static QImage* TargetOf(QPainter& painter);

    // The image must be one of Format_RGB32, Format_ARGB32 and
    // Format_ARGB32_Premultiplied, at most kMaxSide on each side, and outlive
    // the rasterizer.
    explicit CLineRasterizer(QImage& image);

    void SetColour(QRgb colour) { m_pixel = colour | 0xff000000u; }

    // A line between integer ends within kMaxSide of the origin; the pixels
    // outside the image are left out. Returns whether the pixel of the second
    // end was set (see PaintsSecondEnd).
    bool DrawLine(int x1, int y1, int x2, int y2)
    {
        // The first pixel drawn is always the first end's: only a second end
        // that comes last may be missed, when a positive step falls short of it.
        // A line to a neighbouring pixel, the commonest on a map, sets its two
        // end pixels and no more.
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        if (dx <= 1 && dy <= 1) {
            SetPixel(x1, y1);
            SetPixel(x2, y2);
            return true;
        }
        if (dx >= dy) {
            const bool secondComesLast = x1 < x2;
            if (!secondComesLast) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const int step = StepOf(y2 - y1, x2 - x1);
            int y = FirstMinor(y1, step);
            for (int x = x1; x < x2; ++x, y += step)
                SetPixel(x, y >> 16);
            SetPixel(x2, y >> 16);
            return !secondComesLast || y >> 16 == y2;
        }
        const bool secondComesLast = y1 < y2;
        if (!secondComesLast) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int step = StepOf(x2 - x1, y2 - y1);
        int x = FirstMinor(x1, step);
        for (int y = y1; y < y2; ++y, x += step)
            SetPixel(x >> 16, y);
        SetPixel(x >> 16, y2);
        return !secondComesLast || x >> 16 == x2;
    }

    // Whether the raster engine, and so the rasterizer, sets the pixel of the
    // second end when it draws the line, for ends within kMaxSide of the origin.
    static bool PaintsSecondEnd(int x1, int y1, int x2, int y2);

private:
    static constexpr int kOne = 1 << 16; // one pixel in 16.16 fixed point

    // The step of the minor coordinate per pixel of the major one, truncated
    // toward zero as the raster engine truncates it; within kMaxSide the product
    // fits an int. Short lines, most of a map's, take their steps from a table,
    // as a division costs more than drawing them.
    static int StepOf(int minorDifference, int majorDifference)
    {
        if (majorDifference <= kTabledMajor)
            return kShortSteps[majorDifference][minorDifference + kTabledMajor];
        return minorDifference * kOne / majorDifference;
    }
    static constexpr int kTabledMajor = 32;
    using StepTable = std::array<std::array<int, 2 * kTabledMajor + 1>, kTabledMajor + 1>;
    static constexpr StepTable MakeShortSteps()
    {
        StepTable steps{};
        for (int major = 1; major <= kTabledMajor; ++major)
            for (int minor = -major; minor <= major; ++minor)
                steps[major][minor + kTabledMajor] = minor * kOne / major;
        return steps;
    }
    static const StepTable kShortSteps;

    // The minor coordinate, in 16.16, of the first pixel: half a step on when
    // the step is positive (the half rounded down before it is taken off a whole
    // step), the first end itself otherwise.
    static int FirstMinor(int minorStart, int step) { return minorStart * kOne + (step > 0 ? step - (step >> 1) : 0); }

    void SetPixel(int x, int y)
    {
        if (static_cast<unsigned>(x) < m_width && static_cast<unsigned>(y) < m_height)
            reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(y) * m_bytesPerLine)[x] = m_pixel;
    }

    uchar* m_bits;
    qsizetype m_bytesPerLine;
    unsigned m_width;
    unsigned m_height;
    QRgb m_pixel = 0xff000000u;
};
