#include "framework/core/LineRasterizer.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr int kOne = 1 << 16; // one pixel in 16.16 fixed point

// The step of the minor coordinate per pixel of the major one, truncated toward
// zero as the raster engine truncates it; within kMaxSide the product fits an int.
constexpr int StepOf(int minorDifference, int majorDifference)
{
    return minorDifference * kOne / majorDifference;
}

// The minor coordinate, in 16.16, of the first pixel: half a step on when the
// step is positive (the half rounded down before it is taken off a whole step),
// the first end itself otherwise.
constexpr int FirstMinor(int minorStart, int step)
{
    return minorStart * kOne + (step > 0 ? step - (step >> 1) : 0);
}

// The magnitude of a difference. std::abs cannot be used in a constant
// expression, and the pixel patterns below are one.
constexpr int Length(int difference)
{
    return difference < 0 ? -difference : difference;
}

// Calls visit(x, y) for each pixel of a line of non-zero length, in the raster
// engine's order.
template <class Visit>
constexpr void ForEachPixel(int x1, int y1, int x2, int y2, Visit visit)
{
    if (Length(x2 - x1) >= Length(y2 - y1)) {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int step = StepOf(y2 - y1, x2 - x1);
        int y = FirstMinor(y1, step);
        for (int x = x1; x <= x2; ++x, y += step)
            visit(x, y >> 16);
        return;
    }
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int step = StepOf(x2 - x1, y2 - y1);
    int x = FirstMinor(x1, step);
    for (int y = y1; y <= y2; ++y, x += step)
        visit(x >> 16, y);
}

// The pixels of every line of up to kReach pixels along each axis, relative to
// its first end, as a list of fixed length: a short line then costs no branch
// that the processor could guess wrong, only a few more writes. The drawing
// rules are the same wherever a line lies, as its ends are whole pixels.
constexpr int kReach = 8;
constexpr int kPatternPixels = kReach + 1;

struct PixelPattern {
    // The pixels in drawing order; the last one repeats to fill the list.
    std::array<std::int8_t, kPatternPixels> dx{};
    std::array<std::int8_t, kPatternPixels> dy{};
};

constexpr int PatternIndex(int dx, int dy)
{
    return (dx + kReach) * (2 * kReach + 1) + dy + kReach;
}

constexpr auto kPatterns = [] {
    std::array<PixelPattern, (2 * kReach + 1) * (2 * kReach + 1)> patterns{};
    for (int dx = -kReach; dx <= kReach; ++dx) {
        for (int dy = -kReach; dy <= kReach; ++dy) {
            PixelPattern& pattern = patterns[PatternIndex(dx, dy)];
            int count = 0;
            if (dx == 0 && dy == 0)
                count = 1;
            else
                ForEachPixel(0, 0, dx, dy, [&](int x, int y) {
                    pattern.dx[count] = static_cast<std::int8_t>(x);
                    pattern.dy[count] = static_cast<std::int8_t>(y);
                    ++count;
                });
            for (; count < kPatternPixels; ++count) {
                pattern.dx[count] = pattern.dx[count - 1];
                pattern.dy[count] = pattern.dy[count - 1];
            }
        }
    }
    return patterns;
}();

} // namespace

template <class Pixel>
bool CBasicLineRasterizer<Pixel>::PaintsSecondEnd(int x1, int y1, int x2, int y2)
{
    // The first pixel drawn is always the first end's, and the raster engine
    // draws in increasing order of the longer axis: only a second end that comes
    // last may be missed, when a positive step falls short of it.
    if (Length(x2 - x1) >= Length(y2 - y1)) {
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

template <class Pixel>
void CBasicLineRasterizer<Pixel>::DrawLongLine(int x1, int y1, int x2, int y2)
{
    // Every pixel of a line lies between its ends' rows and columns, so a line
    // with both ends in the image needs no test per pixel. The image's memory
    // is held in locals: written through a pointer, it could otherwise be this
    // object's own, to be read again after every pixel.
    const bool inside = static_cast<unsigned>(x1) < m_width && static_cast<unsigned>(x2) < m_width
        && static_cast<unsigned>(y1) < m_height && static_cast<unsigned>(y2) < m_height;
    if (!inside) {
        ForEachPixel(x1, y1, x2, y2, [this](int x, int y) { SetPixel(x, y); });
        return;
    }
    unsigned char* const bits = m_bits;
    const std::ptrdiff_t bytesPerLine = m_bytesPerLine;
    const Pixel value = m_pixel;
    const int dx = x2 - x1, dy = y2 - y1;
    if (Length(dx) > kReach || Length(dy) > kReach) {
        ForEachPixel(x1, y1, x2, y2,
                     [=](int x, int y) { reinterpret_cast<Pixel*>(bits + y * bytesPerLine)[x] = value; });
        return;
    }
    const PixelPattern& pattern = kPatterns[PatternIndex(dx, dy)];
    unsigned char* const first = bits + y1 * bytesPerLine + x1 * std::ptrdiff_t{sizeof(Pixel)};
    for (int i = 0; i < kPatternPixels; ++i)
        reinterpret_cast<Pixel*>(first + pattern.dy[i] * bytesPerLine)[pattern.dx[i]] = value;
}

template class CBasicLineRasterizer<std::uint32_t>;
template class CBasicLineRasterizer<std::uint8_t>;
