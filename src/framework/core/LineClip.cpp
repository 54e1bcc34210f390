#include "LineClip.h"

#include <algorithm>
#include <cmath>

namespace {

// Narrows the parameter range [t0, t1] of the line to where p * t <= q holds.
bool ClipEdge(double p, double q, double& t0, double& t1)
{
    if (p == 0.0)
        return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
        if (r > t1)
            return false;
        t0 = std::max(t0, r);
    } else {
        if (r < t0)
            return false;
        t1 = std::min(t1, r);
    }
    return true;
}

bool ClipFinite(double& x1, double& y1, double& x2, double& y2, const ClipRect& rect)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    if (!ClipEdge(-dx, x1 - rect.left, t0, t1) || !ClipEdge(dx, rect.right - x1, t0, t1)
        || !ClipEdge(-dy, y1 - rect.top, t0, t1) || !ClipEdge(dy, rect.bottom - y1, t0, t1))
        return false;

    const double startX = x1;
    const double startY = y1;
    if (t1 < 1.0) {
        x2 = std::clamp(startX + t1 * dx, rect.left, rect.right);
        y2 = std::clamp(startY + t1 * dy, rect.top, rect.bottom);
    }
    if (t0 > 0.0) {
        x1 = std::clamp(startX + t0 * dx, rect.left, rect.right);
        y1 = std::clamp(startY + t0 * dy, rect.top, rect.bottom);
    }
    return true;
}

} // namespace

bool ClipLine(double& x1, double& y1, double& x2, double& y2, const ClipRect& rect)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;

    // The difference of two ends near the top of the double range overflows, so
    // such lines are clipped at a smaller power-of-two scale, which is exact.
    constexpr double huge = 0x1p1000;
    const double largest = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
    if (largest < huge)
        return ClipFinite(x1, y1, x2, y2, rect);

    constexpr int shift = 64;
    double sx1 = std::ldexp(x1, -shift), sy1 = std::ldexp(y1, -shift);
    double sx2 = std::ldexp(x2, -shift), sy2 = std::ldexp(y2, -shift);
    const ClipRect scaled{std::ldexp(rect.left, -shift), std::ldexp(rect.top, -shift),
                          std::ldexp(rect.right, -shift), std::ldexp(rect.bottom, -shift)};
    if (!ClipFinite(sx1, sy1, sx2, sy2, scaled))
        return false;
    x1 = std::clamp(std::ldexp(sx1, shift), rect.left, rect.right);
    y1 = std::clamp(std::ldexp(sy1, shift), rect.top, rect.bottom);
    x2 = std::clamp(std::ldexp(sx2, shift), rect.left, rect.right);
    y2 = std::clamp(std::ldexp(sy2, shift), rect.top, rect.bottom);
    return true;
}
