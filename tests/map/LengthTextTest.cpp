#include "map/LengthText.h"

#include <gtest/gtest.h>

namespace {

TEST(LengthText, MetresBelowAKilometreAndKilometresFromOneWithTheDecimalsOfTheResolution)
{
    const struct {
        double metres;
        double resolution;
        const char* text;
    } cases[] = {
        // The scale bar's round lengths, at the resolution of their power of ten.
        {500.0, 100.0, "500 m"},
        {2000.0, 1000.0, "2 km"},
        {0.5, 0.1, "0.5 m"},
        {0.05, 0.01, "0.05 m"},
        {20000000.0, 10000000.0, "20000 km"},
        // Measured lengths, to the ground of one pixel.
        {1234.6, 2.0, "1.235 km"},
        {1234.5, 1000.0, "1 km"},
        {1234.5, 16000.0, "1 km"},
        {829.42261226507328, 0.25, "829.4 m"},
        {829.42261226507328, 0.06103515625, "829.42 m"},
        {829.42261226507328, 1.0, "829 m"},
        {0.013362858691848141, 0.06103515625, "0.01 m"},
        {0.0, 1.0, "0 m"},
        {999.4, 1.0, "999 m"},
        {1000.0, 0.5, "1.0000 km"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LengthText(c.metres, c.resolution), c.text) << c.metres << " to " << c.resolution;
}

} // namespace
