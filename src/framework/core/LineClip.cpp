#include "framework/core/LineClip.h"

#include <cmath>
#include <utility>

namespace {

enum Outside : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

unsigned Outcode(double x, double y, const ClipRect& rect)
{
    unsigned code = 0;
    if (x < rect.left)
        code |= kLeft;
    else if (x > rect.right)
        code |= kRight;
    if (y < rect.top)
        code |= kTop;
    else if (y > rect.bottom)
        code |= kBottom;
    return code;
}

// The other coordinate where the line from (c1, o1) to (c2, o2) reaches c = edge.
// It starts from the end nearer the edge, so that a far end adds no rounding, and
// multiplies before it divides, so that a crossing at a whole number comes out
// whole whenever the product fits the mantissa.
double Crossing(double c1, double o1, double c2, double o2, double edge)
{
    if (std::fabs(edge - c2) < std::fabs(edge - c1)) {
        std::swap(c1, c2);
        std::swap(o1, o2);
    }
    const double product = (edge - c1) * (o2 - o1);
    if (std::isfinite(product))
        return o1 + product / (c2 - c1);
    return o1 + (edge - c1) * ((o2 - o1) / (c2 - c1));
}

struct Segment {
    double x1, y1, x2, y2;
};

// Moves the end (x, y) onto one edge that it lies beyond; the coordinate across
// that edge becomes the edge's own value exactly. The crossing is taken on the
// whole original segment, never on an end that an earlier clip has rounded.
void ClipEnd(double& x, double& y, unsigned code, const Segment& line, const ClipRect& rect)
{
    if (code & (kLeft | kRight)) {
        const double edge = code & kLeft ? rect.left : rect.right;
        y = Crossing(line.x1, line.y1, line.x2, line.y2, edge);
        x = edge;
    } else {
        const double edge = code & kTop ? rect.top : rect.bottom;
        x = Crossing(line.y1, line.x1, line.y2, line.x2, edge);
        y = edge;
    }
}

bool ClipFinite(double& x1, double& y1, double& x2, double& y2, const ClipRect& rect)
{
    const Segment line{x1, y1, x2, y2};
    unsigned code1 = Outcode(x1, y1, rect);
    unsigned code2 = Outcode(x2, y2, rect);
    // Each end needs at most two clips; more means rounding keeps a line that
    // grazes a corner outside, and such a line shows nothing.
    for (int clips = 0; clips < 4; ++clips) {
        if ((code1 | code2) == 0)
            return true;
        if (code1 & code2)
            return false;
        if (code1) {
            ClipEnd(x1, y1, code1, line, rect);
            if (std::isnan(x1) || std::isnan(y1))
                return false;
            code1 = Outcode(x1, y1, rect);
        } else {
            ClipEnd(x2, y2, code2, line, rect);
            if (std::isnan(x2) || std::isnan(y2))
                return false;
            code2 = Outcode(x2, y2, rect);
        }
    }
    return (code1 | code2) == 0;
}

} // namespace

bool ClipLine(double& x1, double& y1, double& x2, double& y2, const ClipRect& rect)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;

    // The difference of two ends near the top of the double range overflows, so
    // such lines are clipped at a smaller power-of-two scale, which is exact.
    constexpr double huge = 0x1p1000;
    if (std::fabs(x1) < huge && std::fabs(y1) < huge && std::fabs(x2) < huge && std::fabs(y2) < huge)
        return ClipFinite(x1, y1, x2, y2, rect);

    constexpr int shift = 64;
    double sx1 = std::ldexp(x1, -shift), sy1 = std::ldexp(y1, -shift);
    double sx2 = std::ldexp(x2, -shift), sy2 = std::ldexp(y2, -shift);
    const ClipRect scaled{std::ldexp(rect.left, -shift), std::ldexp(rect.top, -shift), std::ldexp(rect.right, -shift),
                          std::ldexp(rect.bottom, -shift)};
    if (!ClipFinite(sx1, sy1, sx2, sy2, scaled))
        return false;
    x1 = std::ldexp(sx1, shift);
    y1 = std::ldexp(sy1, shift);
    x2 = std::ldexp(sx2, shift);
    y2 = std::ldexp(sy2, shift);
    return true;
}
