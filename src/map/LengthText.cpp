#include "map/LengthText.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kMetresPerKilometre = 1000.0;
// Far more decimals than a double holds are no use.
constexpr int kMostDecimals = 17;

// The fewest decimals whose last digit stands for no more than the resolution.
int DecimalsFor(double resolution)
{
    if (!(resolution > 0.0) || resolution >= 1.0)
        return 0;
    int decimals = static_cast<int>(std::ceil(-std::log10(resolution)));
    // The logarithm may round across a power of ten.
    if (std::pow(10.0, -(decimals - 1)) <= resolution)
        --decimals;
    return decimals < kMostDecimals ? decimals : kMostDecimals;
}

} // namespace

std::string LengthText(double metres, double resolutionMetres)
{
    // Room for the digits of the largest double and the decimals.
    char text[400];
    if (metres >= kMetresPerKilometre) {
        std::snprintf(text, sizeof text, "%.*f km", DecimalsFor(resolutionMetres / kMetresPerKilometre),
                      metres / kMetresPerKilometre);
    } else {
        std::snprintf(text, sizeof text, "%.*f m", DecimalsFor(resolutionMetres), metres);
    }
    return text;
}
